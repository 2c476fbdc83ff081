/*
 * Ties two scene names to the functions that build them, once the sorting layers are set.
 */
#include "scene/GameScenes.h"

#include "core/GameLayers.h"
#include "engine/core/SceneManager.h"
#include "scene/GameMainScene.h"
#include "scene/TemplateSampleScene.h"

namespace game {

void RegisterGameScenes() {
    // Builders pick sorting layers by name, such as "Background" for the ground tiles, so this
    // precedes both scenes.
    UseGameSortingLayers();
    eng::SceneManager::Register("GameMain", [] { BuildGameMainScene(); });
    eng::SceneManager::Register(kTemplateSampleScene, [] { BuildTemplateSampleScene(); });
}

}  // namespace game
