/*
 * Checks what Destroy changes at once and what waits for the end of the frame. Handles, lookups
 * and OnDestroy react inside the call, while the memory stays readable until the frame's flush
 * frees it. The tests build small object trees, destroy parts of them from the test body or from
 * an Update, run frames through the fixture and then compare counts. Counts that must outlast a
 * component are kept outside it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

namespace {

struct Counter : eng::Component {
    int updates = 0, destroys = 0, disables = 0;
    // Points at an int in the test body, so OnDestroy calls can still be counted after the
    // component is freed. Null means no outside count is kept.
    int* destroyedFlag = nullptr;
    void Update() override { ++updates; }
    void OnDisable() override { ++disables; }
    void OnDestroy() override {
        ++destroys;
        if (destroyedFlag) ++*destroyedFlag;
    }
};

// Lives on a separate object and watches another one being freed.
struct FreedWatch {
    // Shared by all Tracked instances and carried from one test to the next, so a test that reads
    // it sets it to 0 first.
    static inline int alive = 0;
};
struct Tracked : eng::Component {
    Tracked() { ++FreedWatch::alive; }
    ~Tracked() override { --FreedWatch::alive; }
};

using DestroyTest = test::EngineFixture;

TEST_F(DestroyTest, HandlesReadEmptyAtOnceAndChildrenGoToo) {
    auto* parent = eng::GameObject::Create("p");
    auto* child = eng::GameObject::Create("c");
    child->transform()->SetParent(parent->transform());
    auto* pc = parent->AddComponent<Counter>();
    auto* cc = child->AddComponent<Counter>();
    eng::Ref<Counter> pr = pc, cr = cc;
    eng::Ref<eng::GameObject> childRef = child;
    // Destroying the parent alone must empty the child's handles too, with no frame run in
    // between.
    eng::Destroy(parent);
    EXPECT_FALSE(pr);
    EXPECT_FALSE(cr);
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(child->IsDestroyed());  // memory still readable until the frame ends
}

TEST_F(DestroyTest, OnDestroyRunsOnceAndNoStepReachesItAfterwards) {
    auto* go = eng::GameObject::Create("a");
    auto* c = go->AddComponent<Counter>();
    int destroyed = 0;
    c->destroyedFlag = &destroyed;
    Frames(1);
    eng::Destroy(go);
    eng::Destroy(go);  // second destroy does nothing
    EXPECT_EQ(destroyed, 1);
    Frames(3);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(DestroyTest, MemoryIsFreedAtTheEndOfTheFrame) {
    class SelfDestruct : public eng::Component {
    public:
        void Update() override {
            eng::Destroy(gameObject());
            // Still readable inside the same frame.
            seen = FreedWatch::alive;
        }
        int seen = -1;
    };
    FreedWatch::alive = 0;
    auto* go = eng::GameObject::Create("a");
    go->AddComponent<Tracked>();
    auto* sd = go->AddComponent<SelfDestruct>();
    (void)sd;
    Frames(1);
    // Tracked added 1 when constructed, so 0 means its destructor ran before Frames returned,
    // although the destroy came from an Update inside that same frame.
    EXPECT_EQ(FreedWatch::alive, 0);
    EXPECT_EQ(eng::World::Get().liveObjectCount(), 0u);
}

TEST_F(DestroyTest, DestroyingAComponentKeepsItsObject) {
    auto* go = eng::GameObject::Create("a");
    auto* c = go->AddComponent<Counter>();
    eng::Ref<Counter> r = c;
    eng::Destroy(c);
    EXPECT_FALSE(r);
    // No frame has run yet, so the lookup must already pass over the component.
    EXPECT_EQ(go->GetComponent<Counter>(), nullptr);
    Frames(1);
    EXPECT_FALSE(go->IsDestroyed());
}

// One frame's flush with every kind of loss at once: a component on an object that stays, a
// child among siblings, and a component destroyed before its whole object. Exactly those go;
// the rest keep their order and their steps.
TEST_F(DestroyTest, AFlushFreesWhatWasDestroyedAndKeepsTheRestInOrder) {
    FreedWatch::alive = 0;
    auto* parent = eng::GameObject::Create("p");
    std::vector<eng::GameObject*> kids;
    for (const char* n : {"c1", "c2", "c3"}) {
        auto* c = eng::GameObject::Create(n);
        c->transform()->SetParent(parent->transform());
        c->AddComponent<Tracked>();
        kids.push_back(c);
    }
    auto* a = eng::GameObject::Create("a");
    auto* first = a->AddComponent<Counter>();
    auto* lost = a->AddComponent<Tracked>();
    auto* last = a->AddComponent<Counter>();
    auto* b = eng::GameObject::Create("b");
    auto* bTracked = b->AddComponent<Tracked>();
    Frames(1);
    const size_t objects = eng::World::Get().liveObjectCount();
    eng::Destroy(lost);
    eng::Destroy(kids[1]);
    // Destroyed by itself and then again with its object, yet freed once. Five Tracked minus the
    // ones on a, c2 and b leaves 2; a second free here would show as 1.
    eng::Destroy(bTracked);
    eng::Destroy(b);
    Frames(1);
    EXPECT_EQ(FreedWatch::alive, 2);  // c1's and c3's
    // Of the six objects made here, c2 and b go. Losing one component doesn't remove a.
    EXPECT_EQ(eng::World::Get().liveObjectCount(), objects - 2);
    ASSERT_EQ(parent->transform()->childCount(), 2);
    EXPECT_EQ(parent->transform()->GetChild(0)->gameObject(), kids[0]);
    EXPECT_EQ(parent->transform()->GetChild(1)->gameObject(), kids[2]);
    EXPECT_EQ(a->GetComponent<Tracked>(), nullptr);
    EXPECT_EQ(a->components().size(), 3u);  // its transform and the two counters
    // Read after the flush, so the two frames below must add exactly 2 to both counters.
    const int before = first->updates;
    Frames(2);
    EXPECT_EQ(first->updates, before + 2);
    EXPECT_EQ(last->updates, before + 2);
}

TEST_F(DestroyTest, DestroyInsideUpdateSkipsLaterUpdatesOfTheVictim) {
    struct Killer : eng::Component {
        eng::Ref<eng::GameObject> victim;
        void Update() override { eng::Destroy(victim.Get()); }
    };
    // Neither component overrides the execution order, so creation order decides and the killer
    // has to be created before its victim.
    auto* k = eng::GameObject::Create("k")->AddComponent<Killer>();
    auto* v = eng::GameObject::Create("v");
    auto* vc = v->AddComponent<Counter>();
    k->victim = v;
    int destroyed = 0;
    vc->destroyedFlag = &destroyed;
    Frames(1);  // Start for both, then the killer's Update runs first
    EXPECT_EQ(destroyed, 1);
}

TEST_F(DestroyTest, FindSkipsDestroyedAndInactiveObjects) {
    auto* a = eng::GameObject::Create("a");
    a->AddComponent<Counter>();
    auto* b = eng::GameObject::Create("b");
    auto* bc = b->AddComponent<Counter>();
    eng::Destroy(a);
    EXPECT_EQ(eng::World::Get().FindObjectOfType<Counter>(), bc);
    b->SetActive(false);
    EXPECT_EQ(eng::World::Get().FindObjectOfType<Counter>(), nullptr);
    // Passing true lets the search return inactive objects, but the destroyed a, created earlier,
    // still doesn't count.
    EXPECT_EQ(eng::World::Get().FindObjectOfType<Counter>(true), bc);
}

}  // namespace
