// Which shapes touch: circles and boxes placed by the object's position, turn, scale and offset.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "TriggerTestSupport.h"

namespace {

using eng::Vec2;
using physics_test::TriggerFixture;

// The defaults describe a circle of radius 0.5 at the origin, so a case lists just what differs.
// box decides whether size or radius is read; the other is ignored. Designated initializers must
// follow the order of these members.
struct ShapeSpec {
    bool box = false;
    Vec2 pos{};
    float radius = 0.5f;
    Vec2 size{1, 1};
    float angleDeg = 0;
    Vec2 scale{1, 1};
    Vec2 offset{};
};

struct OverlapCase {
    const char* name;
    ShapeSpec a, b;
    bool touching;
};

// Many cases sit close to the limit. Two default circles touch up to a distance of 1, so 1.05 is
// apart and 0.95 overlaps. Scale (1, 3) makes the radius 1.5, which with the other 0.5 reaches
// past 1.9. A unit box turned by 45 degrees reaches 0.707 along x, and 0.707 + 0.5 just passes
// 1.2. The circle off the corner is about 0.57 from the point (1, 0.5), more than its radius.
const OverlapCase kCases[] = {
    {"CirclesApart", {}, {.pos{1.05f, 0}}, false},
    {"CirclesOverlap", {}, {.pos{0.95f, 0}}, true},
    {"CircleUnscaledFallsShort", {}, {.pos{1.4f, 0}}, false},
    {"CircleGrowsWithUniformScale", {.scale{2, 2}}, {.pos{1.4f, 0}}, true},
    {"CircleGrowsWithLargerAxis", {.scale{1, 3}}, {.pos{1.9f, 0}}, true},
    {"CircleMeetsBoxSide", {.box = true, .size{2, 1}}, {.pos{1.45f, 0}}, true},
    {"CircleBesideBoxSide", {.box = true, .size{2, 1}}, {.pos{1.6f, 0}}, false},
    // Inside the box's bounds, outside its rounded-off corner distance.
    {"CircleOffBoxCorner", {.box = true, .size{2, 1}}, {.pos{1.4f, 0.9f}}, false},
    {"TurnedBarLeavesItsUnturnedSpan", {.box = true, .size{2, 0.2f}, .angleDeg = 45}, {.pos{0.9f, 0}, .radius = 0.1f}, false},
    {"TurnedBarMeetsItsDiagonal", {.box = true, .size{2, 0.2f}, .angleDeg = 45}, {.pos{0.6f, 0.6f}, .radius = 0.2f}, true},
    {"BoxesSideBySide", {.box = true}, {.box = true, .pos{1.2f, 0}}, false},
    {"TurnedBoxCornerReaches", {.box = true}, {.box = true, .pos{1.2f, 0}, .angleDeg = 45}, true},
    {"BoxStretchedAlongX", {.box = true, .scale{4, 1}}, {.pos{2.2f, 0}, .radius = 0.3f}, true},
    {"BoxStretchedThenTurnedLeavesX", {.box = true, .angleDeg = 90, .scale{4, 1}}, {.pos{2.2f, 0}, .radius = 0.3f}, false},
    {"BoxStretchedThenTurnedAlongY", {.box = true, .angleDeg = 90, .scale{4, 1}}, {.pos{0, 2.2f}, .radius = 0.3f}, true},
    {"BoxMirroredKeepsItsSize", {.box = true, .scale{-2, 1}}, {.pos{1.2f, 0}, .radius = 0.3f}, true},
    {"CircleOffsetReaches", {.offset{2, 0}}, {.pos{2.9f, 0}}, true},
    {"CircleOffsetTurnsWithObject", {.angleDeg = 90, .offset{2, 0}}, {.pos{2.9f, 0}}, false},
    {"CircleOffsetTurnedReaches", {.angleDeg = 90, .offset{2, 0}}, {.pos{0, 2.9f}}, true},
    {"OffsetScalesWithObject", {.scale{2, 2}, .offset{2, 0}}, {.pos{5.4f, 0}}, true},
    {"BoxOffsetTurnsWithObject", {.box = true, .angleDeg = 180, .offset{3, 0}}, {.pos{-3, 0}, .radius = 0.1f}, true},
};

void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

// Places one shape the way a scene object would carry it, so the overlap depends on the transform
// and the collider together. Scale acts before the turn: a box stretched to 4 along x and turned
// by 90 degrees is long in y.
eng::GameObject* Build(const std::string& name, const ShapeSpec& s) {
    auto* go = eng::GameObject::Create(name);
    go->transform()->SetPosition(s.pos);
    go->transform()->SetEulerAngles({0, 0, s.angleDeg});
    go->transform()->SetLocalScale({s.scale.x, s.scale.y, 1});
    // A base pointer, so that the offset is set once for both kinds of shape.
    eng::Collider2D* c;
    if (s.box) {
        auto* b = go->AddComponent<eng::BoxCollider2D>();
        b->size = s.size;
        c = b;
    } else {
        auto* k = go->AddComponent<eng::CircleCollider2D>();
        k->radius = s.radius;
        c = k;
    }
    // The offset is in the object's own space and is scaled and turned with it: (2, 0) at scale 2
    // puts the centre at x 4, and the doubled radius of 1 reaches x 5.
    c->offset = s.offset;
    // Touches are logged by this recorder. Both objects carry one, so a contact gives two entries.
    go->AddComponent<physics_test::TriggerRecorder>();
    return go;
}

class ShapeOverlapTest : public TriggerFixture, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(ShapeOverlapTest, BothSidesEnterExactlyWhenShapesTouch) {
    const OverlapCase& c = GetParam();
    Build("A", c.a);
    Build("B", c.b);
    Frames(1);
    std::vector<std::string> log = TakeLog();
    if (c.touching) {
        std::sort(log.begin(), log.end());
        EXPECT_EQ(log, (std::vector<std::string>{"A+B", "B+A"}));
    } else {
        EXPECT_TRUE(log.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeOverlapTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<OverlapCase>& i) { return std::string(i.param.name); });

using ShapePlacementTest = TriggerFixture;

TEST_F(ShapePlacementTest, ChildColliderFollowsTheComposedParentTransform) {
    auto* parent = eng::GameObject::Create("parent");
    parent->transform()->SetPosition({5, 0, 0});
    parent->transform()->SetEulerAngles({0, 0, 90});
    parent->transform()->SetLocalScale({2, 2, 1});
    auto* child = eng::GameObject::Create("child");
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalPosition({1, 0, 0});
    child->AddComponent<eng::CircleCollider2D>()->radius = 0.5f;  // world: centre (5, 2), radius 1
    // Its centre is 1.05 from the child's, just inside the combined radius of 1.1.
    Circle("near", {5, 3.05f}, 0.1f);
    // Stands where the child would be if the parent's turn were ignored.
    Circle("unturned", {7, 0}, 0.1f);
    Frames(1);
    // The child has no recorder, so the contact is logged from one side, and no entry from the
    // other circle may appear.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"near+child"}));
}

TEST_F(ShapePlacementTest, OverlapCircleAllFindsTouchingShapesOnly) {
    auto* a = Circle("a", {0, 0}, 0.5f);
    // Spans x from 2 to 4 and y from -0.5 to 0.5. The corner query below has its centre about 0.21
    // from (2, 0.5), which its radius of 0.15 does not bridge.
    auto* b = Box("b", {3, 0}, {2, 1});
    auto* off = Circle("off", {0, 0}, 0.5f);
    // Lies exactly over a, so a query that forgot to skip disabled colliders would return it as
    // well.
    off->GetComponent<eng::Collider2D>()->SetEnabled(false);
    Frames(1);
    // Reaches from x 0.45, just inside a, to x 1.35, short of the box.
    EXPECT_EQ(eng::Physics2D::OverlapCircleAll({0.9f, 0}, 0.45f),
              (std::vector<eng::Collider2D*>{a->GetComponent<eng::Collider2D>()}));
    // The query's centre is inside the box, and that counts as touching too.
    EXPECT_EQ(eng::Physics2D::OverlapCircleAll({2.5f, 0}, 0.1f),
              (std::vector<eng::Collider2D*>{b->GetComponent<eng::Collider2D>()}));
    // Within the box's bounds but clear of its corner.
    EXPECT_TRUE(eng::Physics2D::OverlapCircleAll({1.85f, 0.65f}, 0.15f).empty());
    // Large enough to reach all three colliders; the disabled one is left out, hence 2.
    EXPECT_EQ(eng::Physics2D::OverlapCircleAll({1, 0}, 5).size(), 2u);
}

}  // namespace
