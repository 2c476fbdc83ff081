#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using TransformTest = test::EngineFixture;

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
    c->SetParent(p);
    ExpectNear(c->position(), {1, 2, 0});
    c->SetParent(nullptr);
    ExpectNear(c->position(), {1, 2, 0});
}

TEST_F(TransformTest, ZAngleReadsBackInZeroTo360) {
    struct Case {
        float set, expect;
    } cases[] = {{0, 0}, {90, 90}, {-90, 270}, {450, 90}, {-720, 0}, {359.5f, 359.5f}};
    auto* t = eng::GameObject::Create("t")->transform();
    for (auto c : cases) {
        t->SetEulerAngles({0, 0, c.set});
        EXPECT_NEAR(t->eulerAngles().z, c.expect, 1e-3f) << c.set;
        EXPECT_GE(t->eulerAngles().z, 0.0f);
        EXPECT_LT(t->eulerAngles().z, 360.0f);
    }
}

TEST_F(TransformTest, DeactivatingAParentHidesChildrenFromTheHierarchy) {
    auto* p = eng::GameObject::Create("p");
    auto* c = eng::GameObject::Create("c");
    c->transform()->SetParent(p->transform());
    p->SetActive(false);
    EXPECT_TRUE(c->activeSelf());
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_EQ(p->transform()->Find("c"), c->transform());
}

}  // namespace
