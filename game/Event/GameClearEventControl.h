// The game-clear result screen: follows the run timer's time over; behaves as every result screen does.
#pragma once

#include "Event/ResultEventControl.h"

namespace game {

class GameClearEventControl : public ResultEventControl {};

}  // namespace game
