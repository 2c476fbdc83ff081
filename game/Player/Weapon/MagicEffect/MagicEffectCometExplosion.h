// The burst where a comet lands: it stays where it was put and damages every enemy hit collider
// that enters it by the common contact rule until its lifetime ends. Other effects (the orbit
// orb's explosion mode) make explosions of this kind from their own templates.
#pragma once

#include "Player/Weapon/MagicEffect/MagicEffectBase.h"
#include "engine/core/Math.h"

namespace game {

class MagicEffectCometExplosion : public MagicEffectBase {
public:
    // Places the explosion at `origin`.
    void StartAttack(eng::Vec3 origin);
};

}  // namespace game
