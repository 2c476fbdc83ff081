/*
 * Checks to the frame what happens when an enemy dies, attacks on contact or has its word
 * finished. SetUp spawns one counted soldier with known health, experience and damage; each test
 * then triggers an event, stops one frame short of the expected moment, and runs the last frame to
 * see the change. Results are read from the player's counters, the manager's count for the kind
 * and the number of destroy callbacks. Since the enemy vanishes during most tests, its Ref tells
 * whether the raw pointer may still be used.
 */
#include <gtest/gtest.h>

#include "Enemy/EnemyBase.h"
#include "Enemy/EnemyManager.h"
#include "EnemyTestSupport.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/CharacterRig.h"
#include "typing/InputWordControl.h"
#include "typing/PlayerKeyTypeControl.h"

namespace {

using game::EnemyBase;
using game::EnemyManager;
using game::EnemyType;

// Frames of the fixed 1/60 s frame in the death (0.5 s) and in the contact attack (0.5 s to the
// player's hit, 1.5 s to the end).
constexpr int kDeathFrames = 30;
constexpr int kAttackHitFrames = 30;
// Counted from the start of the attack, like the hit, so 60 frames lie between the two.
constexpr int kAttackEndFrames = 90;

class EnemyTimelineTest : public test::EnemyFixture {
protected:
    void SetUp() override {
        test::EnemyFixture::SetUp();
        manager = EnemyManager::Instance();
        enemy = Spawn(test::kStandingEnemy, {0, 4, 0});
        enemy->enemyType = EnemyType::soldier;
        enemy->health = 3;
        enemy->exp = 7;
        enemy->damage = 4;
        // The kind is set only after the spawn, so the count is raised by hand. Tests expect 1
        // while the enemy lives and 0 once it has left.
        manager->EnemyCountUp(EnemyType::soldier);
        enemy->OnDestroyAction += [this] { ++destroyed; };
        ref = enemy;
        Frames(1);
    }
    // The fallback of -99 keeps a kind without a count from passing as 0 or 1.
    int32_t Soldiers() const { return manager->EnemyCount(EnemyType::soldier).value_or(-99); }
    bool Registered() const {
        for (const auto& t : game::PlayerKeyTypeControl::Instance()->CheckTargets())
            if (t == eng::Ref<eng::GameObject>(enemy->gameObject())) return true;
        return false;
    }

    EnemyManager* manager = nullptr;
    // Dangles once the enemy is destroyed; check ref first.
    EnemyBase* enemy = nullptr;
    eng::Ref<EnemyBase> ref;
    int destroyed = 0;
};

TEST_F(EnemyTimelineTest, DeathPaysOutHalfASecondLater) {
    int32_t perfect = player->PerfectInputCount();
    float expBefore = static_cast<float>(player->Exp());
    EXPECT_TRUE(Registered());
    EXPECT_TRUE(enemy->Damage(false, 4));
    EXPECT_EQ(enemy->monster->state(), eng::CharacterRig::State::Dead);
    // After 29 of the 30 frames nothing may have been paid out yet. The next frame brings the
    // removal, the count and the experience all at once.
    Frames(kDeathFrames - 1);
    ASSERT_TRUE(ref);
    EXPECT_EQ(Soldiers(), 1);
    EXPECT_EQ(static_cast<float>(player->Exp()), expBefore);
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(Soldiers(), 0);
    EXPECT_EQ(static_cast<float>(player->Exp()), expBefore + 7);
    // No letter was typed, yet the word counts as perfect: what matters is that it has no miss.
    EXPECT_EQ(player->PerfectInputCount(), perfect + 1);
    EXPECT_TRUE(eng::logging::CapturedContains("perfect", eng::LogLevel::Info));
    EXPECT_TRUE(eng::logging::CapturedContains("destroy", eng::LogLevel::Info));
    EXPECT_FALSE(Registered());
}

TEST_F(EnemyTimelineTest, AWordWithAMissCountsAsMissed) {
    game::InputWordControl* word = enemy->WordControl();
    word->SetWord("cat");
    word->SetChara(u'c');
    // A wrong second letter for "cat", which costs the word its perfect mark for good.
    word->SetChara(u'x');
    ASSERT_FALSE(word->IsPerfect());
    int32_t missed = player->MissInputCount();
    int32_t perfect = player->PerfectInputCount();
    enemy->Damage(false, 10);
    Frames(kDeathFrames);
    EXPECT_EQ(player->MissInputCount(), missed + 1);
    EXPECT_EQ(player->PerfectInputCount(), perfect);
}

TEST_F(EnemyTimelineTest, ContactAttackHitsThePlayerOnceThenLeaves) {
    int32_t health = player->NowHealth();
    int32_t words = player->PerfectInputCount() + player->MissInputCount();
    float expBefore = static_cast<float>(player->Exp());
    enemy->Attack();
    // The hit area is switched off as soon as the attack starts, long before the damage lands.
    EXPECT_FALSE(enemy->hitAreaCollider->enabled());
    Frames(kAttackHitFrames - 1);
    enemy->Attack();  // a second contact while attacking changes nothing
    EXPECT_EQ(player->NowHealth(), health);
    Frames(1);
    EXPECT_EQ(player->NowHealth(), health - 4);
    // 90 - 30 - 1 = 59 more frames lead to frame 89, the last one in which the enemy exists.
    Frames(kAttackEndFrames - kAttackHitFrames - 1);
    ASSERT_TRUE(ref);
    EXPECT_EQ(Soldiers(), 1);
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Soldiers(), 0);
    EXPECT_EQ(player->NowHealth(), health - 4);
    // Leaving through an attack earns no experience and adds to neither word counter, unlike a
    // death.
    EXPECT_EQ(static_cast<float>(player->Exp()), expBefore);
    EXPECT_EQ(player->PerfectInputCount() + player->MissInputCount(), words);
}

TEST_F(EnemyTimelineTest, DeathAndAttackEndingInOneFrameLeaveOnce) {
    enemy->Attack();
    // The deadly hit comes 60 frames into the attack, so the 30-frame death and the 90-frame
    // attack both end in frame 90.
    Frames(kAttackEndFrames - kDeathFrames);
    EXPECT_TRUE(enemy->Damage(false, 10));
    Frames(kDeathFrames - 1);
    ASSERT_TRUE(ref);
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(Soldiers(), 0);
    Frames(5);
    // A second departure would have taken the count down to -1.
    EXPECT_EQ(Soldiers(), 0);
}

TEST_F(EnemyTimelineTest, ARunningDeathSurvivesANewWord) {
    enemy->Damage(false, 10);
    Frames(10);
    // A re-entered word re-initialises the enemy; the death under way must not start again.
    enemy->Init();
    // Asks for the death again, 10 frames into the one already running. The counter may rise by
    // one only, so the payout must happen a single time.
    enemy->DeadOut();
    int32_t words = player->PerfectInputCount() + player->MissInputCount();
    Frames(kDeathFrames);
    EXPECT_FALSE(ref);
    EXPECT_EQ(player->PerfectInputCount() + player->MissInputCount(), words + 1);
    EXPECT_EQ(Soldiers(), 0);
}

TEST_F(EnemyTimelineTest, FinishedWordQueuesTheEnemyForThePlayer) {
    game::InputWordControl* word = enemy->WordControl();
    word->SetWord("ox");
    size_t queued = player->targetEnemys.size();
    word->SetChara(u'o');
    word->SetChara(u'x');
    // The last letter queues the enemy directly, without a frame in between.
    ASSERT_EQ(player->targetEnemys.size(), queued + 1);
    EXPECT_EQ(player->targetEnemys.back().Get(), enemy);
    EXPECT_EQ(enemy->LastWord(), "ox");
}

}  // namespace
