// The "GameMain" scene: camera, managers, the player, the field and its areas, the interface.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace game {

// Scene values read from assets/scenes/GameMain.json. A value that is missing keeps its default;
// one of the wrong type or out of its range is reported with the file and key and keeps its
// default too, and a missing or broken file leaves every value at its default.
struct GameMainValues {
    // A box area of the field: its centre and size in world units.
    struct Area {
        eng::Vec3 position;
        eng::Vec3 size{1, 1, 0};
    };

    float orthographicSize = 9.6f;
    float introSize = 4.2f;
    float introCentreX = 0, introCentreY = -3.0f;
    float introSeconds = 1.6f;
    float zoomSeconds = 1.0f;
    eng::Color backgroundColor = eng::Color::Hex(0x22303c);
    int32_t gameTimeMinutes = 10;
    eng::Vec3 playerPosition{0, -4, 0};
    // The field's standard layout, so that a scene without its file still spawns enemies and
    // still clears effects that leave the field.
    std::vector<eng::Vec3> spawnPoints{{-3.5f, 12.5f}, {0, 13.0f}, {3.5f, 12.5f}, {-8.5f, 6.5f},
                                       {8.5f, 6.5f},   {-8.5f, 1.0f}, {8.5f, 1.0f}};
    std::vector<Area> noEntryAreas{{{0, -12.5f}, {14, 2}}};
    std::vector<Area> killZones{{{0, 17.5f}, {40, 2}}, {{0, -15.0f}, {40, 2}}, {{-13.5f, 0}, {2, 40}}, {{13.5f, 0}, {2, 40}}};
    float bgmVolume = 0.55f;
    float seVolume = 0.8f;
    int32_t effectSpeakers = 12;
    std::string mainBGM = "bgm_main";
    std::string levelupSE = "se_levelup";
    float tileSize = 1.8f;
    eng::Color groundColorA = eng::Color::Hex(0x2b3b48);
    eng::Color groundColorB = eng::Color::Hex(0x283745);
    eng::Color pathColor = eng::Color::Hex(0x33475a);
    nlohmann::json debug = nlohmann::json::object();  // the "debug" object, read by the debug tools' builder

    // Reads the scene file, reporting what is wrong.
    static GameMainValues Load();
};

// Builds the whole scene (the registered "GameMain" builder).
void BuildGameMainScene();

}  // namespace game
