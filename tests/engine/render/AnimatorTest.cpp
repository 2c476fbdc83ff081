#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "support/EngineFixture.h"

namespace {

// A camera-like animator: "Idle" until the "Out" trigger, then a one-second "Out" zoom that calls
// a bound operation at its end and goes back to "Idle".
class AnimatorTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        anim = eng::GameObject::Create("camera")->AddComponent<eng::Animator>();
        anim->AddState("Idle", 1.0f, true);
        auto& out = anim->AddState("Out", 1.0f, false);
        out.onUpdate = [this](float t) { zoom = 5.0f + 3.0f * std::min(t, 1.0f); };
        anim->AddTriggerTransition("Idle", "Out", "Out");
        anim->AddExitTransition("Out", "Idle");
        anim->AddEvent("Out", 0.5f, [this] { log.push_back("half@" + std::to_string(eng::Time::frameCount())); });
        anim->AddEvent("Out", 1.0f, [this] { log.push_back("end@" + std::to_string(eng::Time::frameCount())); });
    }
    eng::Animator* anim = nullptr;
    std::vector<std::string> log;
    float zoom = 5.0f;
};

TEST_F(AnimatorTest, StartsInFirstState) {
    EXPECT_EQ(anim->currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(anim->currentStateLength(), 1.0f);
}

TEST_F(AnimatorTest, TriggerSwitchesInTheSameFrameAndEventsFireOnTheFixedTimeline) {
    Frames(3);
    anim->SetTrigger("Out");
    uint64_t triggerFrame = eng::Time::frameCount() + 1;
    Frames(1);  // the trigger set between frames is taken in the next frame's step
    EXPECT_EQ(anim->currentStateName(), "Out");
    EXPECT_FALSE(anim->GetTrigger("Out"));  // used up by the transition
    EXPECT_NEAR(anim->normalizedTime(), 1.0f / 60.0f, 1e-5);
    Frames(28);
    EXPECT_TRUE(log.empty());
    Frames(1);  // 30 frames of 1/60 s reach the half-way event
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "half@" + std::to_string(triggerFrame + 29));
    Frames(30);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], "end@" + std::to_string(triggerFrame + 59));
    EXPECT_FLOAT_EQ(zoom, 8.0f);
    // The exit transition is taken in the step that reached the end.
    EXPECT_EQ(anim->currentStateName(), "Idle");
    Frames(120);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(AnimatorTest, StandsStillAtTimeScaleZeroUnlessUnscaled) {
    anim->SetTrigger("Out");
    Frames(10);
    float t = anim->normalizedTime();
    eng::Time::SetTimeScale(0);
    Frames(100);
    EXPECT_FLOAT_EQ(anim->normalizedTime(), t);
    EXPECT_TRUE(log.empty());
    anim->updateMode = eng::Animator::UpdateMode::UnscaledTime;
    Frames(50);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(anim->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, ResetTriggerCancelsAPendingTrigger) {
    anim->SetTrigger("Out");
    anim->ResetTrigger("Out");
    Frames(5);
    EXPECT_EQ(anim->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, UnusedTriggerStaysSetUntilAStateCanUseIt) {
    anim->Play("Out");
    anim->SetTrigger("Out");  // no transition from "Out" uses it
    Frames(70);
    // Back in Idle, the waiting trigger starts the zoom again at once.
    EXPECT_EQ(anim->currentStateName(), "Out");
}

TEST_F(AnimatorTest, ParametersGateTransitions) {
    eng::Animator::Transition t;
    t.from = "Idle";
    t.to = "Out";
    t.conditions.push_back({eng::Animator::Condition::Kind::If, "go", 0});
    t.conditions.push_back({eng::Animator::Condition::Kind::Greater, "speed", 0.5f});
    anim->AddTransition(t);
    anim->SetBool("go", true);
    anim->SetFloat("speed", 0.2f);
    Frames(2);
    EXPECT_EQ(anim->currentStateName(), "Idle");
    anim->SetFloat("speed", 0.8f);
    Frames(1);
    EXPECT_EQ(anim->currentStateName(), "Out");
    anim->SetInteger("n", 3);
    EXPECT_EQ(anim->GetInteger("n"), 3);
}

TEST_F(AnimatorTest, LoopingEventsFireEveryLoopAndPlayUnknownStateWarns) {
    int hits = 0;
    anim->AddEvent("Idle", 0.25f, [&] { ++hits; });
    Frames(60 * 3);
    EXPECT_EQ(hits, 3);
    anim->Play("Nowhere");
    EXPECT_EQ(anim->currentStateName(), "Idle");
    EXPECT_TRUE(eng::logging::CapturedContains("Nowhere", eng::LogLevel::Warning));
}

TEST_F(AnimatorTest, AnEventMayDestroyItsObject) {
    anim->AddEvent("Out", 0.1f, [this] { eng::Destroy(anim->gameObject()); });
    anim->SetTrigger("Out");
    Frames(20);
    EXPECT_TRUE(log.empty());
}

}  // namespace

// Animators step in creation order; tearing some down (in a step or between frames) leaves the
// rest in that order, with animators created afterwards after them.
TEST_F(AnimatorTest, TeardownKeepsTheStepOrderOfTheRest) {
    std::vector<std::string> order;
    std::vector<eng::Animator*> all;
    auto make = [&](const std::string& name) {
        auto* a = eng::GameObject::Create(name)->AddComponent<eng::Animator>();
        a->AddState("Idle").onUpdate = [&order, name](float) { order.push_back(name); };
        all.push_back(a);
        return a;
    };
    for (const char* n : {"a", "b", "c", "d", "e"}) make(n);
    // "a" takes "d" down in the middle of a step: "d" no longer steps, even in that frame.
    all[0]->FindState("Idle")->onUpdate = [&](float) {
        order.push_back("a");
        if (all[3]) eng::Destroy(all[3]->gameObject()), all[3] = nullptr;
    };
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "e"}));
    eng::Destroy(all[1]->gameObject());
    Frames(1);
    make("f");
    order.clear();
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c", "e", "f"}));
}
