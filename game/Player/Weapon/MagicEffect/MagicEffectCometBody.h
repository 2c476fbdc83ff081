// One comet of a meteor shower: it sets off from the shower's fixed start point, flies to its
// landing point in speed / 10000 seconds and bursts there into an explosion. The comet itself
// deals no damage and passes through everything.
#pragma once

#include <string>

#include "Player/Weapon/MagicEffect/MagicEffectBase.h"
#include "engine/core/Math.h"

namespace game {

class MagicEffectCometBody : public MagicEffectBase {
public:
    // The world point every comet sets off from.
    eng::Vec3 startPosition{};
    // The explosion template created where the comet lands.
    std::string explosion;

    // Sets off from the start point towards `target`, facing along the path.
    void StartAttack(eng::Vec3 target);
    // A comet touches nothing: no damage, and no kill zone removes it.
    void ContactHit(eng::Collider2D* other) override;

    // Seconds the flight takes.
    float FlightTime() const { return speed / 10000.0f; }

private:
    // Replaces the comet by its explosion where it is.
    void Explosion();
};

}  // namespace game
