// The start screen: nothing begins without the scene's zoom-out signal; after it the camera zooms
// out and the music starts at once, the screen hides one second later, and play begins one more
// second later in the stated order.
#include <gtest/gtest.h>

#include <cmath>

#include "Event/PauseButtonControl.h"
#include "engine/backend/Engine.h"
#include "engine/backend/HeadlessBackend.h"
#include "EventTestSupport.h"
#include "engine/render/Animator.h"

namespace {

using test::EventSceneFixture;

class GameStartEventControlTest : public EventSceneFixture {
protected:
    void SetUp() override {
        EventSceneFixture::SetUp();
        BuildScene();
    }
    bool ScreenShown() const { return screens.gamestart->canvas->activeSelf(); }
    bool PlayerUIShown() const { return screens.playerUI->activeSelf(); }
    bool TimerShown() const { return screens.bossTimer->gameObject()->activeSelf(); }
    bool PauseShown() const { return screens.pauseButton->gameObject()->activeSelf(); }
};

TEST_F(GameStartEventControlTest, WithoutTheSignalTheRunNeverBegins) {
    Seconds(10);
    EXPECT_TRUE(ScreenShown());
    EXPECT_FALSE(PlayerUIShown());
    EXPECT_FALSE(TimerShown());
    EXPECT_FALSE(screens.bossTimer->isRun);
    EXPECT_FALSE(KeyboardOpen());
    EXPECT_FALSE(PauseShown());
    EXPECT_FALSE(screens.gamestart->PlayStarted());
    EXPECT_EQ(gm->startTime, 0.0f);
}

TEST_F(GameStartEventControlTest, ASignalBeforeTheFirstFrameIsLost) {
    eng::Engine::ResetAll();
    eng::Engine::SetBackend(std::make_unique<eng::HeadlessBackend>(1.0 / 60.0));
    test::RegisterTestWeapons();
    {
        eng::BuildScope scope;
        eng::GameObject::Create("Keyboard")->AddComponent<game::PlayerKeyTypeControl>();
        eng::GameObject* managerObject = eng::GameObject::Create("GameManager");
        screens = game::BuildEventScreens(managerObject, {});
        gm = managerObject->AddComponent<game::GameManager>();
        gm->bossTimer = screens.bossTimer;
        screens.gamestart->StartZoomout();  // given while the scene is still being built
    }
    Seconds(5);
    EXPECT_FALSE(screens.gamestart->zoomoutFlag);
    EXPECT_FALSE(screens.gamestart->PlayStarted());
    EXPECT_TRUE(ScreenShown());
}

TEST_F(GameStartEventControlTest, TheSignalZoomsOutHidesTheScreenAndStartsPlayTwoSecondsLater) {
    auto* camera = eng::GameObject::Create("Camera")->AddComponent<eng::Animator>();
    camera->AddState("Intro");
    camera->AddState("ZoomedOut");
    camera->AddTriggerTransition("", "ZoomedOut", "Out");
    screens.gamestart->cameraAnimamator = camera;
    Frames(3);

    screens.gamestart->StartZoomout();
    const float signalled = eng::Time::time();
    Frames(1);  // the routine sees the signal in this frame
    EXPECT_TRUE(camera->IsInState("ZoomedOut"));
    EXPECT_TRUE(ScreenShown());
    EXPECT_FALSE(PlayerUIShown());

    // One second: the screen hides; the run has not begun.
    Frames(59);
    EXPECT_TRUE(ScreenShown());
    Frames(1);
    EXPECT_FALSE(ScreenShown());
    EXPECT_FALSE(PlayerUIShown());
    EXPECT_FALSE(TimerShown());
    EXPECT_FALSE(KeyboardOpen());

    // Two seconds: the player's display, the timer, the countdown, the keyboard and the pause button.
    Frames(59);
    EXPECT_FALSE(screens.gamestart->PlayStarted());
    EXPECT_FALSE(PlayerUIShown());
    Frames(1);
    EXPECT_TRUE(screens.gamestart->PlayStarted());
    EXPECT_FALSE(ScreenShown());
    EXPECT_TRUE(PlayerUIShown());
    EXPECT_TRUE(TimerShown());
    EXPECT_TRUE(screens.bossTimer->isRun);
    EXPECT_FLOAT_EQ(screens.bossTimer->setTime, 5.0f);
    EXPECT_TRUE(KeyboardOpen());
    EXPECT_TRUE(PauseShown());
    EXPECT_NEAR(gm->startTime, signalled + 1.0f / 60.0f + 2.0f, 1e-4);
}

TEST_F(GameStartEventControlTest, TheOpeningWaitsInScaledTime) {
    screens.gamestart->StartZoomout();
    eng::Time::SetTimeScale(0.5f);
    Seconds(3.9);
    EXPECT_FALSE(screens.gamestart->PlayStarted());
    Seconds(0.2);
    EXPECT_TRUE(screens.gamestart->PlayStarted());
}

TEST_F(GameStartEventControlTest, TheCountdownRunsFromTheGameLength) {
    StartPlay();
    ASSERT_TRUE(screens.gamestart->PlayStarted());
    // The run's timer counts down from the game's length in minutes.
    EXPECT_NEAR(screens.bossTimer->setTime_ms, 5 * 60.0f - 0.1f, 0.2f);
    EXPECT_TRUE(screens.playerUI->activeInHierarchy());
}

}  // namespace
