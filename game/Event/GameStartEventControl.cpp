#include "Event/GameStartEventControl.h"

#include "engine/core/Log.h"

namespace game {

void GameStartEventControl::EventStart() { eng::Log("GameStartEventControl.EventStart"); }

}  // namespace game
