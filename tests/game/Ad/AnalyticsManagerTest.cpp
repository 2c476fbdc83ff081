/*
 * Checks how the analytics manager keeps its stored play record, counts first-day minutes, sends
 * events and connects the attribution SDK. Some tests let the real start-up run, which needs a
 * system manager; others skip it and set the usage state directly through Usage. Minutes then pass
 * by running frames, and results are read back from the events file, the save data and the
 * manager. Anything the start-up is to find, such as settings or a saved record, must be in place
 * before the managers are made.
 */
#include "Ad/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Time.h"
#include "platform/Attribution.h"
#include "platform/SaveData.h"
#include "support/ServicesFixture.h"

namespace {

using game::AnalyticsManager;
using game::AnalyticsSaveData;

class AnalyticsManagerTest : public test::ServicesFixture {
protected:
    // A manager whose start-up never runs (no system manager), set to a chosen usage state.
    AnalyticsManager* Usage(int32_t oldMin, float time, bool ready = true) {
        AnalyticsManager* m = MakeAnalytics();
        // The record holds the first opening time, the minutes played and the play count, in that
        // order. The minutes are passed twice because the manager keeps a running count beside the
        // record; time is the moment from which the next minute is measured.
        m->SetUsageState(AnalyticsSaveData{1, oldMin, 1}, true, oldMin, time, ready);
        return m;
    }
    // The "total_usage_min" values of the "D0" events so far.
    std::vector<int> Reports() const {
        // Values keep the order of sending and duplicates are not removed, so a minute reported
        // twice makes a comparison fail.
        std::vector<int> out;
        for (auto& e : Events())
            if (e["name"] == "D0") out.push_back(e["params"]["total_usage_min"].get<int>());
        return out;
    }
    static platform::AttributionSdk& Attribution() { return platform::AttributionSdk::SharedInstance("test-secret-key-77"); }
};

TEST_F(AnalyticsManagerTest, FirstDayReportsFallOnTheListedMinutes) {
    Usage(0, 0);
    struct Step {
        double untilSeconds;
        std::vector<int> reports;
    } steps[] = {
        {59.5, {}},
        {60, {1}},
        {120, {1}},  // 2 is not listed
        {180, {1, 3}},
        {300, {1, 3, 5}},
        {420, {1, 3, 5, 7}},
        {600, {1, 3, 5, 7, 10}},
        {1799, {1, 3, 5, 7, 10}},
        {1800, {1, 3, 5, 7, 10, 30}},
        {3700, {1, 3, 5, 7, 10, 30}},  // nothing after 30
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.untilSeconds);
        // The target is an absolute frame number at 60 frames a second, less the frames already
        // run, so rounding does not add up over the steps. From 59.5 to 60 seconds that is 3600 -
        // 3570 = 30 frames. The 0.5 rounds to the nearest frame.
        Frames(static_cast<int>(s.untilSeconds * 60 + 0.5) - static_cast<int>(eng::Time::frameCount()));
        EXPECT_EQ(Reports(), s.reports);
    }
    // 3700 seconds are more than 61 minutes, but counting stops at 30 and the record stays there.
    EXPECT_EQ(AnalyticsManager::instance()->analyticsSaveData()->playMin, 30);
}

TEST_F(AnalyticsManagerTest, UsageCountEdgeCases) {
    struct Case {
        const char* what;
        int32_t oldMin;
        float time;
        double runSeconds;
        std::vector<int> reports;
    } cases[] = {
        {"29 then one minute", 29, 0, 60, {30}},
        {"29 then a long while", 29, 0, 4000, {30}},
        {"30 or more does nothing", 30, 0, 4000, {}},
        {"61 minutes count as 1", 0, -3660, 0.1, {1}},
        {"a time in the future", 0, 5000, 120, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a new manager and an empty events file, since Reports reads whatever the
        // file holds. With a time of -3660, 61 minutes have already gone by at time 0, yet the
        // count moves from 0 to 1 and a single report is sent.
        eng::Engine::ResetAll();
        std::filesystem::remove_all(dataDir / "analytics");
        AnalyticsManager* m = Usage(c.oldMin, c.time);
        Seconds(c.runSeconds);
        EXPECT_EQ(Reports(), c.reports);
        // Where nothing is reported, the count itself must not have moved either: 30 stays 30, and
        // a start time still ahead leaves it at 0.
        if (c.reports.empty()) {
            EXPECT_EQ(m->oldMin(), c.oldMin);
        }
    }
}

TEST_F(AnalyticsManagerTest, WithTheFlagOffEventsAreDroppedButTheCountAdvances) {
    AnalyticsManager* m = Usage(0, 0, false);
    AnalyticsManager::LogEvent("early");
    Seconds(60);
    EXPECT_TRUE(Events().empty());
    // The minute is counted and written to the record even though its report was dropped, so the
    // report for minute 1 is lost for good rather than delayed.
    EXPECT_EQ(m->oldMin(), 1);
    EXPECT_EQ(m->analyticsSaveData()->playMin, 1);
    // Counting a minute moves the measuring point up to the current time, and the next minute runs
    // from there.
    EXPECT_FLOAT_EQ(m->usageTime(), eng::Time::time());
    // Raising the flag later sends nothing that was dropped.
    m->SetUsageState(m->analyticsSaveData(), true, m->oldMin(), m->usageTime(), true);
    Frames(1);
    AnalyticsManager::LogEvent("late");
    // The state was handed back unchanged apart from the flag. Neither "early" nor the dropped
    // report for minute 1 turns up, so there is no queue that is emptied later.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"late"}));
}

TEST_F(AnalyticsManagerTest, EveryOverloadReachesTheEventsFile) {
    // Starting at 30 minutes means no usage reports are sent, which leaves exactly the five events
    // logged here in the file.
    Usage(30, 0);
    AnalyticsManager::LogEvent("a");
    AnalyticsManager::LogEvent("b", {{"p", "q"}});
    AnalyticsManager::LogEvent("c", "count", int32_t{4});
    AnalyticsManager::LogEvent("d", "f", 0.5f);
    AnalyticsManager::LogEvent("e", "v", 0.25);
    auto e = Events();
    ASSERT_EQ(e.size(), 5u);
    // The number type has to survive the trip through the file: an integer stays an integer and a
    // float stays a float. 0.5 is exact in binary, so widening it to double changes nothing.
    EXPECT_TRUE(e[2]["params"]["count"].is_number_integer());
    EXPECT_TRUE(e[3]["params"]["f"].is_number_float());
    EXPECT_DOUBLE_EQ(e[3]["params"]["f"].get<double>(), 0.5);
}

TEST_F(AnalyticsManagerTest, WithoutAManagerNothingIsSentOrFails) {
    EXPECT_FALSE(AnalyticsManager::isAnalyticsInit());
    AnalyticsManager::LogEvent("lost");
    EXPECT_TRUE(Events().empty());
}

TEST_F(AnalyticsManagerTest, StartUpOnAFreshFolderMakesARecordAndRaisesTheFlag) {
    MakeSystem();
    AnalyticsManager* m = MakeAnalytics();
    // Taken before the start-up runs, this is the lower bound for the new record's first opening
    // time; the 5 seconds above it allow for a slow run.
    const int64_t before = game::SystemManager::GetUnixTime(game::SystemManager::Now());
    ASSERT_TRUE(Until([] { return AnalyticsManager::isAnalyticsInit(); }));
    ASSERT_TRUE(m->analyticsSaveData());
    EXPECT_GE(m->analyticsSaveData()->firstOpenTime, before);
    EXPECT_LE(m->analyticsSaveData()->firstOpenTime, before + 5);
    EXPECT_EQ(m->analyticsSaveData()->playCount, 1);
    EXPECT_TRUE(m->isFirstDay());
    EXPECT_EQ(m->oldMin(), 0);
    EXPECT_EQ(m->analyticsStatus(), game::AnalyticsSdkStatus::SUCCESS);
    EXPECT_TRUE(m->analyticsApp());
    // The attribution SDK connected once the system manager was up.
    EXPECT_EQ(Attribution().connectCount(), 1);
}

TEST_F(AnalyticsManagerTest, StartUpContinuesAStoredRecord) {
    const int64_t now = game::SystemManager::GetUnixTime(game::SystemManager::Now());
    struct Case {
        int64_t age;
        bool firstDay;
        int32_t oldMin;
    } cases[] = {{3600, true, 5}, {2 * 86400, false, 0}, {-600, false, 0},
                 // A clock set back far: a first opening in the far future is kept, not the first day.
                 {now - std::numeric_limits<int64_t>::max(), false, 0}};
    // The stored 5 minutes carry on only within the first day: an hour-old record resumes at 5,
    // while a two-day-old one and one from 600 seconds ahead start at 0. In the last case now -
    // age works out to the largest 64-bit value without overflowing on the way.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        eng::Engine::ResetAll();
        // The record has to be saved before the managers exist, because the start-up loads it. Its
        // play count of 3 becomes 4 through this start.
        platform::SaveData::Save(AnalyticsManager::kSaveKey, AnalyticsSaveData{now - c.age, 5, 3});
        MakeSystem();
        AnalyticsManager* m = MakeAnalytics();
        ASSERT_TRUE(Until([] { return AnalyticsManager::isAnalyticsInit(); }));
        EXPECT_EQ(m->analyticsSaveData()->playCount, 4);
        EXPECT_EQ(m->isFirstDay(), c.firstDay);
        EXPECT_EQ(m->oldMin(), c.oldMin);
        EXPECT_FLOAT_EQ(m->usageTime(), eng::Time::time());
    }
}

TEST_F(AnalyticsManagerTest, ACorruptRecordIsKeptAsideAndPlayStartsAfresh) {
    // The text is valid JSON, but playMin is a string where a number belongs, so the record as a
    // whole is refused. The play count of 1 below shows that the stored 2 was not used.
    WriteFile(dataDir / "save" / "AnalyticsSaveData.json", R"({"firstOpenTime": 1, "playMin": "five", "playCount": 2})");
    MakeSystem();
    AnalyticsManager* m = MakeAnalytics();
    ASSERT_TRUE(Until([] { return AnalyticsManager::isAnalyticsInit(); }));
    EXPECT_EQ(m->analyticsSaveData()->playCount, 1);
    EXPECT_TRUE(std::filesystem::exists(dataDir / "save" / "AnalyticsSaveData.json.corrupt"));
}

// Values no play can have written (a hand edit, a damaged disk) are a corrupt record too; the
// start-up must not do arithmetic with them (a lowest 64-bit first opening overflowed its age).
TEST_F(AnalyticsManagerTest, ImpossibleValuesAreACorruptRecordKeptAside) {
    struct Case {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"firstOpenTime": -9223372036854775808, "playMin": 0, "playCount": 3})", "firstOpenTime"},
        {R"({"firstOpenTime": -1, "playMin": 0, "playCount": 3})", "firstOpenTime"},
        {R"({"firstOpenTime": 1, "playMin": -1, "playCount": 3})", "playMin"},
        {R"({"firstOpenTime": 1, "playMin": -2147483648, "playCount": 3})", "playMin"},
        {R"({"firstOpenTime": 1, "playMin": 0, "playCount": -5})", "playCount"},
    };
    const auto file = dataDir / "save" / "AnalyticsSaveData.json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        eng::Engine::ResetAll();
        // The copy kept aside by the previous case lies in this folder and has to go, so that the
        // one read below can only come from this case.
        std::filesystem::remove_all(dataDir / "save");
        WriteFile(file, c.text);
        const int64_t before = game::SystemManager::GetUnixTime(game::SystemManager::Now());
        MakeSystem();
        AnalyticsManager* m = MakeAnalytics();
        ASSERT_TRUE(Until([] { return AnalyticsManager::isAnalyticsInit(); }));
        // The copy must match the original text to the letter, so nothing of the player's data is
        // lost or rewritten.
        EXPECT_EQ(ReadFile(dataDir / "save" / "AnalyticsSaveData.json.corrupt"), c.text);
        // The error has to name the offending field in quotes, which tells a refusal for the right
        // reason from one for another.
        EXPECT_TRUE(eng::logging::CapturedContains(std::string("\"") + c.field + "\"", eng::LogLevel::Error));
        // Play starts afresh on its first day.
        EXPECT_EQ(m->analyticsSaveData()->playCount, 1);
        EXPECT_GE(m->analyticsSaveData()->firstOpenTime, before);
        EXPECT_TRUE(m->isFirstDay());
        EXPECT_EQ(m->oldMin(), 0);
    }
}

TEST_F(AnalyticsManagerTest, FailedDependencyCheckKeepsTheFlagDown) {
    settings.analyticsAvailable = false;
    UseSettings();
    MakeSystem();
    AnalyticsManager* m = MakeAnalytics();
    EXPECT_TRUE(Until([m] { return m->analyticsStatus() == game::AnalyticsSdkStatus::FAILED; }));
    // The failed status is final for the flag: a few more frames give the start-up the chance to
    // go on, and it must not.
    Frames(5);
    EXPECT_FALSE(AnalyticsManager::isAnalyticsInit());
}

TEST_F(AnalyticsManagerTest, PauseAndQuitStoreTheRecord) {
    AnalyticsManager* m = Usage(0, 0);
    Seconds(60);
    eng::World::Get().BroadcastApplicationPause(true);
    EXPECT_EQ(platform::SaveData::Load<AnalyticsSaveData>(AnalyticsManager::kSaveKey)->playMin, 1);
    // Minutes add up across the pause: 60 + 120 = 180 seconds, so the quit stores 3 over the 1
    // stored by the pause.
    Seconds(120);
    eng::World::Get().BroadcastApplicationQuit();
    EXPECT_EQ(platform::SaveData::Load<AnalyticsSaveData>(AnalyticsManager::kSaveKey)->playMin, 3);
    (void)m;
}

TEST_F(AnalyticsManagerTest, AManagerLeavingWithItsSceneStoresTheRecord) {
    // A reload destroys the manager without a pause or quit; the next one must not read an older
    // record and report the same minutes again.
    AnalyticsManager* m = Usage(0, 0);
    Seconds(60);
    // The record is loaded straight after this call with no frame in between, so the manager has
    // to store it while it is being destroyed.
    eng::Destroy(m->gameObject());
    auto stored = platform::SaveData::Load<AnalyticsSaveData>(AnalyticsManager::kSaveKey);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->playMin, 1);
}

TEST_F(AnalyticsManagerTest, PauseWithoutARecordStoresNothingAndResumeStillReconnects) {
    MakeSystem();
    AnalyticsManager* m = MakeAnalytics();
    ASSERT_TRUE(Until([] { return game::SystemManager::isInit(); }));
    Frames(1);
    // This takes away the record the start-up made, so the pause below has nothing to store and
    // must not create a file.
    m->SetUsageState(std::nullopt, false, 0, 0, true);
    eng::World::Get().BroadcastApplicationPause(true);
    EXPECT_FALSE(platform::SaveData::Exists(AnalyticsManager::kSaveKey));
    // The start-up may have connected already, so the resume is measured as a difference of one.
    int before = Attribution().connectCount();
    eng::World::Get().BroadcastApplicationPause(false);
    EXPECT_EQ(Attribution().connectCount(), before + 1);
}

TEST_F(AnalyticsManagerTest, ResumesReconnectButRevenueIsForwardedOnce) {
    MakeSystem();
    MakeAnalytics();
    ASSERT_TRUE(Until([] { return Attribution().connectCount() == 1; }));
    eng::World::Get().BroadcastApplicationPause(false);
    eng::World::Get().BroadcastApplicationPause(false);
    // One connection at start-up and one for each of the two resumes make 3.
    EXPECT_EQ(Attribution().connectCount(), 3);
    platform::AdMediation::OnImpressionRevenue()(platform::AdInfo{"inter", "INTER", "Net", "", 0.5});
    // The revenue listener must be registered once, not with each connection; otherwise this
    // single payment would be forwarded 3 times and counted too high.
    EXPECT_EQ(Attribution().forwardedRevenueCount(), 1);
    EXPECT_EQ(Count("attribution_ad_revenue"), 1);
    // The key never reaches the events file.
    EXPECT_EQ(ReadFile(dataDir / "analytics" / "events.jsonl").find("test-secret-key-77"), std::string::npos);
}

}  // namespace
