// The per-frame steps only reach components that override them, in execution order, then
// creation order, whatever mix of steps the components around them override.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

namespace {

std::vector<std::string> gSteps;

class StepsBase : public eng::Component {
public:
    StepsBase(std::string id, int order) : id_(std::move(id)), order_(order) {}
    int ExecutionOrder() const override { return order_; }
    void Log(const char* step) { gSteps.push_back(id_ + "." + step); }
    std::string id_;
    int order_;
};

class UpdateAndLate : public StepsBase {
public:
    using StepsBase::StepsBase;
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("Late"); }
};
// Overrides nothing of its own: its parent class's Update and LateUpdate still run.
class InheritsSteps : public UpdateAndLate {
public:
    using UpdateAndLate::UpdateAndLate;
};
class LateOnly : public StepsBase {
public:
    using StepsBase::StepsBase;
    void LateUpdate() override { Log("Late"); }
};
class NoSteps : public StepsBase {
public:
    using StepsBase::StepsBase;
};
class UpdateAndFixed : public StepsBase {
public:
    using StepsBase::StepsBase;
    void Update() override { Log("Update"); }
    void FixedUpdate() override { Log("Fixed"); }
};

class FrameStepsTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        gSteps.clear();
    }
    // One frame of exactly one fixed step, so every frame logs the same steps.
    void FixedFrame() {
        gSteps.clear();
        eng::World::Get().RunFrame(eng::Time::fixedDeltaTime());
    }
};

TEST_F(FrameStepsTest, EachStepReachesItsOverridersInExecutionThenCreationOrder) {
    auto* go = eng::GameObject::Create("a");
    go->AddComponent<UpdateAndFixed>("fixed5", 5);
    go->AddComponent<UpdateAndLate>("both0", 0);
    go->AddComponent<NoSteps>("none", -10);
    go->AddComponent<LateOnly>("late-5", -5);
    eng::GameObject::Create("b")->AddComponent<InheritsSteps>("inherits0", 0);
    const std::vector<std::string> expected{"fixed5.Fixed",     "both0.Update", "inherits0.Update", "fixed5.Update",
                                            "late-5.Late",      "both0.Late",   "inherits0.Late"};
    FixedFrame();  // the first call of each base step takes its component off that step's list
    EXPECT_EQ(gSteps, expected);
    for (int frame = 0; frame < 3; ++frame) {
        FixedFrame();
        EXPECT_EQ(gSteps, expected) << "frame " << frame;
    }
}

TEST_F(FrameStepsTest, ComponentsAddedLaterJoinEveryStepInOrder) {
    auto* go = eng::GameObject::Create("a");
    go->AddComponent<LateOnly>("late0", 0);
    go->AddComponent<NoSteps>("none", 0);
    FixedFrame();
    FixedFrame();
    // Lower order than everything present: it runs first from its first frame on.
    go->AddComponent<UpdateAndLate>("both-1", -1);
    go->AddComponent<UpdateAndFixed>("fixed0", 0);
    FixedFrame();
    EXPECT_EQ(gSteps, (std::vector<std::string>{"fixed0.Fixed", "both-1.Update", "fixed0.Update", "both-1.Late",
                                                "late0.Late"}));
}

TEST_F(FrameStepsTest, InactiveDisabledAndDestroyedOverridersAreSkippedAndComeBack) {
    auto* parent = eng::GameObject::Create("p");
    auto* child = eng::GameObject::Create("c");
    child->transform()->SetParent(parent->transform());
    auto* c = child->AddComponent<UpdateAndLate>("c", 0);
    auto* doomed = eng::GameObject::Create("d")->AddComponent<LateOnly>("d", 0);
    FixedFrame();
    parent->SetActive(false);
    FixedFrame();
    EXPECT_EQ(gSteps, (std::vector<std::string>{"d.Late"}));
    parent->SetActive(true);
    c->SetEnabled(false);
    eng::Destroy(doomed->gameObject());
    FixedFrame();
    EXPECT_TRUE(gSteps.empty());
    c->SetEnabled(true);
    FixedFrame();
    EXPECT_EQ(gSteps, (std::vector<std::string>{"c.Update", "c.Late"}));
}

}  // namespace
