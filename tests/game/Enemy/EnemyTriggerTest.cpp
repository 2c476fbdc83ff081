/*
 * Checks what enemies do when trigger areas overlap: the word of the lower-priority enemy fades to
 * half alpha, and a no-entry area pushes an enemy down. Priorities are normally drawn at random,
 * so SetUp installs scripted numbers and Standing() queues the wanted value before the enemy draws
 * it.
 */
#include <gtest/gtest.h>

#include "Enemy/EnemyBase.h"
#include "EnemyTestSupport.h"
#include "engine/core/Templates.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/WorldText.h"
#include "typing/InputWordControl.h"
#include "typing/WordoutEffect.h"

namespace {

using game::EnemyBase;

class EnemyTriggerTest : public test::EnemyFixture {
protected:
    void SetUp() override {
        test::EnemyFixture::SetUp();
        random = &Script();
    }
    EnemyBase* Standing(eng::Vec3 at, int32_t priority) {
        // The queue is keyed by the exact range asked for. If the enemy drew from another range,
        // it would get the low end of that range and the check below would fail.
        random->Ints(0, 9999, {priority});
        EnemyBase* e = Spawn(test::kStandingEnemy, at);
        Frames(1);  // its start step draws the priority
        EXPECT_EQ(e->Priority(), priority);
        return e;
    }
    float WordAlpha(EnemyBase* e) { return e->WordControl()->wordText->TextMesh()->color.a; }

    test::KeyedRandom* random = nullptr;
};

TEST_F(EnemyTriggerTest, OnlyTheLowerPriorityDimsAndAnyExitRestores) {
    EnemyBase* low = Standing({0, 0, 0}, 120);
    EnemyBase* high = Standing({0.2f, 0, 0}, 4000);
    Frames(3);
    EXPECT_FLOAT_EQ(WordAlpha(low), 0.5f);
    EXPECT_FLOAT_EQ(WordAlpha(high), 1.0f);
    low->transform()->SetPosition({20, 0, 0});
    Frames(3);
    EXPECT_FLOAT_EQ(WordAlpha(low), 1.0f);
}

TEST_F(EnemyTriggerTest, EqualPrioritiesDimNeither) {
    EnemyBase* a = Standing({0, 0, 0}, 77);
    EnemyBase* b = Standing({0.1f, 0, 0}, 77);
    Frames(3);
    EXPECT_FLOAT_EQ(WordAlpha(a), 1.0f);
    EXPECT_FLOAT_EQ(WordAlpha(b), 1.0f);
}

TEST_F(EnemyTriggerTest, ABodyTagWithoutAnEnemyIsSkipped) {
    EnemyBase* e = Standing({0, 0, 0}, 0);
    eng::GameObject* stray = eng::GameObject::Create("stray");
    stray->tag = EnemyBase::kBodyTag;
    // The collider covers the enemy, so the overlap does happen and the handler meets a body tag
    // with no enemy behind it.
    stray->AddComponent<eng::CircleCollider2D>()->radius = 1;
    Frames(3);
    EXPECT_FLOAT_EQ(WordAlpha(e), 1.0f);
    EXPECT_TRUE(eng::IsAlive(e));
}

TEST_F(EnemyTriggerTest, NoEntryAreaPushesTheEnemyDownOnce) {
    EnemyBase* e = Standing({3, 2, 0}, 0);
    eng::GameObject* area = eng::Templates::Instantiate(game::kNoEntryAreaTemplate);
    area->transform()->SetPosition({3, 2.5f, 0});
    Frames(5);
    // One push takes it from 2 to 2 - 10 = -8; a second one would give -18.
    EXPECT_EQ(e->Position(), (eng::Vec3{3, -8, 0}));
}

}  // namespace
