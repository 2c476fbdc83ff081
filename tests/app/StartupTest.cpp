// The built game as a user starts it: a clean exit, quit signals in headless runs, and the
// checks that stop it when its assets, its font or its scene are missing or broken.
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "KeystormProcess.h"
#include "engine/core/Resources.h"

namespace {

using test::KeystormProcess;

class StartupTest : public ::testing::Test {
protected:
    std::filesystem::path dir;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        dir = std::filesystem::temp_directory_path() / ("ks_startup_" + std::to_string(getpid()) + "_" + name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // An assets folder with the committed data, sounds and words and a scene file of the test's own.
    std::filesystem::path AssetsWithScene(const std::string& sceneText) {
        const std::filesystem::path assets = dir / "assets";
        std::filesystem::create_directories(assets / "scenes");
        for (const char* folder : {"data", "text", "audio"})
            std::filesystem::create_directory_symlink(std::filesystem::path(KS_ASSETS_DIR) / folder, assets / folder);
        std::ofstream(assets / "scenes" / "GameMain.json") << sceneText;
        return assets;
    }
};

// Anything a sanitizer prints when it finds a fault or a leak.
void ExpectNoSanitizerReport(const KeystormProcess::Result& r) {
    for (const char* mark : {"AddressSanitizer", "LeakSanitizer", "runtime error:"})
        EXPECT_EQ(r.err.find(mark), std::string::npos) << r.err;
}

TEST_F(StartupTest, AShortHeadlessRunExitsCleanly) {
    auto r = KeystormProcess::Run({"--headless", "--frames", "600"});
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.code, 0) << r.err;
    ExpectNoSanitizerReport(r);
}

class QuitSignalTest : public StartupTest, public ::testing::WithParamInterface<int> {};

TEST_P(QuitSignalTest, EndsTheDriverRunAfterTheFrameWithItsReport) {
    const auto report = dir / "report.json";
    KeystormProcess game({"--headless", "--bot-cpm", "300", "--seed", "3", "--report", report.string()});
    ASSERT_TRUE(game.WaitUntilCatching(GetParam(), 60));
    game.Signal(GetParam());
    auto r = game.Wait(60);
    EXPECT_FALSE(r.timedOut);
    ASSERT_TRUE(r.exited) << "ended by the signal itself";
    EXPECT_EQ(r.code, 0) << r.err;
    std::ifstream in(report);
    ASSERT_TRUE(in) << "no report written";
    auto j = nlohmann::json::parse(in);
    EXPECT_EQ(j["outcome"], "running") << j.dump();
    EXPECT_GE(j["frames"].get<int>(), 1);
    ExpectNoSanitizerReport(r);
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignalTest, ::testing::Values(SIGINT, SIGTERM),
                         [](const auto& info) { return std::string(info.param == SIGINT ? "SIGINT" : "SIGTERM"); });

TEST_F(StartupTest, WithoutAnAssetsFolderItNamesTheFoldersSearchedAndStops) {
    std::filesystem::create_directories(dir / "empty");
    auto r = KeystormProcess::Run({"--headless", "--frames", "10", "--assets", (dir / "empty").string()});
    EXPECT_TRUE(r.exited);
    EXPECT_NE(r.code, 0);
    EXPECT_NE(r.err.find("No assets folder found"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find((dir / "empty").string()), std::string::npos) << r.err;
    ExpectNoSanitizerReport(r);
}

TEST_F(StartupTest, WithoutAUsableFontItSaysSoAndStops) {
    std::ofstream(dir / "words.ttf") << "not a font";
    for (const auto& font : {dir / "words.ttf", dir / "missing.ttf"}) {
        auto r = KeystormProcess::Run({"--headless", "--frames", "10"}, {"KEYSTORM_FONT=" + font.string()});
        EXPECT_TRUE(r.exited);
        EXPECT_NE(r.code, 0) << font;
        EXPECT_NE(r.err.find("No usable font"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(font.string()), std::string::npos) << r.err;
        ExpectNoSanitizerReport(r);
    }
}

// A broken scene file used to leave an empty scene in which the driver never saw an end.
TEST_F(StartupTest, ABrokenSceneFileStillPlaysAWholeRun) {
    const auto assets = AssetsWithScene(R"({"camera": [1], "sound": 3, "killZones": [null], "gameTimeMinutes": 1e30})");
    auto r = KeystormProcess::Run({"--headless", "--assets", assets.string(), "--bot-cpm", "400", "--seed", "2",
                                   "--game-minutes", "1", "--report", "-"},
                                  {}, 300);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("scenes/GameMain.json: field \"camera\": expected an object"), std::string::npos) << r.err;
    auto j = nlohmann::json::parse(r.out);
    EXPECT_TRUE(j["outcome"] == "gameclear" || j["outcome"] == "gameover") << j.dump();
    ExpectNoSanitizerReport(r);
}

}  // namespace
