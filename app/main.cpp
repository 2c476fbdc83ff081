// keystorm: the game's executable and its command line.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>

#include "engine/backend/Engine.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "scene/GameScenes.h"

int main(int argc, char** argv) {
    CLI::App app{"Keystorm: type the words of the enemies walking at you before they reach you."};
    bool headless = false;
    uint64_t frames = 0;
    int64_t seed = -1;
    std::string assets;
    app.add_flag("--headless", headless, "Run without a window or audio device, on a fixed 1/60 s frame");
    app.add_option("--frames", frames, "Stop after this many frames (0: run until quit)");
    app.add_option("--seed", seed, "Seed for the random generator (default: fixed)");
    app.add_option("--assets", assets, "Folder holding the game's assets");
    CLI11_PARSE(app, argc, argv);

    if (!assets.empty()) eng::Resources::SetRoot(assets);
    if (seed >= 0) eng::Random::InitState(static_cast<uint64_t>(seed));
    eng::Engine::SetBackend(std::make_unique<eng::HeadlessBackend>());
    game::RegisterGameScenes();
    eng::SceneManager::LoadSceneImmediate("GameMain");
    eng::Engine::Run(frames);
    return 0;
}
