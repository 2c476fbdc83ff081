// A one-shot effect of the enemies (the hit spark, the puff where an enemy dies): it plays once
// and removes its own object when its time is up.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class EnemyBurstEffect : public eng::Component {
public:
    // Seconds of game time the effect stays before its object is removed.
    float lifetime = 1.0f;

    // Starts the countdown to the effect's removal.
    void Start() override;

private:
    eng::Routine Expire();
};

}  // namespace game
