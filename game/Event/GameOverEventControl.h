// The game-over result screen: follows the player's death; behaves as every result screen does.
#pragma once

#include "Event/ResultEventControl.h"

namespace game {

class GameOverEventControl : public ResultEventControl {};

}  // namespace game
