#include "scene/GameScenes.h"

#include "engine/core/SceneManager.h"

namespace game {

void RegisterGameScenes() {
    eng::SceneManager::Register("GameMain", [] {});
}

}  // namespace game
