// A passing visual (the player's hit and death bursts) that removes itself after a while.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class TimedEffect : public eng::Component {
public:
    // Seconds of scaled time the effect stays.
    float lifetime = 1.0f;

    // Starts the countdown to the effect's removal.
    void Start() override;

private:
    eng::Routine RemoveLater();
};

}  // namespace game
