// The built game as a user starts it: a clean exit, quit signals in headless runs, and the
// checks that stop it when its assets, its font or its scene are missing or broken.
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

// Quit signals end a run as a user expects, whenever they come: headless the driver's report and
// the analytics record are written and the exit code is 0; in a window the game closes as its
// close button does. SIGHUP is the terminal closing.
class QuitSignalTest : public StartupTest, public ::testing::WithParamInterface<int> {
protected:
    std::filesystem::path Data() const { return dir / "data"; }
    std::filesystem::path Events() const { return Data() / "analytics" / "events.jsonl"; }
    // The advertising manager's first event: it waits for the analytics start-up, which has made
    // this play's record by then.
    bool WaitForTheRecord(KeystormProcess& game, double seconds) {
        return game.WaitForLine(Events(), "{\"name\":\"ad_", seconds);
    }
    std::filesystem::path Record() const { return Data() / "save" / "AnalyticsSaveData.json"; }
    static std::string Slurp(const std::filesystem::path& p) {
        std::ifstream in(p);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void ExpectRecordStored() {
        std::ifstream in(Record());
        ASSERT_TRUE(in) << "no record stored";
        auto j = nlohmann::json::parse(in, nullptr, false);
        EXPECT_TRUE(j.is_object() && j.contains("playCount") && j.contains("firstOpenTime")) << Slurp(Record());
    }
    void ExpectRanOnWithReport(const KeystormProcess::Result& r, const std::filesystem::path& report) {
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
};

TEST_P(QuitSignalTest, EndsTheDriverRunAfterTheFrameWithItsReportAndRecord) {
    const auto report = dir / "report.json";
    // A long run, so the signal surely comes while it goes on.
    KeystormProcess game({"--headless", "--bot-cpm", "300", "--seed", "3", "--game-minutes", "60", "--report",
                          report.string(), "--data-dir", Data().string()});
    ASSERT_TRUE(WaitForTheRecord(game, 60)) << "the analytics start-up never finished";
    game.Signal(GetParam());
    auto r = game.Wait(60);
    ExpectRanOnWithReport(r, report);
    ExpectRecordStored();
}

// The earliest a signal can come: sent before the game starts, it arrives as the game installs
// its handlers, before any start-up work. The run ends after its first frame, before the
// analytics start-up has read the stored record, which therefore stays as it was.
TEST_P(QuitSignalTest, ASignalBeforeStartUpEndsTheRunAfterItsFirstFrame) {
    const std::string stored = R"({"firstOpenTime": 1, "playMin": 3, "playCount": 5})";
    std::filesystem::create_directories(Record().parent_path());
    std::ofstream(Record()) << stored;
    const auto report = dir / "report.json";
    KeystormProcess game({"--headless", "--bot-cpm", "300", "--seed", "3", "--game-minutes", "1", "--report",
                          report.string(), "--data-dir", Data().string()},
                         {}, GetParam());
    auto r = game.Wait(120);
    ExpectRanOnWithReport(r, report);
    std::ifstream in(report);
    if (in) EXPECT_EQ(nlohmann::json::parse(in)["frames"], 1);
    EXPECT_EQ(Slurp(Record()), stored);
}

TEST_P(QuitSignalTest, ClosesTheWindowAsItsCloseButtonDoesStoringTheRecord) {
    KeystormProcess game({"--data-dir", Data().string()}, {"SDL_VIDEODRIVER=offscreen"});
    const bool started = WaitForTheRecord(game, 90);
    game.Signal(GetParam());
    auto r = game.Wait(60);
    if (r.err.find("No window") != std::string::npos) GTEST_SKIP() << "no offscreen window here: " << r.err;
    ASSERT_TRUE(started) << "the analytics start-up never finished: " << r.err;
    EXPECT_FALSE(r.timedOut);
    ASSERT_TRUE(r.exited) << "ended by the signal itself";
    EXPECT_EQ(r.code, 0) << r.err;
    ExpectRecordStored();
    ExpectNoSanitizerReport(r);
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignalTest, ::testing::Values(SIGINT, SIGTERM, SIGHUP), [](const auto& info) {
    return std::string(info.param == SIGINT ? "SIGINT" : info.param == SIGTERM ? "SIGTERM" : "SIGHUP");
});

// A short driver run; its report.
nlohmann::json DriverReport(const std::filesystem::path& dir, const std::string& name,
                            const std::vector<std::string>& extra = {}) {
    const auto report = dir / (name + ".json");
    std::vector<std::string> args{"--headless", "--bot-cpm", "300", "--frames", "1800", "--report", report.string(),
                                  "--data-dir", (dir / name).string()};
    args.insert(args.end(), extra.begin(), extra.end());
    auto r = KeystormProcess::Run(args);
    EXPECT_EQ(r.code, 0) << r.err;
    std::ifstream in(report);
    if (!in) return nlohmann::json::object();
    nlohmann::json j = nlohmann::json::parse(in);
    // What a run played, without the timings of the machine it ran on.
    for (const char* timing : {"wall_seconds", "mean_frame_ms", "first_frame_ms", "worst_frame_ms"}) j.erase(timing);
    return j;
}

TEST_F(StartupTest, EveryLaunchPlaysARunOfItsOwnAndItsSeedReplaysIt) {
    nlohmann::json first = DriverReport(dir, "first"), second = DriverReport(dir, "second");
    ASSERT_TRUE(first.contains("seed")) << first.dump();
    ASSERT_TRUE(second.contains("seed")) << second.dump();
    EXPECT_NE(first["seed"], second["seed"]);
    EXPECT_NE(first, second);
    nlohmann::json replay = DriverReport(dir, "replay", {"--seed", std::to_string(first["seed"].get<int64_t>())});
    EXPECT_EQ(replay, first);
}

// Warnings and errors reach the terminal, the game's debug lines only with --verbose, whether it
// plays in a window or headless.
TEST_F(StartupTest, DebugLinesReachTheTerminalOnlyWithVerbose) {
    const std::vector<std::string> offscreen{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
    struct Case {
        bool headless, verbose;
    } cases[] = {{true, false}, {true, true}, {false, false}, {false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.headless ? "headless" : "window") + (c.verbose ? ", verbose" : ""));
        std::vector<std::string> args{"--frames", "240", "--bot-cpm", "300", "--seed", "7", "--data-dir",
                                      (dir / "data").string()};
        if (c.headless) args.push_back("--headless");
        if (c.verbose) args.push_back("--verbose");
        auto r = KeystormProcess::Run(args, offscreen);
        ASSERT_EQ(r.code, 0) << r.err;
        const std::string printed = r.out + r.err;
        EXPECT_EQ(printed.find("Seed 7") != std::string::npos, c.verbose) << printed;
        EXPECT_EQ(printed.find("[info]") != std::string::npos, c.verbose) << printed;
    }
}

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
