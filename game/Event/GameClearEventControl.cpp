/*
 * Only writes a log line when the game-clear event starts.
 */
#include "Event/GameClearEventControl.h"

#include "engine/core/Log.h"

namespace game {

void GameClearEventControl::EventStart() { eng::Log("GameClearEventControl.EventStart"); }

}  // namespace game
