// The run timer: its display, time over once strictly below zero, standing still at time scale 0.
// Frames of 1/64 s keep every remaining time exact, so "exactly zero" can be reached.
#include <gtest/gtest.h>

#include "core/RemainTimer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

using game::RemainTimer;

// Puts the timer on the same object as its text, which the timer finds by itself, and counts how
// often time over is reported.
class RemainTimerTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Engine::SetBackend(std::make_unique<eng::HeadlessBackend>(1.0 / 64.0));
        eng::GameObject* obj = eng::GameObject::CreateWith<eng::RectTransform>("BossTimer");
        text = obj->AddComponent<eng::Text>();
        timer = obj->AddComponent<RemainTimer>();
        timer->OnTimeOverAction += [this] { ++timeOvers; };
    }
    // Runs the frames of `seconds` of 1/64 s frames.
    void Run(double seconds) { Frames(static_cast<int>(seconds * 64.0 + 0.5)); }

    eng::Text* text = nullptr;
    RemainTimer* timer = nullptr;
    int timeOvers = 0;
};

TEST_F(RemainTimerTest, FiveMinutesCountDownToTimeOverOnce) {
    timer->SetTimer(5);
    timer->StartTimer();
    Frames(1);
    // After one frame 300 - 1/64 = 299.98 s are left, and the display cuts off the fraction.
    EXPECT_EQ(text->text, "04:59");
    EXPECT_EQ(timer->timerText.Get(), text);
    // The remaining 19199 frames bring the count to exactly zero.
    Run(300 - 1.0 / 64);
    EXPECT_EQ(timer->setTime_ms, 0.0f);
    EXPECT_EQ(text->text, "00:00");
    EXPECT_EQ(timeOvers, 0);  // exactly zero is not yet over
    EXPECT_FALSE(timer->isTimeOver());
    Frames(1);
    EXPECT_EQ(timeOvers, 1);
    EXPECT_TRUE(timer->isTimeOver());
    EXPECT_FALSE(timer->isRun);
    EXPECT_EQ(timer->timer, 0.0f);
    // The raw count stays one frame below zero, while the display and timer->timer stop at 0.
    EXPECT_LT(timer->setTime_ms, 0.0f);
    EXPECT_EQ(text->text, "00:00");
    // A timer that is over no longer runs, so later frames cannot report it a second time.
    Run(5);
    EXPECT_EQ(timeOvers, 1);
}

TEST_F(RemainTimerTest, StandsStillAtTimeScaleZero) {
    timer->SetTimer(1);
    timer->StartTimer();
    Run(10.5);
    // 60 - 10.5 = 49.5 s left, shown without the half.
    EXPECT_EQ(text->text, "00:49");
    float left = timer->setTime_ms;
    eng::Time::SetTimeScale(0);
    // Longer than the time left, so a timer that ignored the time scale would run out here.
    Run(120);
    EXPECT_EQ(timer->setTime_ms, left);
    EXPECT_EQ(text->text, "00:49");
    EXPECT_EQ(timeOvers, 0);
    eng::Time::SetTimeScale(1);
    // Just more than the 49.5 s left, which shows that the count went on from where it stood.
    Run(50);
    EXPECT_EQ(timeOvers, 1);
}

TEST_F(RemainTimerTest, StopKeepsTheLastShownTimeAndNeverFires) {
    // Half a minute, so 20 s of running leave 10. The 30 s after the stop would take a running
    // timer past zero.
    timer->SetTimer(0.5f);
    timer->StartTimer();
    Run(20);
    EXPECT_EQ(text->text, "00:10");
    timer->StopTimer();
    Run(30);
    EXPECT_EQ(text->text, "00:10");
    EXPECT_EQ(timeOvers, 0);
    EXPECT_FALSE(timer->isTimeOver());
}

TEST_F(RemainTimerTest, ExtendAndResetChangeTheCount) {
    timer->SetTimer(1);
    // The timer is set but not started, so this frame takes nothing off the count.
    Frames(1);
    timer->TimeExtend(0.5f);
    // Both calls take minutes, while setTime_ms holds seconds: 60 + 30 = 90.
    EXPECT_EQ(timer->setTime_ms, 90.0f);
    timer->StartTimer();
    Run(10);
    timer->ResetTimer();
    EXPECT_FALSE(timer->isRun);
    EXPECT_EQ(timer->timer, 0.0f);
    // Back to the value given to SetTimer, without the extension and without the 10 s that ran.
    EXPECT_EQ(timer->setTime_ms, 60.0f);
}

TEST_F(RemainTimerTest, NotRunningLeavesTheDisplayAlone) {
    // A text the timer would never write, so even a single refresh would show.
    text->text = "--:--";
    timer->SetTimer(5);
    Run(2);
    EXPECT_EQ(text->text, "--:--");
    EXPECT_EQ(timer->setTime_ms, 300.0f);
}

TEST(RemainTimerFormatTest, ShowsMinutesWithinTheHourAndWholeSeconds) {
    struct Case {
        float seconds;
        const char* shown;
    };
    // The results fit rounding to milliseconds and then cutting to whole seconds: 59.9996 becomes
    // 60.000 and shows 01:00, while 0.999 stays below 1. Whole hours are dropped, so 3900 s, 65
    // minutes, show 05:00.
    const Case cases[] = {
        {0, "00:00"},        {0.999f, "00:00"},   {299.98f, "04:59"},   {59.9996f, "01:00"},
        {3599.4f, "59:59"},  {3900, "05:00"},     {65 * 60, "05:00"},  {600, "10:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(RemainTimer::FormatTime(c.seconds), c.shown) << c.seconds;
}

}  // namespace
