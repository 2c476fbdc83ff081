// A headless player for whole runs: types like a person through the scripted keyboard, taps
// cards through the scripted pointer, and reports what happened. Tooling, not part of the game.
#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace bot {

struct BotOptions {
    double charsPerMinute = 300;  // typing speed
    double missChance = 0;        // chance that a keystroke is a wrong letter
    uint64_t seed = 1;            // the bot's own choices (never the game's random stream)
    int settleFrames = 30;        // frames kept running after the result screen's button is usable
};

class BotDriver {
public:
    explicit BotDriver(const BotOptions& options);

    // Queues this frame's input (a keystroke, a tap) before the frame runs.
    void BeforeFrame();
    // Takes the frame's measurements; `frameSeconds` is the wall time the frame took. The first
    // frame is reported as first_frame_ms and left out of worst_frame_ms.
    void AfterFrame(double frameSeconds);
    // True once the run has ended and the result screen can be left.
    bool Finished() const { return finished_; }
    // "gameclear", "gameover" or "running".
    std::string Outcome() const;
    // The whole report as one JSON object.
    nlohmann::json Report(double wallSeconds) const;

    uint64_t frames() const { return frames_; }
    int64_t keystrokes() const { return keystrokes_; }

private:
    // The typing target the bot works on: the live, unfinished word nearest the player.
    eng::GameObject* PickTarget();
    void TypeStep();
    void TapStep();
    void Observe();
    nlohmann::json ResultTexts() const;

    BotOptions opt_;
    std::mt19937_64 rng_;
    double charBudget_ = 0;
    eng::Ref<eng::GameObject> target_;
    int tapCooldown_ = 0;
    int settle_ = -1;
    bool finished_ = false;
    uint64_t frames_ = 0;
    int64_t keystrokes_ = 0;
    std::set<std::shared_ptr<eng::LiveToken>> seenEnemies_;
    std::map<std::string, int> spawnedByKind_;
    std::map<std::string, int> spawnedByTemplate_;
    size_t peakEnemies_ = 0;
    size_t peakEffects_ = 0;
    double totalFrameSeconds_ = 0;
    double firstFrameSeconds_ = 0;  // the scene's first frame
    double worstFrameSeconds_ = 0;  // every later frame
    nlohmann::json lastResult_ = nlohmann::json::object();
};

}  // namespace bot
