/*
 * Tests when coroutines started on a component run, wait, resume and stop. Stepper's routines note
 * the frame number at each step, so the number of marks shows how far a routine got and their
 * differences show how long it waited. The fixture first runs one frame, and each test then starts
 * routines and advances frames by hand. The expected waits rest on 60 frames to a second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

namespace {

// Records the frame number at each step of a routine.
class Stepper : public eng::Component {
public:
    std::vector<uint64_t> marks;
    eng::RoutineHandle handle;
    void Mark() { marks.push_back(eng::Time::frameCount()); }
    // Two waits between three marks: a full run takes the starting pass plus two more frames.
    eng::Routine Frames3() {
        Mark();
        co_await eng::NextFrame();
        Mark();
        co_await eng::NextFrame();
        Mark();
    }
    eng::Routine Scaled(float s) {
        Mark();
        co_await eng::WaitForSeconds(s);
        Mark();
    }
    eng::Routine Real(float s) {
        Mark();
        co_await eng::WaitForSecondsRealtime(s);
        Mark();
    }
    bool flag = false;
    eng::Routine Until() {
        Mark();
        // The condition reads the flag through this component, so the wait relies on the component
        // staying alive.
        co_await eng::WaitUntil([this] { return flag; });
        Mark();
    }
};

class RoutineTest : public test::EngineFixture {
protected:
    Stepper* s = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        s = eng::GameObject::Create("s")->AddComponent<Stepper>();
        // Routines started by the test body therefore make their first mark at frame 1.
        Frames(1);  // frame 1: started
    }
};

TEST_F(RoutineTest, FirstPassRunsSynchronously) {
    s->handle = s->StartCoroutine(s->Frames3());
    // The mark is there before any further frame, since StartCoroutine runs the body up to its
    // first wait.
    EXPECT_EQ(s->marks, (std::vector<uint64_t>{1}));
    Frames(2);
    EXPECT_EQ(s->marks, (std::vector<uint64_t>{1, 2, 3}));
    EXPECT_FALSE(s->handle.IsRunning());
}

struct ScaledCase {
    float seconds;
    // At least 1, because even a zero or negative wait gives up the rest of the current frame.
    int framesUntilResume;
};

class ScaledWaitTest : public RoutineTest, public ::testing::WithParamInterface<ScaledCase> {};

TEST_P(ScaledWaitTest, ResumesOnTheFirstFrameWhenTheTimeHasPassed) {
    auto c = GetParam();
    s->StartCoroutine(s->Scaled(c.seconds));
    // Stops one frame short to show the wait isn't over early. For 0.5 seconds that is 29 frames
    // with one mark, and the 30th adds the second. For a count of 1 no frame runs here.
    Frames(c.framesUntilResume - 1);
    EXPECT_EQ(s->marks.size(), 1u);
    Frames(1);
    ASSERT_EQ(s->marks.size(), 2u);
    EXPECT_EQ(s->marks[1] - s->marks[0], static_cast<uint64_t>(c.framesUntilResume));
}

// 0.2 seconds is 12 frames at 60 a second. 0.01 seconds is 0.6 of a frame and still takes a whole
// one, like 0 and -2.
INSTANTIATE_TEST_SUITE_P(Waits, ScaledWaitTest,
                         ::testing::Values(ScaledCase{0.5f, 30}, ScaledCase{1.0f, 60}, ScaledCase{0.0f, 1},
                                           ScaledCase{-2.0f, 1}, ScaledCase{0.01f, 1}, ScaledCase{0.2f, 12}));

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZeroWhileUpdateRuns) {
    struct Ticker : eng::Component {
        int n = 0;
        void Update() override { ++n; }
    };
    auto* t = eng::GameObject::Create("t")->AddComponent<Ticker>();
    s->StartCoroutine(s->Scaled(0.1f));
    eng::Time::SetTimeScale(0);
    Frames(100);
    EXPECT_EQ(s->marks.size(), 1u);
    EXPECT_EQ(t->n, 100);
    eng::Time::SetTimeScale(1);
    // 0.1 seconds is 6 frames. All 6 are still needed, so the 100 frames at scale zero counted for
    // nothing.
    Frames(6);
    EXPECT_EQ(s->marks.size(), 2u);
}

TEST_F(RoutineTest, RealtimeWaitsRunWhilePaused) {
    eng::Time::SetTimeScale(0);
    s->StartCoroutine(s->Real(0.5f));
    Frames(30);
    EXPECT_EQ(s->marks.size(), 2u);
}

TEST_F(RoutineTest, InfiniteWaitNeverResumes) {
    s->StartCoroutine(s->Scaled(std::numeric_limits<float>::infinity()));
    Frames(600);
    EXPECT_EQ(s->marks.size(), 1u);
}

TEST_F(RoutineTest, UntilIsTestedAtOnceFirst) {
    s->flag = true;
    s->StartCoroutine(s->Until());
    // A condition that already holds doesn't cost a frame: both marks are made inside
    // StartCoroutine.
    EXPECT_EQ(s->marks.size(), 2u);
    s->flag = false;
    s->marks.clear();
    s->StartCoroutine(s->Until());
    Frames(5);
    EXPECT_EQ(s->marks.size(), 1u);
    s->flag = true;
    // Setting the flag doesn't resume the routine by itself; the condition is tested again when a
    // frame runs.
    Frames(1);
    EXPECT_EQ(s->marks.size(), 2u);
}

TEST_F(RoutineTest, StopByHandleAndStoppingAgainIsHarmless) {
    s->handle = s->StartCoroutine(s->Frames3());
    s->StopCoroutine(s->handle);
    s->StopCoroutine(s->handle);
    eng::RoutineHandle empty;
    // A handle that never held a routine is accepted too.
    s->StopCoroutine(empty);
    Frames(5);
    EXPECT_EQ(s->marks.size(), 1u);
    EXPECT_FALSE(s->handle.IsRunning());
}

TEST_F(RoutineTest, DestroyAndDeactivateStopRoutinesButDisablingTheComponentDoesNot) {
    s->StartCoroutine(s->Frames3());
    s->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(s->marks.size(), 3u);

    s->marks.clear();
    s->SetEnabled(true);
    s->StartCoroutine(s->Frames3());
    s->gameObject()->SetActive(false);
    s->gameObject()->SetActive(true);
    Frames(3);
    // The one mark is from the synchronous start. Deactivating ended the routine, and activating
    // again doesn't bring it back.
    EXPECT_EQ(s->marks.size(), 1u);

    s->marks.clear();
    s->StartCoroutine(s->Frames3());
    eng::Destroy(s->gameObject());
    Frames(3);
    // Asks the world, since the component behind s has been freed by now.
    EXPECT_EQ(eng::World::Get().runningRoutineCount(), 0u);
}

TEST_F(RoutineTest, ARoutineCanStopItselfAndDestroyItsOwner) {
    struct Self : eng::Component {
        eng::RoutineHandle h;
        int after = 0;
        eng::Routine Run() {
            co_await eng::NextFrame();
            eng::Destroy(gameObject());
            ++after;  // the frame runs on to its next wait, as usual engines do
            co_await eng::NextFrame();
            ++after;
        }
    };
    auto* c = eng::GameObject::Create("self")->AddComponent<Self>();
    c->h = c->StartCoroutine(c->Run());
    Frames(3);
    // The owner is gone after these frames, so its own counter can't be read here.
    EXPECT_EQ(eng::World::Get().runningRoutineCount(), 0u);
}

TEST_F(RoutineTest, ExceptionInARoutineIsLoggedWithTheObjectName) {
    struct Bad : eng::Component {
        eng::Routine Run() {
            // Waiting first makes the exception arise while a frame resumes the routine, not
            // inside StartCoroutine.
            co_await eng::NextFrame();
            throw std::runtime_error("routine broke");
        }
    };
    auto* go = eng::GameObject::Create("Broken");
    auto* b = go->AddComponent<Bad>();
    b->StartCoroutine(b->Run());
    Frames(2);
    EXPECT_TRUE(eng::logging::CapturedContains("Broken", eng::LogLevel::Error));
    EXPECT_TRUE(eng::logging::CapturedContains("routine broke", eng::LogLevel::Error));
}

}  // namespace
