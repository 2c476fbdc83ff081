#include <gtest/gtest.h>

#include <cmath>

#include "JacksFieldTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"

namespace {

using game::MagicEffectJacksField;
using game::MagicEffectJacksFieldBeam;

class MagicEffectJacksFieldTest : public test::JacksFieldFixture {
protected:
    // A field of the weapon laid by hand at `at`.
    MagicEffectJacksField* Field(eng::Vec3 at, float lifetime = 3.0f, float range = 1.8f) {
        eng::GameObject* go = eng::Templates::Instantiate(game::kJacksFieldTemplate);
        auto* field = go ? go->GetComponent<MagicEffectJacksField>() : nullptr;
        EXPECT_NE(field, nullptr);
        if (!field) return nullptr;
        field->weapon = weapon;
        field->StartAttack(at, lifetime, range);
        return field;
    }
    // Runs frames until `done` holds (at most `limit` frames); the frames run.
    template <class F>
    int FramesUntil(F done, int limit = 120) {
        int n = 0;
        while (!done() && n < limit) {
            Frames(1);
            ++n;
        }
        return n;
    }
};

TEST_F(MagicEffectJacksFieldTest, AnEnemyInTheFieldIsHitAFrameAfterItsBeamAndThenEveryHalfSecond) {
    game::EnemyBase* e = Standing({0, 10, 0});
    Frames(1);
    std::vector<float> hits;
    RecordHits(e, hits);
    MagicEffectJacksField* field = Field({0.5f, 10, 0});
    FramesUntil([&] { return field->BeamOf(e) != nullptr; });
    ASSERT_NE(field->BeamOf(e), nullptr);
    const float linked = eng::Time::time();
    EXPECT_TRUE(hits.empty());
    Frames(1);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0] - linked, 1.0f / 60, 1e-4);

    // The field ends at 3 seconds; its beam stays on the enemy, which hears no exit.
    Seconds(3.0);
    int upToThree = 0;
    for (float t : hits) upToThree += (t - hits[0] <= 3.0f + 1e-3f) ? 1 : 0;
    EXPECT_EQ(upToThree, 7);
    for (size_t i = 1; i < hits.size(); ++i) EXPECT_NEAR(hits[i] - hits[i - 1], 0.5f, 1e-3) << i;
    // Every hit rolls the entry's low end: the base 4 less the spread of 3.
    EXPECT_FLOAT_EQ(weapon->TotalDamage(), static_cast<float>(hits.size()) * 1.0f);
}

TEST_F(MagicEffectJacksFieldTest, AFieldsEndLeavesItsBeamsRunning) {
    game::EnemyBase* e = Standing({0, 10, 0});
    Frames(1);
    eng::Ref<MagicEffectJacksField> field = Field({0, 10, 0}, 0.5f);
    FramesUntil([&] { return !Beams().empty(); });
    ASSERT_EQ(Beams().size(), 1u);
    eng::Ref<MagicEffectJacksFieldBeam> beam = Beams()[0];
    FramesUntil([&] { return !field; });
    EXPECT_FALSE(field);
    Frames(30);
    EXPECT_TRUE(beam);
    EXPECT_TRUE(beam->Line());
    EXPECT_EQ(beam->Enemy(), e);
    EXPECT_FALSE(eng::logging::CapturedContains("destroy beam", eng::LogLevel::Info));
}

TEST_F(MagicEffectJacksFieldTest, AnEnemyWalkingThroughLosesItsBeamOnLeavingAndGetsANewOneOnReturning) {
    game::EnemyBase* e = Standing({-6, 10, 0});
    Frames(1);
    std::vector<float> hits;
    RecordHits(e, hits);
    MagicEffectJacksField* field = Field({0, 10, 0}, 10.0f, 1.5f);
    Frames(3);
    EXPECT_TRUE(field->Enemies().empty());

    e->transform()->SetPosition({0, 10, 0});
    FramesUntil([&] { return field->BeamOf(e) != nullptr; });
    eng::Ref<MagicEffectJacksFieldBeam> first = field->BeamOf(e);
    ASSERT_TRUE(first);
    Seconds(0.6);
    const size_t hitsInside = hits.size();
    EXPECT_EQ(hitsInside, 2u);

    e->transform()->SetPosition({6, 10, 0});
    FramesUntil([&] { return !first; });
    EXPECT_FALSE(first);
    EXPECT_TRUE(field->Enemies().empty());
    EXPECT_TRUE(eng::logging::CapturedContains("destroy beam", eng::LogLevel::Info));
    Seconds(1.0);
    EXPECT_EQ(hits.size(), hitsInside);

    e->transform()->SetPosition({0.5f, 10, 0});
    FramesUntil([&] { return field->BeamOf(e) != nullptr; });
    eng::Ref<MagicEffectJacksFieldBeam> second = field->BeamOf(e);
    ASSERT_TRUE(second);
    EXPECT_NE(second.Get(), first.Get());
    EXPECT_EQ(field->Enemies().size(), 1u);
    Frames(1);
    EXPECT_EQ(hits.size(), hitsInside + 1);
}

TEST_F(MagicEffectJacksFieldTest, SeveralEnemiesHaveTheirOwnBeamsAndClocks) {
    game::EnemyBase* a = Standing({-1, 10, 0});
    game::EnemyBase* b = Standing({6, 10, 0});
    Frames(1);
    std::vector<float> hitsA, hitsB;
    RecordHits(a, hitsA);
    RecordHits(b, hitsB);
    MagicEffectJacksField* field = Field({0, 10, 0}, 10.0f);
    FramesUntil([&] { return field->BeamOf(a) != nullptr; });
    Frames(12);
    b->transform()->SetPosition({1, 10, 0});
    FramesUntil([&] { return field->BeamOf(b) != nullptr; });
    ASSERT_NE(field->BeamOf(a), nullptr);
    ASSERT_NE(field->BeamOf(b), nullptr);
    EXPECT_NE(field->BeamOf(a), field->BeamOf(b));
    EXPECT_EQ(Beams().size(), 2u);
    Seconds(1.2);
    ASSERT_GE(hitsA.size(), 3u);
    ASSERT_GE(hitsB.size(), 2u);
    // Each clock runs from its own beam's start.
    EXPECT_GT(std::fabs(hitsB[0] - hitsA[1]), 0.1f);
    EXPECT_NEAR(hitsB[1] - hitsB[0], 0.5f, 1e-3);
}

TEST_F(MagicEffectJacksFieldTest, ABeamWhoseEnemyIsGoneEndsWithoutAnotherHit) {
    struct Case {
        const char* name;
        bool fieldAlive;   // the field still stands when the enemy goes
        int framesAfter;   // frames after the enemy is gone until the beam is
    };
    // A standing field hears its enemy's body leave as it is destroyed; a beam left behind by
    // an ended field notices on its next frame.
    const Case cases[] = {{"field standing", true, 0}, {"field ended", false, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The first hit (1 damage) leaves the enemy below zero: it dies and is gone half a second later.
        eng::Ref<game::EnemyBase> enemy = Standing({0, 10, 0}, 0);
        Frames(1);
        eng::Ref<MagicEffectJacksField> field = Field({0, 10, 0}, k.fieldAlive ? 10.0f : 0.05f);
        FramesUntil([&] { return !Beams().empty(); });
        ASSERT_EQ(Beams().size(), 1u);
        eng::Ref<MagicEffectJacksFieldBeam> beam = Beams()[0];
        eng::Ref<eng::GameObject> line = beam->BeamObject();
        eng::Ref<eng::GameObject> end = beam->BeamEnd();
        ASSERT_TRUE(line);
        ASSERT_TRUE(end);
        FramesUntil([&] { return !enemy; });
        ASSERT_FALSE(enemy);
        EXPECT_EQ(static_cast<bool>(field), k.fieldAlive);
        const float total = weapon->TotalDamage();
        EXPECT_GE(weapon->KillCount(), 1);
        EXPECT_EQ(static_cast<bool>(beam), k.framesAfter > 0);
        Frames(k.framesAfter);
        EXPECT_FALSE(beam);
        EXPECT_FALSE(line);
        EXPECT_FALSE(end);
        Seconds(1.0);
        EXPECT_FLOAT_EQ(weapon->TotalDamage(), total);
        if (field) eng::Destroy(field->gameObject());
    }
}

TEST_F(MagicEffectJacksFieldTest, OnlyEnemyBodiesAreLinked) {
    // A body without an enemy, and a kill zone: neither gets a beam nor ends the field.
    eng::GameObject* stray = eng::GameObject::Create("Stray");
    stray->tag = game::EnemyBase::kBodyTag;
    stray->AddComponent<eng::CircleCollider2D>()->radius = 0.3f;
    stray->transform()->SetPosition({0, 10, 0});
    eng::GameObject* zone = eng::Templates::Instantiate(game::kKillZoneTemplate);
    zone->transform()->SetPosition({0, 10, 0});
    // An enemy has a body and a hit area: it gets one beam.
    game::EnemyBase* e = Standing({0.5f, 10, 0});
    Frames(1);
    eng::Ref<MagicEffectJacksField> field = Field({0, 10, 0}, 2.0f);
    Frames(10);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->Enemies().size(), 1u);
    EXPECT_NE(field->BeamOf(e), nullptr);
    EXPECT_EQ(Beams().size(), 1u);
    // The stray body leaving is ignored as well.
    stray->transform()->SetPosition({20, 10, 0});
    Frames(3);
    EXPECT_EQ(field->Enemies().size(), 1u);
    EXPECT_FALSE(eng::logging::CapturedContains("destroy beam", eng::LogLevel::Info));
}

TEST_F(MagicEffectJacksFieldTest, TheDrawnAreaOpensToTheRangeAndClosesBeforeTheEnd) {
    MagicEffectJacksField* field = Field({0, 10, 0}, 1.0f, 1.5f);
    ASSERT_TRUE(field->area);
    eng::Ref<eng::Transform> area = field->area;
    EXPECT_FLOAT_EQ(area->localScale().x, 0);
    Seconds(0.4);
    EXPECT_NEAR(area->localScale().x, 1.5f, 1e-3);
    EXPECT_NEAR(area->localScale().y, 1.5f, 1e-3);
    Seconds(0.6);
    ASSERT_TRUE(area);
    EXPECT_LT(area->localScale().x, 1.0f);
}

}  // namespace
