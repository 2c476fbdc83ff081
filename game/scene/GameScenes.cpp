#include "scene/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "scene/GameMainScene.h"

namespace game {

void RegisterGameScenes() {
    eng::SceneManager::Register("GameMain", [] { BuildGameMainScene(); });
}

}  // namespace game
