// keystorm: the game's executable and its command line.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>

#include "engine/backend/Engine.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "OptionChecks.h"
#include "StartupChecks.h"
#include "bot/BotDriver.h"
#include "core/GameManager.h"
#include "Debug/DebugOptions.h"
#include "platform/DebugConsole.h"
#include "engine/audio/AudioSystem.h"
#include "platform/DataFolder.h"
#include "scene/GameScenes.h"
#include "scene/ShowcaseScene.h"

int main(int argc, char** argv) {
    // Before anything else: a quit signal during start-up ends the run after its first frame
    // (report written, record stored) instead of killing it.
    eng::Engine::QuitOnSignals();
    CLI::App app{"Keystorm: type the words of the enemies walking at you before they reach you."};
    bool headless = false;
    uint64_t frames = 0;
    // The option accepts only 0 and above, so -1 can only mean that no seed was given.
    int64_t seed = -1;
    std::string assets;
    std::string screenshot;
    bool showcase = false;
    app.add_flag("--headless", headless, "Run without a window or audio device, on a fixed 1/60 s frame");
    app.failure_message(cli::FailureMessage);
    app.add_option("--frames", frames, "Stop after this many frames (0: run until quit)")->check(cli::Count());
    app.add_option("--seed", seed,
                   "Seed for the game's random generator, to replay a run (default: a fresh one at every launch, "
                   "given by --verbose and the driver's report)")
        ->check(cli::WholeWithin(0, std::numeric_limits<int64_t>::max()));
    app.add_option("--assets", assets, "Folder holding the game's assets");
    app.add_option("--screenshot", screenshot,
                   "Render offscreen-capable frames and write the last one to this PNG (with --frames, default 30)");
    app.add_flag("--showcase", showcase, "Show the whole cast, each creature named, and the world renderers instead of the game");
    // 0 means that no driver plays. The check on --bot-cpm refuses 0, so a later test for botCpm >
    // 0 is the same as asking whether the option was used.
    double botCpm = 0;
    double botMiss = 0;
    int gameMinutes = 0;
    std::string report;
    auto* cpmOpt = app.add_option("--bot-cpm", botCpm,
                                  "Let the run driver play: it types the word of the live target nearest the player at "
                                  "this many characters per minute, taps a random usable card on the choice screens and "
                                  "stops at the result screen")
                       ->check(cli::Above(0));
    // A miss chance without --bot-cpm is a parse error rather than a setting that is silently
    // ignored.
    app.add_option("--bot-miss", botMiss, "Chance (0..1) that a driver keystroke is a wrong letter")
        ->check(cli::Within(0.0, 1.0))
        ->needs(cpmOpt);
    // The upper limit is that of a 32-bit integer, so an accepted value fits gameMinutes; 0 stays
    // free to mean "keep the scene's value".
    app.add_option("--game-minutes", gameMinutes, "Length of a run in minutes (default: the scene's value)")
        ->check(cli::WholeWithin(1, std::numeric_limits<int32_t>::max()));
    app.add_option("--report", report,
                   "With --bot-cpm: write a one-line JSON report at exit to this file ('-' for standard output): "
                   "outcome, frames, sim_seconds, wall_seconds, seed, result, level, kills (enemies that died), "
                   "weapons, spawned_by_kind, spawned_by_template, peak_enemies, peak_effects, mean_frame_ms, "
                   "first_frame_ms, worst_frame_ms (every frame after the first)")
        ->needs(cpmOpt);
    bool debugConsole = false;
    app.add_flag("--debug-console", debugConsole,
                 "Open the debug console at start (F1 or a one-second press on the top-left corner toggles it)");
    bool verbose = false;
    app.add_flag("--verbose", verbose, "Print the game's debug lines as well as its warnings and errors");
    std::string dataDir;
    std::string sceneName = "GameMain";
    app.add_option("--data-dir", dataDir,
                   "Folder for everything the game writes: save/ (the analytics record) and analytics/events.jsonl "
                   "(default: the user's data folder)");
    app.add_option("--scene", sceneName, "Scene to start: GameMain (the game) or TemplateSample (the advertising sample)");
    app.footer("The advertising, analytics, attribution and update services are local stand-ins: their answers (fill or "
               "no fill, delays, failures, revenue, the update check) come from assets/services/services.json, and the "
               "SDK ids and keys from assets/settings/SDKSetting.json.");
    // On --help or a bad option this macro prints the message and returns CLI11's exit code from
    // main, before any backend or scene exists.
    CLI11_PARSE(app, argc, argv);

    // The game's chatter (per-hit debug lines) stays off the console, in a window as headless.
    if (!verbose) eng::logging::SetConsoleLevel(eng::LogLevel::Warning);
    if (!app::UseAssetsFolder(assets)) return 1;
    // The path has to be set before a scene is loaded, so that what the scene writes goes to the
    // chosen folder.
    if (!dataDir.empty()) platform::DataFolder::SetPath(dataDir);
    // Every launch plays a run of its own; the seed it drew is told, so that --seed replays it.
    if (seed < 0) seed = app::FreshSeed();
    // Seeding comes before the scene is loaded, so random draws made while it is built replay as
    // well. By now seed is 0 or above, and the cast keeps its value.
    eng::Random::InitState(static_cast<uint64_t>(seed));
    eng::Log("Seed {}", seed);
    // Exit code 2 marks options that cannot be carried out, here and for an unknown scene name; 1
    // marks something that failed while starting, running or writing.
    if (!screenshot.empty() && headless) {
        std::fprintf(stderr, "--screenshot needs rendering; drop --headless\n");
        return 2;
    }
    // With frames at 0 the run would go on until quit, and the picture is written only after it
    // ends.
    if (!screenshot.empty() && frames == 0) frames = 30;

    // Every object goes before main returns, while the engine systems it leaves still stand.
    // The debug console's panel draws into the window, so it goes before the window closes.
    struct Teardown {
        // This runs on every return below, failed checks included. The returns above it happen
        // before a backend is set.
        ~Teardown() {
            platform::DebugConsole::Destroy();
            eng::Engine::Shutdown();
        }
    } teardown;
    // Headless nothing is presented, so frames build no draw list.
    auto playHeadless = [] {
        auto b = std::make_unique<eng::HeadlessBackend>();
        b->SetBuildsDrawList(false);
        eng::Engine::SetBackend(std::move(b));
    };
    // Stays null in a headless run, whether asked for or fallen back to, so later code tests it to
    // learn if there is a window. It does not own the backend; the engine does.
    eng::SdlBackend* window = nullptr;
    if (headless) {
        playHeadless();
    } else {
        eng::SdlBackendOptions opts;
        // A screenshot run still renders through SDL, but with its window hidden.
        opts.hidden = !screenshot.empty();
        auto sdl = std::make_unique<eng::SdlBackend>(opts);
        if (!sdl->ok()) {
            // A failed window is not fatal: the run goes on headless. If a screenshot was asked
            // for, it is reported as not written at the end, because window is still null.
            std::fprintf(stderr, "No window (%s); running headless\n", sdl->error().c_str());
            playHeadless();
        } else {
            // The raw pointer must be taken before the move, which leaves sdl empty.
            window = sdl.get();
            eng::Engine::SetBackend(std::move(sdl));
        }
    }
    if (!app::CheckFonts()) return 1;
    platform::DebugConsole::Create();  // drawn only in a window; a service headless
    if (window) platform::DebugConsole::Get()->AttachWindow(*window);
    if (debugConsole) platform::DebugConsole::Get()->ShowPanel();
    game::DebugOptions::Install();
    game::RegisterGameScenes();
    game::ShowcaseScene::Register();
    // The name can only be looked up once the scenes are registered above. With --showcase the
    // value of --scene is not used, so it is not checked either.
    if (!showcase && !eng::SceneManager::Exists(sceneName)) {
        std::fprintf(stderr, "--scene: no scene named \"%s\" (GameMain or TemplateSample)\n", sceneName.c_str());
        return 2;
    }
    if (window) eng::AudioSystem::UseMixer(true);
    eng::SceneManager::LoadSceneImmediate(showcase ? game::ShowcaseScene::kSceneName : sceneName);
    if (!app::CheckSceneBuilt()) return 1;
    // The manager is looked for after the load, since the scene may bring it, and the new length
    // is in place before the first frame. In a scene without a manager the option has no effect.
    if (gameMinutes > 0 && game::GameManager::Existing()) game::GameManager::Instance()->gameTime = gameMinutes;

    if (botCpm > 0) {
        bot::BotOptions bo;
        bo.charsPerMinute = botCpm;
        bo.missChance = botMiss;
        // The driver takes the same number as the game but feeds it to its own generator, so one
        // --seed repeats both its typing and its card choices.
        bo.seed = static_cast<uint64_t>(seed);
        bot::BotDriver driver(bo);
        // The driver plays on when its window is in the background.
        eng::Engine::SetRunInBackground(true);
        auto wallStart = std::chrono::steady_clock::now();
        // Three things end the run: the driver has finished, a quit was requested, or the frame
        // limit is reached. With --frames 100 the body runs at most 100 times; 0 switches that
        // limit off.
        while (!driver.Finished() && !eng::Engine::quitRequested() && (frames == 0 || driver.frames() < frames)) {
            driver.BeforeFrame();
            // The clock starts after BeforeFrame, so the frame times cover the engine's step and
            // not the driver's choice of input.
            auto t0 = std::chrono::steady_clock::now();
            eng::Engine::Step();
            driver.AfterFrame(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        }
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        if (!report.empty()) {
            nlohmann::json j = driver.Report(wall);
            // The driver's report has no seed of its own, so it is added here; a run started
            // without --seed can then be replayed from its report.
            j["seed"] = seed;
            std::string line = j.dump();
            if (report == "-") {
                std::cout << line << std::endl;
            } else {
                std::ofstream out(report);
                if (!out) {
                    std::fprintf(stderr, "Could not write the report %s\n", report.c_str());
                    return 1;
                }
                out << line << "\n";
            }
        }
    } else {
        eng::Engine::Run(frames);
    }
    // Checked a second time because a scene loaded during the run may have failed after the first
    // one was built.
    if (!app::CheckSceneBuilt()) return 1;
    // Every run ends with the quit notice, so the game stores what it keeps.
    eng::Engine::NotifyQuit();
    if (!screenshot.empty()) {
        // The window is still open here, since the teardown runs only when main returns. A null
        // window fails the first test, so SaveScreenshot is not called on it.
        if (!window || !window->SaveScreenshot(screenshot)) {
            std::fprintf(stderr, "Could not write the screenshot %s\n", screenshot.c_str());
            return 1;
        }
    }
    return 0;
}
