/*
 * Checks that a transform's world position, angle and active state follow from its chain of
 * parents, and that cached results stay right when something above changes. Objects are linked
 * with SetParent, whose second argument says whether the world position is kept (the default) or
 * the local values are. The cache tests read between changes on purpose: a read can fill the cache
 * that the next change has to invalidate. Expected coordinates are worked out by hand and compared
 * with a small tolerance.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using TransformTest = test::EngineFixture;

// The tolerance absorbs the rounding that rotations leave behind. A failure is reported at these
// lines rather than at the caller's.
void ExpectNear(eng::Vec3 a, eng::Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformTest, WorldPositionComposesParentRotationAndScale) {
    auto* p = eng::GameObject::Create("p")->transform();
    auto* c = eng::GameObject::Create("c")->transform();
    c->SetParent(p, false);
    p->SetLocalPosition({10, 0, 0});
    p->SetLocalRotation(eng::Quat::FromZ(90));
    p->SetLocalScale({2, 3, 1});
    c->SetLocalPosition({1, 1, 0});
    // Scale first (2, 3), then a quarter turn: (2, 3) -> (-3, 2), then move.
    ExpectNear(c->position(), {7, 2, 0});
}

TEST_F(TransformTest, SetParentKeepsTheWorldPosition) {
    auto* p = eng::GameObject::Create("p")->transform();
    p->SetLocalPosition({5, 5, 0});
    p->SetLocalRotation(eng::Quat::FromZ(45));
    auto* c = eng::GameObject::Create("c")->transform();
    c->SetPosition({1, 2, 0});
    // Keeping the world position means new local values: the offset (-4, -3) turned back by 45
    // degrees is about (-4.95, 0.71).
    c->SetParent(p);
    ExpectNear(c->position(), {1, 2, 0});
    c->SetParent(nullptr);
    ExpectNear(c->position(), {1, 2, 0});
}

TEST_F(TransformTest, ZAngleReadsBackInZeroTo360) {
    // Whole turns drop out: 450 reads as 90 and -90 as 270, while -720 must read as 0 and not as
    // 360.
    struct Case {
        float set, expect;
    } cases[] = {{0, 0}, {90, 90}, {-90, 270}, {450, 90}, {-720, 0}, {359.5f, 359.5f}};
    auto* t = eng::GameObject::Create("t")->transform();
    for (auto c : cases) {
        t->SetEulerAngles({0, 0, c.set});
        EXPECT_NEAR(t->eulerAngles().z, c.expect, 1e-3f) << c.set;
        // The near check alone would let a tiny negative angle pass for 0, so the range is tested
        // as well.
        EXPECT_GE(t->eulerAngles().z, 0.0f);
        EXPECT_LT(t->eulerAngles().z, 360.0f);
    }
}

TEST_F(TransformTest, DeactivatingAParentHidesChildrenFromTheHierarchy) {
    auto* p = eng::GameObject::Create("p");
    auto* c = eng::GameObject::Create("c");
    c->transform()->SetParent(p->transform());
    p->SetActive(false);
    // The child's own switch stays on; it is the parent that makes it inactive in the hierarchy.
    // Find still reaches it there.
    EXPECT_TRUE(c->activeSelf());
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_EQ(p->transform()->Find("c"), c->transform());
}

// World positions are cached: every change above a transform has to reach it.
TEST_F(TransformTest, CachedWorldPositionFollowsEveryChangeUpTheChain) {
    auto* g = eng::GameObject::Create("g")->transform();
    auto* p = eng::GameObject::Create("p")->transform();
    auto* c = eng::GameObject::Create("c")->transform();
    p->SetParent(g, false);
    c->SetParent(p, false);
    c->SetLocalPosition({1, 0, 0});
    ExpectNear(c->position(), {1, 0, 0});
    g->SetLocalPosition({0, 10, 0});
    ExpectNear(c->position(), {1, 10, 0});
    p->SetLocalScale({3, 1, 1});
    ExpectNear(c->position(), {3, 10, 0});
    g->SetLocalRotation(eng::Quat::FromZ(90));
    // Local (1, 0, 0) is stretched by p to (3, 0, 0), turned by g to (0, 3, 0) and then moved up
    // by 10.
    ExpectNear(c->position(), {0, 13, 0});
    // The point is in c's own space: 1 + 1 = 2 along p's x axis, 6 after scaling, turned to y and
    // raised by 10.
    ExpectNear(c->TransformPoint({1, 0, 0}), {0, 16, 0});
    // Read once, then moved again before the next read.
    g->SetPosition({0, 0, 0});
    p->Rotate({0, 0, -90});
    // The opposite quarter turns of g and p cancel, leaving the stretched 3 along x.
    ExpectNear(c->position(), {3, 0, 0});
    // Re-parented without keeping the world position: the new chain applies.
    auto* other = eng::GameObject::Create("o")->transform();
    other->SetLocalPosition({-5, 0, 0});
    p->SetParent(other, false);
    // p keeps its -90 turn and its scale of 3, so c lies 3 below the new parent.
    ExpectNear(c->position(), {-5, -3, 0});
    p->SetParent(nullptr, true);
    ExpectNear(c->position(), {-5, -3, 0});
    // other is no longer above c, so moving it must not disturb the cached position.
    other->SetLocalPosition({100, 0, 0});
    ExpectNear(c->position(), {-5, -3, 0});
}

// Active in the hierarchy is cached too; callbacks already read the new state of the subtree.
TEST_F(TransformTest, CachedActiveStateFollowsParentsAndReparenting) {
    auto* g = eng::GameObject::Create("g");
    auto* p = eng::GameObject::Create("p");
    auto* c = eng::GameObject::Create("c");
    p->transform()->SetParent(g->transform());
    c->transform()->SetParent(p->transform());
    // Sits on p and records what its callbacks see of c, so it catches a subtree refreshed after
    // the callbacks instead of before.
    struct Probe : eng::Component {
        eng::GameObject* child = nullptr;
        std::vector<bool> seen;
        void OnDisable() override { seen.push_back(child->activeInHierarchy()); }
        // The null check covers an enable that comes before child is assigned.
        void OnEnable() override { if (child) seen.push_back(child->activeInHierarchy()); }
    };
    auto* probe = p->AddComponent<Probe>();
    probe->child = c;
    g->SetActive(false);
    EXPECT_FALSE(p->activeInHierarchy());
    EXPECT_FALSE(c->activeInHierarchy());
    c->SetActive(false);
    g->SetActive(true);
    EXPECT_TRUE(p->activeInHierarchy());
    EXPECT_FALSE(c->activeInHierarchy());  // inactive itself
    c->SetActive(true);
    EXPECT_TRUE(c->activeInHierarchy());
    // Moving under an inactive object, then back to the root.
    auto* off = eng::GameObject::Create("off");
    off->SetActive(false);
    p->transform()->SetParent(off->transform());
    EXPECT_FALSE(p->activeInHierarchy());
    EXPECT_FALSE(c->activeInHierarchy());
    p->transform()->SetParent(nullptr);
    EXPECT_TRUE(c->activeInHierarchy());
    // In order: g switched off, g back on while c is off itself, p moved under the inactive
    // object, p back at the root. Switching c alone does not call the probe on p.
    EXPECT_EQ(probe->seen, (std::vector<bool>{false, false, false, true}));
}

}  // namespace
