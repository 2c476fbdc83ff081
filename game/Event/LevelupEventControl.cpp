#include "Event/LevelupEventControl.h"

#include "engine/core/Log.h"

namespace game {

void LevelupEventControl::EventStart() { eng::Log("LevelupEventControl.EventStart"); }

}  // namespace game
