// keystorm: the game's executable and its command line.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>

#include "engine/backend/Engine.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderShowcase.h"
#include "scene/GameScenes.h"

int main(int argc, char** argv) {
    CLI::App app{"Keystorm: type the words of the enemies walking at you before they reach you."};
    bool headless = false;
    uint64_t frames = 0;
    int64_t seed = -1;
    std::string assets;
    std::string screenshot;
    bool showcase = false;
    app.add_flag("--headless", headless, "Run without a window or audio device, on a fixed 1/60 s frame");
    app.add_option("--frames", frames, "Stop after this many frames (0: run until quit)");
    app.add_option("--seed", seed, "Seed for the random generator (default: fixed)");
    app.add_option("--assets", assets, "Folder holding the game's assets");
    app.add_option("--screenshot", screenshot,
                   "Render offscreen-capable frames and write the last one to this PNG (with --frames, default 30)");
    app.add_flag("--showcase", showcase, "Show every character rig and renderer instead of the game");
    CLI11_PARSE(app, argc, argv);

    if (!assets.empty()) eng::Resources::SetRoot(assets);
    if (seed >= 0) eng::Random::InitState(static_cast<uint64_t>(seed));
    if (!screenshot.empty() && headless) {
        std::fprintf(stderr, "--screenshot needs rendering; drop --headless\n");
        return 2;
    }
    if (!screenshot.empty() && frames == 0) frames = 30;

    eng::SdlBackend* window = nullptr;
    if (headless) {
        eng::Engine::SetBackend(std::make_unique<eng::HeadlessBackend>());
    } else {
        eng::SdlBackendOptions opts;
        opts.hidden = !screenshot.empty();
        auto sdl = std::make_unique<eng::SdlBackend>(opts);
        if (!sdl->ok()) {
            std::fprintf(stderr, "No window (%s); running headless\n", sdl->error().c_str());
            eng::Engine::SetBackend(std::make_unique<eng::HeadlessBackend>());
        } else {
            window = sdl.get();
            eng::Engine::SetBackend(std::move(sdl));
        }
    }
    game::RegisterGameScenes();
    eng::RenderShowcase::Register();
    eng::SceneManager::LoadSceneImmediate(showcase ? eng::RenderShowcase::kSceneName : "GameMain");
    eng::Engine::Run(frames);
    if (!screenshot.empty()) {
        if (!window || !window->SaveScreenshot(screenshot)) {
            std::fprintf(stderr, "Could not write the screenshot %s\n", screenshot.c_str());
            return 1;
        }
    }
    return 0;
}
