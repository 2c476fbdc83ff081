/*
 * Checks the start-up of the system manager, its control of the time scale and its static helpers.
 * Making the manager sets the frame and touch settings; its first frame sends an update request,
 * and whatever the answer is, isInit() must turn true in the end. The tests choose that answer
 * through the fixture's settings, which have to be handed over with UseSettings() before
 * MakeSystem(). Other tests call the statics with no manager present and compare its execution
 * order with that of the advertising and analytics managers.
 */
#include "core/SystemManager.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "platform/InAppUpdate.h"
#include "support/ServicesFixture.h"

namespace {

using game::SystemManager;

class SystemManagerTest : public test::ServicesFixture {};

TEST_F(SystemManagerTest, CreationFixesTheFrameSettings) {
    // Both settings start at the opposite of what is expected, so the checks prove that creating
    // the manager changed them.
    eng::Time::SetVSyncCount(1);
    eng::Input::SetMultiTouchEnabled(true);
    MakeSystem();
    EXPECT_EQ(eng::Time::vSyncCount(), 0);
    EXPECT_EQ(eng::Time::targetFrameRate(), 60);
    EXPECT_FALSE(eng::Input::multiTouchEnabled());
    EXPECT_FALSE(SystemManager::isInit());
}

// The expected frames follow from the two delays at 60 frames a second: the 0.1 s check takes 6
// frames, and the 1 s flow adds 60, giving 66. The flow runs only when an update is available.
TEST_F(SystemManagerTest, EveryUpdateCheckOutcomeEndsInitialised) {
    struct Case {
        const char* result;
        int flows;
        int framesToInit;  // after the first frame
    } cases[] = {
        {"failed", 0, 6},       // the failure reported after 0.1 s
        {"none", 0, 6},         // no update available
        {"unknown", 0, 6},      // availability undetermined
        {"available", 1, 66},   // the flow runs 1 s more
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // Starts each case afresh: the request count is expected to be exactly 1 every time, and
        // isInit() must be false again.
        eng::Engine::ResetAll();
        settings.update.result = c.result;
        settings.update.checkSeconds = 0.1;
        settings.update.flowSeconds = 1.0;
        UseSettings();
        MakeSystem();
        Frames(1);  // Start: the request goes out
        // Stops one frame short, so the pair of checks below fixes the exact frame on which
        // initialisation ends.
        Frames(c.framesToInit - 1);
        EXPECT_FALSE(SystemManager::isInit());
        Frames(1);
        EXPECT_TRUE(SystemManager::isInit());
        EXPECT_EQ(platform::AppUpdateManager::requestCount(), 1);
        EXPECT_EQ(platform::AppUpdateManager::flowCount(), c.flows);
    }
}

TEST_F(SystemManagerTest, AFailedUpdateFlowStillEndsInitialised) {
    settings.update.result = "available";
    settings.update.flowFails = true;
    UseSettings();
    MakeSystem();
    // Bounded at 200 frames, so a flow that never reports back fails the test instead of hanging
    // it.
    EXPECT_TRUE(Until([] { return SystemManager::isInit(); }, 200));
}

TEST_F(SystemManagerTest, ResumeRestoresTheBaseTimeScale) {
    MakeSystem();
    // With false the base scale is only stored and the running scale stays at 1. Resuming then
    // applies the stored 0.5, not the value from before the pause. Without the second argument the
    // new base takes effect at once.
    SystemManager::SetBaseTime(0.5f, false);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    SystemManager::GamePouse();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.0f);
    SystemManager::GameResume();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.5f);
    SystemManager::SetBaseTime(0.25f);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.25f);
}

TEST_F(SystemManagerTest, WithoutAManagerTheStaticsReadAsNotReady) {
    EXPECT_FALSE(SystemManager::isInit());
    EXPECT_EQ(SystemManager::sdkSetting().adUnitIdBanner(), "");
    // Nothing is stored without a manager: had the 0.5 been kept, the resume below would set it,
    // but the scale stays at 1.
    SystemManager::SetBaseTime(0.5f);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    SystemManager::GamePouse();
    SystemManager::GameResume();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_EQ(SystemManager::GetPointerWorldPos(), eng::Vec3{});
}

TEST_F(SystemManagerTest, UnixTimeConversions) {
    using namespace std::chrono;
    const SystemManager::DateTime epoch{sys_days{year{1970} / 1 / 1}};
    EXPECT_EQ(SystemManager::GetUnixTime(epoch + seconds(1)), 1);
    EXPECT_EQ(SystemManager::GetDateTime(86400), SystemManager::DateTime{sys_days{year{1970} / 1 / 2}});
    // Whole seconds, truncated toward zero on both sides of the epoch.
    EXPECT_EQ(SystemManager::GetUnixTime(epoch + milliseconds(1999)), 1);
    // Truncation gives -1 for -1.999 s, where rounding down would give -2.
    EXPECT_EQ(SystemManager::GetUnixTime(epoch - milliseconds(1999)), -1);
    EXPECT_EQ(SystemManager::GetUnixTime(SystemManager::GetDateTime(1700000000)), 1700000000);
}

TEST_F(SystemManagerTest, CrashTestThrows) {
    try {
        SystemManager::CrashTest();
        // Reached only if CrashTest() returns normally, so a missing exception fails the test.
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Crash Test");
    }
}

// A lower execution order runs earlier, so -60 puts the system manager ahead of the two at -50,
// whatever the order of creation.
TEST_F(SystemManagerTest, RunsBeforeTheAdvertisingAndAnalyticsManagers) {
    // Created last, started first.
    auto* ads = MakeAds();
    auto* sm = MakeSystem();
    EXPECT_LT(sm->ExecutionOrder(), ads->ExecutionOrder());
    EXPECT_EQ(sm->ExecutionOrder(), -60);
    EXPECT_EQ(ads->ExecutionOrder(), -50);
    EXPECT_EQ(MakeAnalytics()->ExecutionOrder(), -50);
}

}  // namespace
