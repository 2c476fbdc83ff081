// Collision filter: which pairs of colliders may touch at all, and what a filter changed at run
// time does to touches under way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "TriggerTestSupport.h"

namespace {

using eng::Collider2D;
using Log = std::vector<std::string>;

constexpr uint32_t kAll = Collider2D::kAllCategories;
// Categories are bits, so ~kEffect in a mask reads as everything but effects.
constexpr uint32_t kEffect = 2, kEnemy = 4;

// Log entries read "a+b" when a hears b enter and "a-b" when a hears it exit. TakeLog hands over
// the entries so far and leaves the log empty, so each check covers the steps since the last one.
class CollisionFilterTest : public physics_test::TriggerFixture {
protected:
    static Collider2D* ColliderOf(eng::GameObject* go) { return go->GetComponent<Collider2D>(); }
    // The order in which the two sides of a contact are told is left open, so logs are compared
    // sorted. In ASCII + comes before -, which puts a's enters ahead of its exits.
    static Log Sorted(Log l) {
        std::sort(l.begin(), l.end());
        return l;
    }
};

// One pair of filters with the expected answer. Two colliders may meet when A's category shares a
// bit with B's mask and B's category shares a bit with A's mask. In SecondCategoryBitIsMet, A's
// category 2 | 4 = 6 against B's mask 4 leaves 4, so that side agrees.
struct FilterCase {
    const char* name;
    uint32_t categoryA, maskA, categoryB, maskB;
    bool touching;
};

const FilterCase kFilters[] = {
    {"DefaultsMeet", Collider2D::kDefaultCategory, kAll, Collider2D::kDefaultCategory, kAll, true},
    {"EffectsDoNotMeetEffects", kEffect, ~kEffect, kEffect, ~kEffect, false},
    {"EffectMeetsDefault", kEffect, ~kEffect, Collider2D::kDefaultCategory, kAll, true},
    {"EffectMeetsEnemyThatAsksForEffects", kEffect, kEnemy, kEnemy, kEffect, true},
    // Both sides must agree: one mask that leaves the other out is enough to keep them apart.
    {"OneSidedMaskKeepsApart", kEffect, kEnemy, kEnemy, Collider2D::kDefaultCategory, false},
    {"OtherSideMaskKeepsApart", kEnemy, Collider2D::kDefaultCategory, kEffect, kEnemy, false},
    {"NoCategoryMeetsNothing", 0, kAll, Collider2D::kDefaultCategory, kAll, false},
    {"EmptyMaskMeetsNothing", Collider2D::kDefaultCategory, 0, Collider2D::kDefaultCategory, kAll, false},
    // Several bits: any shared bit will do, whichever bit the collider is filed under.
    {"SecondCategoryBitIsMet", kEffect | kEnemy, kAll, Collider2D::kDefaultCategory, kEnemy, true},
    {"HighBitsMeet", 1u << 31, 1u << 30, 1u << 30, 1u << 31, true},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FilterCase. Failures then show the case's name instead of its raw bytes.
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

// The base fixture is already a testing::Test, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CollisionFilterCaseTest : public CollisionFilterTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(CollisionFilterCaseTest, OverlappingShapesTouchOnlyWhenBothFiltersAgree) {
    const FilterCase& c = GetParam();
    // The centres are 0.5 apart and the radii add up to 1, so the shapes overlap in every case and
    // the filters alone decide.
    auto* a = Circle("a", {0, 0}, 0.5f);
    auto* b = Circle("b", {0.5f, 0}, 0.5f);
    ColliderOf(a)->SetCollisionFilter(c.categoryA, c.maskA);
    ColliderOf(b)->SetCollisionFilter(c.categoryB, c.maskB);
    // Asked from both sides, because the answer must not depend on which collider comes first.
    EXPECT_EQ(ColliderOf(a)->CanMeet(*ColliderOf(b)), c.touching);
    EXPECT_EQ(ColliderOf(b)->CanMeet(*ColliderOf(a)), c.touching);
    Frames(1);
    EXPECT_EQ(Sorted(TakeLog()), c.touching ? (Log{"a+b", "b+a"}) : Log{});
    EXPECT_EQ(eng::Physics2D::Get().touchingPairCount(), c.touching ? 1u : 0u);
    // Pairs a filter forbids are never formed, not just kept quiet.
    EXPECT_EQ(eng::Physics2D::Get().candidatePairCount(), c.touching ? 1u : 0u);
}

// The case name becomes part of the test name, so it must be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Filters, CollisionFilterCaseTest, ::testing::ValuesIn(kFilters),
                         [](const ::testing::TestParamInfo<FilterCase>& i) { return std::string(i.param.name); });

TEST_F(CollisionFilterTest, FilterChangedWhileTouchingExitsAtTheNextStepAndReturnsWhenAllowedAgain) {
    auto* a = Circle("a", {0, 0}, 0.5f);
    Circle("b", {0.5f, 0}, 0.5f);
    Frames(1);
    TakeLog();
    // Assigned through the member rather than SetCollisionFilter: the next step has to notice this
    // way of changing it too.
    ColliderOf(a)->maskBits = 0;
    EXPECT_TRUE(TakeLog().empty());  // nothing until the next step
    Frames(1);
    EXPECT_EQ(Sorted(TakeLog()), (Log{"a-b", "b-a"}));
    // The shapes still overlap, so these extra steps show that the exit is told once and not
    // repeated.
    Frames(2);
    EXPECT_TRUE(TakeLog().empty());
    ColliderOf(a)->maskBits = kAll;
    Frames(1);
    EXPECT_EQ(Sorted(TakeLog()), (Log{"a+b", "b+a"}));
}

TEST_F(CollisionFilterTest, NewCategoryKeepsTheTouchesItStillAllowsAndGainsTheNewOnes) {
    // a moves from the default category to the effects': b still meets it, c never did
    // before and meets it now, d met it before and does not any more.
    auto* a = Circle("a", {0, 0}, 0.6f);
    // b, c and d each lie 0.5 from a, within the combined radius of 0.9, but too far from one
    // another to touch, so every entry involves a.
    auto* b = Circle("b", {0.5f, 0}, 0.3f);
    auto* c = Circle("c", {-0.5f, 0}, 0.3f);
    auto* d = Circle("d", {0, 0.5f}, 0.3f);
    ColliderOf(b)->SetCollisionFilter(kEnemy, kAll);
    ColliderOf(c)->SetCollisionFilter(kEnemy, kEffect);
    ColliderOf(d)->SetCollisionFilter(kEnemy, Collider2D::kDefaultCategory);
    Frames(1);
    EXPECT_EQ(Sorted(TakeLog()), (Log{"a+b", "a+d", "b+a", "d+a"}));
    // a's category becomes 2. b's mask takes every category, c's asks for 2 and d's does not
    // contain it. The contact between a and b must survive in silence, without an exit and a fresh
    // enter.
    ColliderOf(a)->categoryBits = kEffect;
    Frames(1);
    EXPECT_EQ(Sorted(TakeLog()), (Log{"a+c", "a-d", "c+a", "d-a"}));
    Frames(2);
    EXPECT_TRUE(TakeLog().empty());
    (void)c;
}

TEST_F(CollisionFilterTest, FilterSetBeforeTheFirstStepIsTheOneUsed) {
    auto* a = Circle("a", {0, 0}, 0.5f);
    // Both filters are in place before the first step, so the pair must not enter even once under
    // the default filter.
    Circle("b", {0.5f, 0}, 0.5f)->GetComponent<Collider2D>()->SetCollisionFilter(kEffect, ~kEffect);
    ColliderOf(a)->SetCollisionFilter(kEffect, ~kEffect);
    Frames(3);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(CollisionFilterTest, OverlapCircleAllReadsOnlyTheAskedCategories) {
    auto* plain = Circle("plain", {0, 0}, 0.5f);
    auto* effect = Circle("effect", {0.2f, 0}, 0.5f);
    auto* enemy = Circle("enemy", {-0.2f, 0}, 0.5f);
    ColliderOf(effect)->SetCollisionFilter(kEffect, ~kEffect);
    ColliderOf(enemy)->SetCollisionFilter(kEnemy, kAll);
    Frames(1);
    // Returns sorted names, since the order of the query's results is left open. The small circle
    // at the origin lies inside all three colliders, so the mask alone picks among them.
    auto found = [](uint32_t mask) {
        std::vector<std::string> names;
        for (Collider2D* c : eng::Physics2D::OverlapCircleAll({0, 0}, 0.1f, mask)) names.push_back(c->gameObject()->name);
        std::sort(names.begin(), names.end());
        return names;
    };
    EXPECT_EQ(found(kAll), (Log{"effect", "enemy", "plain"}));
    EXPECT_EQ(found(kEnemy), (Log{"enemy"}));
    EXPECT_EQ(found(kEffect | Collider2D::kDefaultCategory), (Log{"effect", "plain"}));
    (void)plain;
}

// ---- large areas live in trees of their own ----------------------------------------------------

TEST_F(CollisionFilterTest, LargeAreaMeetsSmallCollidersLikeAnyOther) {
    // The zone spans x from -20 to 20 and y from 9 to 11. The bullet starts well below it, moves
    // inside at y 9.5 and leaves at y 12, where its lowest point is 11.8.
    Box("killZone", {0, 10}, {40, 2});
    auto* bullet = Circle("bullet", {0, 5}, 0.2f);
    Frames(1);
    EXPECT_TRUE(TakeLog().empty());
    bullet->transform()->SetPosition({15, 9.5f, 0});
    Frames(1);
    EXPECT_EQ(Sorted(TakeLog()), (Log{"bullet+killZone", "killZone+bullet"}));
    bullet->transform()->SetPosition({15, 12, 0});
    Frames(1);
    EXPECT_EQ(Sorted(TakeLog()), (Log{"bullet-killZone", "killZone-bullet"}));
}

TEST_F(CollisionFilterTest, ColliderGrowingIntoALargeAreaAndBackKeepsItsTouches) {
    auto* area = Box("area", {0, 0}, {1, 1});
    Circle("inside", {0.2f, 0}, 0.2f);
    Frames(1);
    EXPECT_EQ(Sorted(TakeLog()), (Log{"area+inside", "inside+area"}));
    auto* box = area->GetComponent<eng::BoxCollider2D>();
    // The inner circle lies within both sizes, so growing and shrinking must not tell a false exit
    // or a second enter, even when the box passes between the trees for small and large colliders.
    for (eng::Vec2 size : {eng::Vec2{30, 2}, eng::Vec2{1, 1}, eng::Vec2{30, 2}}) {
        box->size = size;
        Frames(1);
        EXPECT_TRUE(TakeLog().empty()) << size.x;
    }
    // At x 14 this is within the half width of 15 but far outside a 1 by 1 box, so the touch
    // proves that the last size is in force.
    Circle("far", {14, 0.5f}, 0.2f);
    Frames(1);
    EXPECT_EQ(Sorted(TakeLog()), (Log{"area+far", "far+area"}));
}

// ---- a handler that clears the scene ----------------------------------------------------------

TEST_F(CollisionFilterTest, HandlerUnloadingTheSceneStopsTheDeliveryBeforeTheObjectIsGone) {
    // Built by hand because a needs two recorders with labels of their own. Both objects stay at
    // the origin with default circles, so they overlap at the first step.
    auto* a = eng::GameObject::Create("a");
    a->AddComponent<eng::CircleCollider2D>();
    // Unloads the scene in the middle of the delivery, while the second recorder on the same
    // object is still waiting for its call.
    a->AddComponent<physics_test::TriggerRecorder>("first")->onEnter = [](Collider2D*) { eng::World::Get().UnloadScene(); };
    a->AddComponent<physics_test::TriggerRecorder>("second");
    eng::GameObject::Create("b")->AddComponent<eng::CircleCollider2D>();
    Frames(1);
    // The unload freed a and b: nothing after the first handler may hear or touch them.
    EXPECT_EQ(TakeLog(), (Log{"first+b"}));
    EXPECT_EQ(eng::Physics2D::Get().colliderCount(), 0u);
    // Later steps must run on the emptied world without reporting an exit for the freed pair.
    Frames(2);
    EXPECT_TRUE(TakeLog().empty());
}

}  // namespace
