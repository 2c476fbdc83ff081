/*
 * Checks when the game halts for being in the background and what its components are told. One
 * test feeds window events straight to the tracker that decides; the others give the engine a
 * backend whose answers are plain flags, so no window is needed. While that backend reports itself
 * suspended, a step of the loop spends a wait in place of a frame, and the clock and frame count
 * stand still. A recorder component keeps the notices in the order they arrive.
 */
#include <gtest/gtest.h>

#include "engine/backend/Engine.h"
#include "engine/backend/FocusTracker.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

using Ev = eng::FocusTracker::Event;

// Leaving for the background needs an earlier focus. In the last row the window is restored, but
// the focus it lost has not come back, so it stays suspended; in the row before, focus was never
// reported lost, and restoring is enough.
TEST(FocusTrackerTest, OnlyAWindowThatHadFocusGoesToTheBackground) {
    struct Case {
        const char* what;
        std::vector<Ev> events;
        bool suspended;
    } cases[] = {
        {"never focused, then minimised", {Ev::Minimised}, false},
        {"never focused, lost", {Ev::FocusLost}, false},
        {"focused", {Ev::FocusGained}, false},
        {"focused then lost", {Ev::FocusGained, Ev::FocusLost}, true},
        {"focused then minimised", {Ev::FocusGained, Ev::Minimised}, true},
        {"lost then regained", {Ev::FocusGained, Ev::FocusLost, Ev::FocusGained}, false},
        {"minimised then restored", {Ev::FocusGained, Ev::Minimised, Ev::Restored}, false},
        {"restored but still without focus", {Ev::FocusGained, Ev::FocusLost, Ev::Minimised, Ev::Restored}, true},
    };
    for (const Case& c : cases) {
        // Each row needs a fresh tracker: a focus remembered from an earlier row would spoil the
        // rows that begin without one.
        eng::FocusTracker t;
        for (Ev e : c.events) t.Feed(e);
        EXPECT_EQ(t.suspended(), c.suspended) << c.what;
    }
}

// A headless backend that can be sent to the background.
class BackgroundBackend : public eng::HeadlessBackend {
public:
    bool suspended() const override { return away; }
    // Returns at once instead of blocking, so a test can go through the background step by step
    // and count the waits. False tells the loop to end.
    bool WaitWhileSuspended() override {
        ++waits;
        return !quit;
    }
    bool away = false;
    bool quit = false;
    int waits = 0;
};

struct PauseRecorder : eng::Component {
    std::vector<std::string> notices;
    void OnApplicationPause(bool paused) override { notices.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { notices.push_back("quit"); }
};

class BackgroundTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto b = std::make_unique<BackgroundBackend>();
        // The engine takes ownership in the next line; this plain pointer stays usable as long as
        // the engine keeps this backend.
        backend = b.get();
        eng::Engine::SetBackend(std::move(b));
        recorder = eng::GameObject::Create("Recorder")->AddComponent<PauseRecorder>();
    }
    BackgroundBackend* backend = nullptr;
    PauseRecorder* recorder = nullptr;
};

TEST_F(BackgroundTest, PlayStopsInTheBackgroundAndResumesWhereItStood) {
    Frames(10);
    const float time = eng::Time::time();
    backend->away = true;
    Frames(30);
    EXPECT_EQ(eng::Time::frameCount(), 10u);
    EXPECT_FLOAT_EQ(eng::Time::time(), time);
    EXPECT_TRUE(eng::Engine::applicationPaused());
    EXPECT_EQ(backend->waits, 30);
    backend->away = false;
    Frames(1);
    // The 30 steps spent away are not made up: the count goes from 10 to 11 and the time grows by
    // a single 1/60.
    EXPECT_EQ(eng::Time::frameCount(), 11u);
    EXPECT_NEAR(eng::Time::time(), time + 1.0f / 60, 1e-5);
    EXPECT_EQ(recorder->notices, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(BackgroundTest, RunCountsOnlyTheFramesThatRan) {
    backend->away = true;
    int steps = 0;
    // Back in front after five waits.
    uint64_t ran = eng::Engine::Run(20, [&] {
        // The callback runs before every turn, waits included. Turns 1 to 5 find the backend away
        // and wait; turn 6 brings it back and runs the first frame. The limit of 20 counts frames,
        // so there are 25 turns in all.
        if (++steps == 6) backend->away = false;
        return true;
    });
    EXPECT_EQ(ran, 20u);
    EXPECT_EQ(eng::Time::frameCount(), 20u);
    EXPECT_EQ(backend->waits, 5);
}

TEST_F(BackgroundTest, QuittingWhileInTheBackgroundEndsTheLoop) {
    backend->away = true;
    backend->quit = true;
    EXPECT_FALSE(eng::Engine::Step());
    EXPECT_TRUE(eng::Engine::quitRequested());
    // The second call must add nothing: the list below holds a single quit, with no resume between
    // pause and quit.
    eng::Engine::NotifyQuit();
    eng::Engine::NotifyQuit();
    EXPECT_EQ(recorder->notices, (std::vector<std::string>{"pause", "quit"}));
}

TEST_F(BackgroundTest, ARunThatPlaysInTheBackgroundKeepsGoing) {
    eng::Engine::SetRunInBackground(true);
    backend->away = true;
    Frames(10);
    EXPECT_EQ(eng::Time::frameCount(), 10u);
    EXPECT_TRUE(recorder->notices.empty());
    EXPECT_FALSE(eng::Engine::applicationPaused());
}

}  // namespace
