// One wave of the pulse wave: flies straight at its template speed and hits every enemy it passes.
#pragma once

#include "Player/Weapon/MagicEffect/MagicEffectBase.h"
#include "engine/core/Math.h"

namespace game {

class MagicEffectPulseWave : public MagicEffectBase {
public:
    // Places the wave at `origin` facing `target`.
    void StartAttack(eng::Vec3 origin, eng::Vec3 target);
    // Flies one frame along its facing.
    void Update() override;
};

}  // namespace game
