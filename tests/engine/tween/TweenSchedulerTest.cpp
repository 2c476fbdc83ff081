/*
 * Checks how tweens are stepped, delayed, looped, paused, killed and completed. Most tests drive a
 * Dial through a getter and a setter, advance the engine with Frames, where sixty frames make up
 * one second, and then look at the dial's value, its count of writes and the fixture's count of
 * completions. Tweens are controlled either through the handle that the creating call returns or
 * through the target they were created with. The frame counts are chosen to fall right on or just
 * before an end, so changing a duration means changing them too.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "support/EngineFixture.h"

namespace {

using eng::Ease;
using eng::LoopType;
using eng::TweenHandle;
using eng::Vec3;
namespace tween = eng::tween;

// A value a tween can drive, counting every write.
class Dial : public eng::Component {
public:
    float value = 0;
    int writes = 0;
    void Set(float v) {
        value = v;
        ++writes;
    }
};

class TweenSchedulerTest : public test::EngineFixture {
protected:
    eng::GameObject* go = nullptr;
    Dial* dial = nullptr;
    int completions = 0;

    void SetUp() override {
        EngineFixture::SetUp();
        go = eng::GameObject::Create("dial");
        dial = go->AddComponent<Dial>();
    }
    // A linear tween of the dial to `to`, counting completions.
    TweenHandle DialTo(float to, float duration, Dial* d = nullptr) {
        // The lambdas capture this local pointer and not the fixture's dial, so a tween can drive
        // another Dial. Completions of all dials go into the one counter.
        d = d ? d : dial;
        return tween::Float(d, [d] { return d->value; }, [d](float v) { d->Set(v); }, to, duration)
            .SetEase(Ease::Linear)
            .OnComplete([this] { ++completions; });
    }
};

// ---- timing ---------------------------------------------------------------------------------

TEST_F(TweenSchedulerTest, DefaultEasingIsOutQuad) {
    // No SetEase here, so the default curve applies: half way through, OutQuad gives 1 - 0.5 * 0.5
    // = 0.75.
    tween::Float(dial, [this] { return dial->value; }, [this](float v) { dial->Set(v); }, 1.0f, 1.0f);
    Frames(30);
    EXPECT_NEAR(dial->value, 0.75f, 1e-4f);
}

struct EndCase {
    float duration;
    int frames;  // frames of 1/60 s that make up the duration
};

// WithParamInterface adds the parameter to the existing fixture, so a TEST_P can use go and
// completions as the plain tests do.
class TweenEndTest : public TweenSchedulerTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TweenEndTest, MoveLandsExactlyOnItsEndInTheFrameItsTimeIsUp) {
    const Vec3 end{3.3f, -1.7f, 0.25f};
    auto* t = go->transform();
    t->SetPosition({0.1f, 0.2f, 0});
    TweenHandle h = tween::Move(t, end, GetParam().duration).OnComplete([this] { ++completions; });
    // One frame short of the duration the end must not be reached yet. For the case that lasts a
    // single frame this runs no frames at all.
    Frames(GetParam().frames - 1);
    EXPECT_NE(t->position(), end);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(h.IsActive());
    Frames(1);
    EXPECT_EQ(t->position(), end);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(h.IsActive());
    // More frames after the end must not run the completion a second time.
    Frames(5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tween::ActiveCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Durations, TweenEndTest,
                         ::testing::Values(EndCase{0.5f, 30}, EndCase{0.3f, 18}, EndCase{1.0f, 60},
                                           EndCase{3.0f, 180}, EndCase{1.0f / 60.0f, 1}));

TEST_F(TweenSchedulerTest, StartValueIsReadAtTheFirstUpdateNotAtCreation) {
    DialTo(10, 1);
    dial->value = 4;  // set after creation, before the first frame
    Frames(30);
    // The start is 4 and not 0, so half way the dial reads 4 + (10 - 4) / 2 = 7.
    EXPECT_NEAR(dial->value, 7.0f, 1e-4f);
}

// Starts a tween and a scaled wait of the same length from inside its per-frame step.
class Starter : public eng::Component {
public:
    Dial* dial = nullptr;
    bool go = false;
    uint64_t tweenDone = 0, waitDone = 0;
    void Update() override {
        if (!go) return;
        // Cleared at once so that later updates do not start a second tween and wait.
        go = false;
        tween::Float(dial, [this] { return dial->value; }, [this](float v) { dial->Set(v); }, 1.0f, 0.5f)
            .OnComplete([this] { tweenDone = eng::Time::frameCount(); });
        StartCoroutine(Wait());
    }
    eng::Routine Wait() {
        co_await eng::WaitForSeconds(0.5f);
        waitDone = eng::Time::frameCount();
    }
};

TEST_F(TweenSchedulerTest, TweenStartedInAFrameEndsWithAWaitOfTheSameLengthStartedThen) {
    auto* s = eng::GameObject::Create("starter")->AddComponent<Starter>();
    s->dial = dial;
    Frames(1);
    s->go = true;
    Frames(1);  // both begin in this frame's update; the tween takes no step in it
    EXPECT_EQ(dial->writes, 0);
    Frames(40);
    // Both counters start at 0, so without this check a tween and a wait that never finished would
    // compare as equal.
    ASSERT_NE(s->waitDone, 0u);
    EXPECT_EQ(s->tweenDone, s->waitDone);
}

TEST_F(TweenSchedulerTest, DelayHoldsTheStartAndTheStartValueIsReadWhenItEnds) {
    DialTo(10, 0.5f).SetDelay(0.5f);
    Frames(15);
    dial->value = 6;  // still waiting: the tween starts from here
    Frames(15);
    // Thirty frames use up the 0.5 s delay exactly. The tween then makes its first write, at zero
    // progress, which puts back the 6 it has just read. The assignment above bypasses Set and is
    // not counted.
    EXPECT_EQ(dial->writes, 1);
    EXPECT_FLOAT_EQ(dial->value, 6.0f);
    Frames(15);
    // Half of the 0.5 s tween from 6 to 10 has passed: 6 + 4 / 2 = 8.
    EXPECT_NEAR(dial->value, 8.0f, 1e-4f);
    Frames(15);
    EXPECT_EQ(dial->value, 10.0f);
    EXPECT_EQ(completions, 1);
}

// ---- loops ----------------------------------------------------------------------------------

struct LoopCase {
    const char* name;
    // -1 repeats without end, and 0 plays once.
    int loops;
    LoopType type;
    int frames;      // frames run (a loop of the 0 -> 10 tween is 60 frames)
    float value;     // the dial afterwards
    bool active;
    int completions;
};

// Frame 61 is one frame into the second loop: a restart stands at 10/60, while a yoyo has come
// back from 10 by that much. 630 frames are ten and a half loops, which leaves both endless types
// at 5. 660 frames are eleven loops, so the yoyo has just finished a forward leg and stands at 10.
const LoopCase kLoops[] = {
    {"RestartSecondLoopHalfWay", 2, LoopType::Restart, 90, 5, true, 0},
    {"RestartJumpsBackAtTheLoopEnd", 2, LoopType::Restart, 61, 10.0f / 60.0f, true, 0},
    {"RestartEndsAfterTheLastLoop", 2, LoopType::Restart, 120, 10, false, 1},
    {"YoyoBackLegHalfWay", 2, LoopType::Yoyo, 90, 5, true, 0},
    {"YoyoTurnsAtTheEnd", 2, LoopType::Yoyo, 61, 10.0f - 10.0f / 60.0f, true, 0},
    {"YoyoEvenLoopsEndAtTheStart", 2, LoopType::Yoyo, 120, 0, false, 1},
    {"YoyoOddLoopsEndAtTheEnd", 3, LoopType::Yoyo, 180, 10, false, 1},
    {"ZeroLoopsPlaysOnce", 0, LoopType::Restart, 60, 10, false, 1},
    {"EndlessRestartGoesOn", -1, LoopType::Restart, 630, 5, true, 0},
    {"EndlessYoyoGoesOn", -1, LoopType::Yoyo, 630, 5, true, 0},
    {"EndlessYoyoOnAnOddLegComesBack", -1, LoopType::Yoyo, 660, 10, true, 0},
};

class TweenLoopTest : public TweenSchedulerTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, LoopsRestartOrComeBackAndCompleteOnlyAfterTheLast) {
    const LoopCase& c = GetParam();
    TweenHandle h = DialTo(10, 1).SetLoops(c.loops, c.type);
    Frames(c.frames);
    EXPECT_NEAR(dial->value, c.value, 1e-3f);
    EXPECT_EQ(h.IsActive(), c.active);
    EXPECT_EQ(completions, c.completions);
}

INSTANTIATE_TEST_SUITE_P(Loops, TweenLoopTest, ::testing::ValuesIn(kLoops),
                         [](const ::testing::TestParamInfo<LoopCase>& i) { return std::string(i.param.name); });

TEST_F(TweenSchedulerTest, EndlessZeroLengthLoopRunsOncePerUpdate) {
    TweenHandle h = DialTo(1, 0).SetLoops(-1);
    Frames(3);
    // A zero-length loop uses up no time, so running loops until the frame's time is spent would
    // never finish. One loop per update keeps the endless case bounded.
    EXPECT_EQ(dial->writes, 3);
    EXPECT_EQ(dial->value, 1.0f);
    EXPECT_TRUE(h.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenSchedulerTest, ZeroLengthLoopsCompleteOneLoopPerUpdate) {
    // Three legs, one per update: forward to 1, back to 0, forward to 1.
    DialTo(1, 0).SetLoops(3, LoopType::Yoyo);
    Frames(2);
    EXPECT_EQ(dial->value, 0.0f);  // the second (backward) leg ended at the start
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_EQ(dial->value, 1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenSchedulerTest, ZeroLengthTweenCompletesAtItsFirstUpdate) {
    DialTo(5, 0);
    // Even with no length the completion waits for an update, which leaves the caller time to
    // chain OnComplete after the tween is created.
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_EQ(dial->value, 5.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenSchedulerTest, ZeroLengthScaledTweenWaitsWhileTimeStandsStill) {
    eng::Time::SetTimeScale(0);
    DialTo(5, 0).SetLoops(-1);
    // These frames carry no scaled time, so not even a tween that needs none may take a step.
    Frames(10);
    EXPECT_EQ(dial->value, 0.0f);
    EXPECT_EQ(completions, 0);
    eng::Time::SetTimeScale(1);
    Frames(1);
    EXPECT_EQ(dial->value, 5.0f);
}

TEST_F(TweenSchedulerTest, ShortLoopsInALongFrameKeepCounting) {
    // Four 1/240 s loops pass in each 1/60 s frame.
    DialTo(10, 1.0f / 240.0f).SetLoops(8);
    // The first frame holds loops 1 to 4 and the second loops 5 to 8, so the single completion
    // belongs to the second.
    Frames(1);
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(dial->value, 10.0f);
}

// ---- update kinds ---------------------------------------------------------------------------

struct ClockCase {
    const char* name;
    float timeScale;
    bool unscaled;
    int framesToEnd;  // -1: never within the test
};

// The 0.5 s tween takes 30 frames at full speed. At half speed a frame brings only 1/120 s of
// scaled time, so it takes 60, unless the tween runs unscaled.
const ClockCase kClocks[] = {
    {"ScaledAtFullSpeed", 1.0f, false, 30},
    {"ScaledAtHalfSpeed", 0.5f, false, 60},
    {"ScaledFreezesAtTimeScaleZero", 0.0f, false, -1},
    {"UnscaledRunsAtTimeScaleZero", 0.0f, true, 30},
    {"UnscaledIgnoresHalfSpeed", 0.5f, true, 30},
};

class TweenClockTest : public TweenSchedulerTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(TweenClockTest, ScaledTweensFollowTheTimeScaleAndUnscaledOnesRealTime) {
    const ClockCase& c = GetParam();
    eng::Time::SetTimeScale(c.timeScale);
    DialTo(1, 0.5f).SetUpdate(c.unscaled);
    // With no end expected, ten seconds of frames must leave the dial and the counter untouched.
    if (c.framesToEnd < 0) {
        Frames(600);
        EXPECT_EQ(dial->value, 0.0f);
        EXPECT_EQ(completions, 0);
        return;
    }
    Frames(c.framesToEnd - 1);
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(dial->value, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Clocks, TweenClockTest, ::testing::ValuesIn(kClocks),
                         [](const ::testing::TestParamInfo<ClockCase>& i) { return std::string(i.param.name); });

TEST_F(TweenSchedulerTest, ScaledTweenGoesOnWhereItStoodWhenPlayResumes) {
    DialTo(1, 1);
    Frames(15);
    eng::Time::SetTimeScale(0);
    Frames(100);
    // The fifteen frames before the stop give 15/60 = 0.25 and the hundred paused ones add
    // nothing, so 45 more complete the second.
    EXPECT_NEAR(dial->value, 0.25f, 1e-4f);
    eng::Time::SetTimeScale(1);
    Frames(45);
    EXPECT_EQ(completions, 1);
}

// ---- kill, pause, play ----------------------------------------------------------------------

TEST_F(TweenSchedulerTest, KillByHandleStopsWhereItIsWithoutCompleting) {
    TweenHandle h = DialTo(10, 1);
    Frames(30);
    h.Kill();
    // Read after the kill, so the comparison below shows that later frames write nothing more.
    float at = dial->value;
    Frames(60);
    EXPECT_EQ(dial->value, at);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenSchedulerTest, KillWithCompleteJumpsToTheEndAndCompletesOnce) {
    TweenHandle h = DialTo(10, 1).SetLoops(3, LoopType::Yoyo);
    Frames(10);
    h.Kill(true);
    EXPECT_EQ(dial->value, 10.0f);  // the end of the last (forward) loop
    EXPECT_EQ(completions, 1);
    // The handle's tween is already gone, so a second kill with completion must do nothing.
    h.Kill(true);
    Frames(60);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenSchedulerTest, KillByTargetReachesOnlyThatTargetsTweens) {
    auto* other = eng::GameObject::Create("other")->AddComponent<Dial>();
    DialTo(10, 1);
    DialTo(20, 2);
    TweenHandle kept = DialTo(10, 1, other);
    Frames(10);
    EXPECT_TRUE(tween::IsTweening(dial));
    // Kill returns how many tweens it ended: the two on dial, not the one on other.
    EXPECT_EQ(tween::Kill(dial), 2);
    EXPECT_FALSE(tween::IsTweening(dial));
    EXPECT_EQ(tween::Kill(dial), 0);
    float at = dial->value;
    // The other dial's tween has had ten frames, so these fifty bring it to the end of its second.
    Frames(50);
    EXPECT_EQ(dial->value, at);
    EXPECT_EQ(other->value, 10.0f);
    EXPECT_EQ(completions, 1);  // only the other dial's tween
}

TEST_F(TweenSchedulerTest, KillByTargetWithCompleteRunsEachCompletion) {
    DialTo(10, 1);
    // Both tweens end at 10, so the final value does not depend on which one is completed first.
    DialTo(10, 2);
    Frames(1);
    EXPECT_EQ(tween::Kill(dial, true), 2);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(dial->value, 10.0f);
}

TEST_F(TweenSchedulerTest, PauseAndPlayByTargetHoldAndResume) {
    TweenHandle h = DialTo(1, 1);
    Frames(30);
    EXPECT_EQ(tween::Pause(dial), 1);
    EXPECT_EQ(tween::Pause(dial), 0);  // already paused
    EXPECT_FALSE(h.IsPlaying());
    EXPECT_TRUE(h.IsActive());
    float at = dial->value;
    Frames(40);
    EXPECT_EQ(dial->value, at);
    EXPECT_EQ(tween::Play(dial), 1);
    // The pause came half way, so thirty frames are left and 29 of them must not complete the
    // tween.
    Frames(29);
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenSchedulerTest, PauseAndPlayByHandle) {
    TweenHandle h = DialTo(1, 0.5f);
    // Paused before its first update, the tween has written nothing and still has its full thirty
    // frames ahead.
    h.Pause();
    Frames(60);
    EXPECT_EQ(dial->writes, 0);
    h.Play();
    Frames(30);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenSchedulerTest, KillAllStopsEverything) {
    DialTo(1, 1);
    // A second target shows that KillAll is not bound to one component.
    DialTo(2, 1, eng::GameObject::Create("b")->AddComponent<Dial>());
    tween::KillAll();
    EXPECT_EQ(tween::ActiveCount(), 0);
    Frames(60);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenSchedulerTest, EmptyHandleIgnoresEverything) {
    TweenHandle h;
    // A call on an empty handle still returns a handle, so a chain written after a failed creating
    // call does no harm. Kill(true) must not run the callback offered here.
    h.SetEase(Ease::InQuad).SetLoops(-1).OnComplete([this] { ++completions; }).Kill(true);
    h.Pause();
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(static_cast<bool>(h));
    EXPECT_EQ(completions, 0);
}

// ---- lifetime and callbacks -----------------------------------------------------------------

TEST_F(TweenSchedulerTest, DestroyedTargetEndsTheTweenSilently) {
    TweenHandle h = DialTo(10, 1);
    Frames(10);
    eng::Destroy(go);
    // Checked with no frame in between: the handle is inactive as soon as Destroy returns.
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(tween::ActiveCount(), 0);
    Frames(60);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(eng::logging::CapturedContains("Exception", eng::LogLevel::Error));
}

TEST_F(TweenSchedulerTest, CompletionMayDestroyAnotherTweensTargetInTheSameUpdate) {
    auto* victim = eng::GameObject::Create("victim")->AddComponent<Dial>();
    // The Ref turns false once the component is destroyed, which the raw pointer cannot do, so the
    // setter below can count a late write instead of making it.
    eng::Ref<Dial> victimRef = victim;
    int writesAfterDeath = 0;
    // The killer ends first and is stepped first; the victim's tween comes later in the same update.
    tween::Float(dial, [this] { return dial->value; }, [this](float v) { dial->Set(v); }, 1, 0.5f)
        .OnComplete([victim] { eng::Destroy(victim->gameObject()); });
    tween::Float(victim, [victim] { return victim->value; },
                 [victimRef, &writesAfterDeath](float v) {
                     if (!victimRef) ++writesAfterDeath;
                     else victimRef->Set(v);
                 },
                 1, 1.0f)
        .OnComplete([this] { ++completions; });
    // Ninety frames go past both end times, 30 for the killer and 60 for the victim's tween, which
    // would have counted a completion had it lived.
    Frames(90);
    EXPECT_FALSE(victimRef);
    EXPECT_EQ(writesAfterDeath, 0);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenSchedulerTest, CompletionMayDestroyItsOwnTarget) {
    eng::Ref<eng::GameObject> ref = go;
    // The callback destroys the object whose tween is just being finished, so the scheduler must
    // not use that target once the callback returns.
    DialTo(1, 0.5f).OnComplete([this] { eng::Destroy(go); });
    tween::Scale(go->transform(), 2.0f, 1.0f);  // the same object's second tween dies with it
    Frames(30);
    EXPECT_FALSE(ref);
    EXPECT_EQ(tween::ActiveCount(), 0);
    // Nothing is checked after these frames; they only have to pass without touching the destroyed
    // object.
    Frames(60);
}

TEST_F(TweenSchedulerTest, CompletionMayStartTheNextTweenWhichStepsFromTheNextFrame) {
    TweenHandle second;
    DialTo(1, 0.5f).OnComplete([&] {
        // Created from inside the update that finishes the first tween. It reads its start on its
        // own first step, when the dial holds 1.
        second = DialTo(3, 0.5f);
    });
    Frames(30);
    ASSERT_TRUE(second.IsActive());
    int writes = dial->writes;
    EXPECT_EQ(dial->value, 1.0f);
    Frames(1);
    EXPECT_EQ(dial->writes, writes + 1);
    // One of thirty frames has passed, so the dial stands at 1 + (3 - 1) / 30.
    EXPECT_NEAR(dial->value, 1.0f + 2.0f / 30.0f, 1e-4f);
    Frames(29);
    EXPECT_EQ(dial->value, 3.0f);
    EXPECT_FALSE(second.IsActive());
}

TEST_F(TweenSchedulerTest, CompletionMayKillTweensOfItsOwnTarget) {
    TweenHandle longer = DialTo(5, 2);
    // Kills by target while one of that target's tweens is completing. Afterwards neither the
    // longer tween nor the finishing one may remain.
    DialTo(1, 0.5f).OnComplete([this] { tween::Kill(dial); });
    Frames(30);
    EXPECT_FALSE(longer.IsActive());
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(TweenSchedulerTest, FailingCompletionIsLoggedAndOtherTweensGoOn) {
    tween::Float(dial, [this] { return dial->value; }, [this](float v) { dial->Set(v); }, 1, 0.5f)
        .OnComplete([] { throw std::runtime_error("boom"); });
    TweenHandle other = DialTo(2, 1, eng::GameObject::Create("b")->AddComponent<Dial>());
    // The throw comes at frame 30, and the other tween must still be stepped up to its own end at
    // frame 60.
    Frames(60);
    EXPECT_TRUE(eng::logging::CapturedContains("Exception in tween: boom", eng::LogLevel::Error));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenSchedulerTest, WorldResetDropsEveryTween) {
    TweenHandle h = tween::Float(nullptr, [] { return 0.0f; }, [](float) {}, 1, 10).OnComplete([this] {
        ++completions;
    });
    eng::World::Get().Reset();
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(tween::ActiveCount(), 0);
    // The tween has no target whose death could end it, so only the reset can have stopped it. 700
    // frames go past the 600 it would have needed to complete.
    Frames(700);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenSchedulerTest, TweenWithoutTargetRunsUntilItEnds) {
    float v = 0;
    // Both lambdas refer to the local v and no target guards them, so v has to outlive the tween.
    // Here it does, as the tween ends within the thirty frames.
    tween::Float(nullptr, [&] { return v; }, [&](float x) { v = x; }, 2, 0.5f);
    // Null is not a key: a running tween without a target is not found under it.
    EXPECT_FALSE(tween::IsTweening(nullptr));
    Frames(30);
    EXPECT_EQ(v, 2.0f);
}

TEST_F(TweenSchedulerTest, NegativeDurationIsReportedAndCompletesAtOnce) {
    DialTo(3, -1);
    EXPECT_TRUE(eng::logging::CapturedContains("Tween duration -1", eng::LogLevel::Warning));
    // After the warning the tween ends as one of zero length does, within a single frame.
    Frames(1);
    EXPECT_EQ(dial->value, 3.0f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
