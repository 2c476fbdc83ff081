// The game-clear result screen of the run, shown by the game manager (screen content still to come).
#pragma once

#include "engine/core/Component.h"

namespace game {

class GameClearEventControl : public eng::Component {
public:
    // Starts this screen's event.
    void EventStart();
};

}  // namespace game
