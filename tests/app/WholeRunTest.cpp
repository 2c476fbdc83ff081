// Whole runs of the real GameMain scene, played headless by the run driver.
#include <gtest/gtest.h>

#include <string>

#include "bot/BotDriver.h"
#include "Enemy/EnemyManager.h"
#include "Player/PlayerManager.h"
#include "core/GameManager.h"
#include "engine/core/SceneManager.h"
#include "scene/GameScenes.h"
#include "support/EngineFixture.h"

namespace {

class WholeRunTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::logging::SetConsoleLevel(eng::LogLevel::Error);
        game::RegisterGameScenes();
        eng::SceneManager::LoadSceneImmediate("GameMain");
    }

    // Plays until the driver is done or the frame cap is reached; returns the report.
    nlohmann::json Play(bot::BotDriver& driver, uint64_t maxFrames) {
        while (!driver.Finished() && driver.frames() < maxFrames) {
            driver.BeforeFrame();
            eng::Engine::Step();
            driver.AfterFrame(0);
        }
        return driver.Report(0);
    }
};

TEST_F(WholeRunTest, WithoutTypingThePlayerFallsIntoGameOver) {
    bot::BotOptions o;
    o.charsPerMinute = 0.001;  // never gathers a whole keystroke
    bot::BotDriver driver(o);
    auto r = Play(driver, 60ull * 60 * 8);
    ASSERT_EQ(r["outcome"], "gameover") << r.dump();
    EXPECT_TRUE(driver.Finished());
    EXPECT_EQ(r["kills"], 0);
    EXPECT_TRUE(game::PlayerManager::Instance()->IsDead());
    EXPECT_EQ(r["result"]["playTime"].get<std::string>().size(), 5u) << r.dump();  // "mm:ss"
    EXPECT_GT(r["spawned_by_kind"].size(), 0u);
}

TEST_F(WholeRunTest, ATypistKillsEnemiesGainsLevelsAndSurvivesAShortRun) {
    game::GameManager::Instance()->gameTime = 1;
    bot::BotOptions o;
    o.charsPerMinute = 420;
    o.missChance = 0.02;
    bot::BotDriver driver(o);
    auto r = Play(driver, 60ull * 60 * 3);
    ASSERT_EQ(r["outcome"], "gameclear") << r.dump();
    EXPECT_GT(r["kills"].get<int>(), 5) << r.dump();
    EXPECT_GT(r["level"].get<int>(), 1) << r.dump();
    EXPECT_GT(r["keystrokes"].get<int>(), 20);
    for (const char* key : {"playTime", "words", "accuracy", "bestWeapon"})
        EXPECT_FALSE(r["result"][key].get<std::string>().empty()) << key << " " << r.dump();
    for (const char* key : {"frames", "sim_seconds", "wall_seconds", "weapons", "peak_enemies", "peak_effects",
                            "mean_frame_ms", "worst_frame_ms"})
        EXPECT_TRUE(r.contains(key)) << key;
}

// The scene's first frame does one-off work: the report gives it apart, and the worst frame is
// the worst of play.
TEST_F(WholeRunTest, TheFirstFrameIsReportedApartFromTheWorstFrame) {
    bot::BotOptions o;
    o.charsPerMinute = 300;
    bot::BotDriver driver(o);
    const double frames[] = {0.040, 0.002, 0.005, 0.001};
    for (double seconds : frames) {
        driver.BeforeFrame();
        eng::Engine::Step();
        driver.AfterFrame(seconds);
    }
    auto r = driver.Report(0);
    EXPECT_DOUBLE_EQ(r["first_frame_ms"].get<double>(), 40.0);
    EXPECT_DOUBLE_EQ(r["worst_frame_ms"].get<double>(), 5.0);
    EXPECT_NEAR(r["mean_frame_ms"].get<double>(), 12.0, 1e-9);
}

}  // namespace
