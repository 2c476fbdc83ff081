// The "GameMain" scene: camera, managers, the player, the field and its areas, the interface.
#pragma once

#include <nlohmann/json.hpp>

namespace game {

// Scene values read from assets/scenes/GameMain.json (defaults when the file is missing or broken).
struct GameMainValues {
    float orthographicSize = 9.6f;
    float introSize = 4.2f;
    float introCentreX = 0, introCentreY = -3.0f;
    float introSeconds = 1.6f;
    float zoomSeconds = 1.0f;
    nlohmann::json raw;  // the whole file, for the parts that read their own values

    // Reads the scene file; logs what is wrong and keeps the defaults for it.
    static GameMainValues Load();
};

// Builds the whole scene (the registered "GameMain" builder).
void BuildGameMainScene();

}  // namespace game
