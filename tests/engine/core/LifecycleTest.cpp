/*
 * Pins down the order in which a component's callbacks run, from Awake to Update, and how
 * activation, execution order, build scopes and exceptions affect it. Components append
 * "id.Callback" strings to one shared log, and the tests compare that log with the expected
 * sequence after running frames. Awake and OnEnable normally happen inside AddComponent, while
 * Start waits for the next frame. Many tests clear the log midway to drop setup events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

namespace {

// One log for all components, since the tests check how callbacks of different components
// interleave.
std::vector<std::string> gEvents;

class Recorder : public eng::Component {
public:
    explicit Recorder(std::string id, int order = 0) : id_(std::move(id)), order_(order) {}
    // Lower values run first, and equal values fall back to creation order.
    int ExecutionOrder() const override { return order_; }
    void Awake() override { gEvents.push_back(id_ + ".Awake"); }
    void OnEnable() override { gEvents.push_back(id_ + ".OnEnable"); }
    void OnDisable() override { gEvents.push_back(id_ + ".OnDisable"); }
    void Start() override { gEvents.push_back(id_ + ".Start"); }
    void Update() override { gEvents.push_back(id_ + ".Update"); }
    void OnDestroy() override { gEvents.push_back(id_ + ".OnDestroy"); }
    std::string id_;
    int order_;
};

// Starts a routine in Start that records each resumption.
class RoutineRecorder : public eng::Component {
public:
    // The routine runs up to its first co_await inside this call, so "r.first" is logged as part
    // of Start.
    void Start() override { StartCoroutine(Run()); }
    eng::Routine Run() {
        gEvents.push_back("r.first");
        co_await eng::NextFrame();
        gEvents.push_back("r.resumed");
    }
};

class LifecycleTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The log is global and would otherwise still hold the previous test's events.
        gEvents.clear();
    }
};

TEST_F(LifecycleTest, AwakeRunsSynchronouslyAndStartWaitsForTheNextFrame) {
    auto* go = eng::GameObject::Create("a");
    go->AddComponent<Recorder>("a");
    EXPECT_EQ(gEvents, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    Frames(1);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(LifecycleTest, AwakeFromInsideAnotherStepIsSynchronous) {
    class Spawner : public eng::Component {
    public:
        void Update() override {
            // Without this guard the second frame would add another Recorder, and its events would
            // follow "child.Update".
            if (done) return;
            done = true;
            gEvents.push_back("spawn.before");
            // Awake and OnEnable run before AddComponent returns, so they land between the two
            // marks. Start doesn't: the child gets neither Start nor Update until the next frame.
            gameObject()->AddComponent<Recorder>("child");
            gEvents.push_back("spawn.after");
        }
        bool done = false;
    };
    eng::GameObject::Create("s")->AddComponent<Spawner>();
    Frames(1);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"spawn.before", "child.Awake", "child.OnEnable", "spawn.after"}));
    Frames(1);
    EXPECT_EQ(gEvents.back(), "child.Update");
}

TEST_F(LifecycleTest, StartRunsBeforeUpdatesAndRoutinesOfItsFrame) {
    eng::GameObject::Create("first")->AddComponent<Recorder>("first");
    Frames(1);
    eng::GameObject::Create("r")->AddComponent<RoutineRecorder>();
    eng::GameObject::Create("late")->AddComponent<Recorder>("late");
    // Drops the first object's earlier events and late's Awake and OnEnable, leaving just the
    // frame under test.
    gEvents.clear();
    Frames(1);
    // Both new components start before the older one's update of the same frame.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"r.first", "late.Start", "first.Update", "late.Update"}));
    gEvents.clear();
    Frames(1);
    // A routine waiting for the next frame resumes after that frame's updates, even those of
    // components created after its owner.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"first.Update", "late.Update", "r.resumed"}));
}

TEST_F(LifecycleTest, StartWaitsWhileTheObjectIsInactive) {
    auto* go = eng::GameObject::Create("a");
    go->SetActive(false);
    // Added to an inactive object, the component doesn't even get Awake. Three frames leave the
    // log empty, and activation then runs Awake and OnEnable at once.
    go->AddComponent<Recorder>("a");
    Frames(3);
    EXPECT_TRUE(gEvents.empty());
    go->SetActive(true);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    Frames(1);
    EXPECT_EQ(gEvents.back(), "a.Update");
    EXPECT_EQ(gEvents[2], "a.Start");
}

TEST_F(LifecycleTest, StartRunsAtTimeScaleZero) {
    eng::Time::SetTimeScale(0);
    eng::GameObject::Create("a")->AddComponent<Recorder>("a");
    Frames(1);
    // Index 2 follows Awake and OnEnable, which AddComponent logged at 0 and 1.
    EXPECT_EQ(gEvents[2], "a.Start");
}

TEST_F(LifecycleTest, ExecutionOrderThenCreationOrder) {
    eng::GameObject::Create("x")->AddComponent<Recorder>("x");
    eng::GameObject::Create("sys")->AddComponent<Recorder>("sys", -60);
    eng::GameObject::Create("ad")->AddComponent<Recorder>("ad", -50);
    eng::GameObject::Create("y")->AddComponent<Recorder>("y");
    gEvents.clear();
    Frames(1);
    // Start goes through all four components before the first Update. With orders -60, -50, 0 and
    // 0, x is created first but runs third, ahead of y by creation order.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"sys.Start", "ad.Start", "x.Start", "y.Start", "sys.Update",
                                                 "ad.Update", "x.Update", "y.Update"}));
}

TEST_F(LifecycleTest, BuildDefersAwakeSoBuilderCanWireFields) {
    class NeedsField : public eng::Component {
    public:
        int value = 0;
        void Awake() override { gEvents.push_back("awake saw " + std::to_string(value)); }
    };
    {
        // Holds back Awake until the scope closes at the end of this block. The 7 assigned below
        // is therefore in place when Awake reads the field; run inside AddComponent, it would have
        // logged 0.
        eng::BuildScope scope;
        auto* c = eng::GameObject::Create("b")->AddComponent<NeedsField>();
        EXPECT_EQ(eng::World::Get().FindObjectOfType<NeedsField>(), c);  // found before its Awake
        c->value = 7;
        EXPECT_TRUE(gEvents.empty());
    }
    EXPECT_EQ(gEvents, (std::vector<std::string>{"awake saw 7"}));
}

TEST_F(LifecycleTest, DisablingAComponentCallsOnDisableAndStopsItsUpdates) {
    auto* go = eng::GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>("a");
    Frames(1);
    gEvents.clear();
    r->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"a.OnDisable"}));
    r->SetEnabled(true);
    Frames(1);
    // Enabling again brings OnEnable and Update but no second Awake or Start.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"a.OnDisable", "a.OnEnable", "a.Update"}));
}

TEST_F(LifecycleTest, ExceptionInAStepIsLoggedWithTheObjectNameAndTheFrameGoesOn) {
    class Thrower : public eng::Component {
    public:
        void Update() override { throw std::runtime_error("boom"); }
    };
    eng::GameObject::Create("Grumpy")->AddComponent<Thrower>();
    eng::GameObject::Create("b")->AddComponent<Recorder>("b");
    Frames(1);
    EXPECT_TRUE(eng::logging::CapturedContains("Grumpy", eng::LogLevel::Error));
    EXPECT_TRUE(eng::logging::CapturedContains("boom", eng::LogLevel::Error));
    // The throwing component was created first, so its exception comes before b's Update, which
    // must still run.
    EXPECT_EQ(gEvents.back(), "b.Update");
}

}  // namespace
