// The fairy's shot: flies straight from the fairy's muzzle towards where its target stood when it
// was fired, hits the first enemy hit collider it touches through the common contact rule and
// ends there.
#pragma once

#include "Player/Weapon/MagicEffect/MagicEffectBase.h"
#include "engine/core/Math.h"

namespace game {

class MagicEffectFamiliarFairyBullet : public MagicEffectBase {
public:
    // Places the shot at `origin` facing `target` (only x and y count).
    void StartAttack(eng::Vec3 origin, eng::Vec3 target);

    // Flies one frame along its facing.
    void Update() override;
    // The common contact rule, then the shot ends on any enemy hit collider it touched.
    void ContactHit(eng::Collider2D* other) override;
};

}  // namespace game
