// The fireball: flies straight at its template speed and burns every enemy it passes.
#pragma once

#include "Player/Weapon/MagicEffect/MagicEffectBase.h"
#include "engine/core/Math.h"

namespace game {

class MagicEffectFireball : public MagicEffectBase {
public:
    // Places the fireball at `origin` facing `target`.
    void StartAttack(eng::Vec3 origin, eng::Vec3 target);
    // Flies one frame along its facing.
    void Update() override;
};

}  // namespace game
