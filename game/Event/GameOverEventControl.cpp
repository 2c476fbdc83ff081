/*
 * Only writes a log line when the game-over event starts.
 */
#include "Event/GameOverEventControl.h"

#include "engine/core/Log.h"

namespace game {

void GameOverEventControl::EventStart() { eng::Log("GameOverEventControl.EventStart"); }

}  // namespace game
