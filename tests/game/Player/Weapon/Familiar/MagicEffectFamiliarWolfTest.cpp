/*
 * Steps a summoned wolf familiar frame by frame through entry, search, dash, bites, loss of its
 * target and end of life. A wolf stays hidden for half a second, then searches, dashes to the
 * place where the enemy stood and starts a bite loop; an enemy body that touches it starts that
 * loop earlier. Whether a search or a contact gave the target decides what happens when the target
 * is gone. Expected times rest on 60 frames a second, and bites are read from the hit times that
 * NoteHits collects from the moment it is called.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "FamiliarTestSupport.h"
#include "Player/Weapon/MagicEffect/MagicEffectFamiliarWolfPortal.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/AfterImage.h"
#include "engine/render/CharacterRig.h"

namespace {

using game::MagicEffectFamiliarWolf;
using game::MagicEffectFamiliarWolfPortal;

class MagicEffectFamiliarWolfTest : public test::FamiliarFixture {
protected:
    // Runs frames one by one until `done` holds (at most `seconds`); false when it never did.
    template <class F>
    bool RunUntil(F done, double seconds = 10) {
        // Adding 0.5 before the cast rounds to the nearest frame count, so a product that floating
        // point leaves just under a whole number loses no frame: 0.2 s gives 12 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            if (done()) return true;
            Frames(1);
        }
        // The loop tests before each step, so the state after the last frame is looked at here.
        return done();
    }
    static bool RigShown(MagicEffectFamiliarWolf* w) { return w->monster->gameObject()->activeSelf(); }
    static bool TrailOn(MagicEffectFamiliarWolf* w) { return w->afterImageEffect->isOn(); }
};

// ---- entry and portal -----------------------------------------------------------------------

TEST_F(MagicEffectFamiliarWolfTest, AWolfComesOutOfItsPortalHalfASecondAfterTheSummons) {
    MagicEffectFamiliarWolf* w = Wolf({2, 1, 0});
    auto portals = All<MagicEffectFamiliarWolfPortal>();
    ASSERT_EQ(portals.size(), 1u);
    EXPECT_EQ(portals[0]->transform()->position(), (eng::Vec3{2, 1, 0}));
    EXPECT_FALSE(RigShown(w));
    EXPECT_FALSE(TrailOn(w));
    // The angle is -1 until a search has run; the dash test below expects 0 to 360 afterwards.
    EXPECT_FLOAT_EQ(w->SearchAngle(), -1);
    EXPECT_FLOAT_EQ(w->GetComponent<eng::CircleCollider2D>()->radius, 0.6f);
    EXPECT_FLOAT_EQ(w->Lifetime(), 30);
    EXPECT_FLOAT_EQ(w->Speed(), 50);
    // 29 frames are one short of half a second, so the single frame that follows must be the one
    // that brings the wolf out.
    Frames(29);
    EXPECT_FALSE(w->IsObjectActive());
    EXPECT_FALSE(RigShown(w));
    Frames(1);
    EXPECT_TRUE(w->IsObjectActive());
    EXPECT_TRUE(RigShown(w));
    EXPECT_TRUE(w->monster->blinking());
}

// The wolf lives 0.3 s and the portal longer. Checks 0.1 s before and 0.1 s after the portal's
// lifeTime bracket its end, and moving the wolf away shows that the portal keeps its place.
TEST_F(MagicEffectFamiliarWolfTest, ThePortalClosesAfterItsOwnLifeTime) {
    MagicEffectFamiliarWolf* w = Wolf({0, 0, 0}, 0.3f);
    eng::Ref<MagicEffectFamiliarWolfPortal> portal = All<MagicEffectFamiliarWolfPortal>().at(0);
    float life = portal->lifeTime;
    // With more than 0.5 s the first check comes later than 0.4 s, when the wolf's 0.3 s are
    // already over.
    ASSERT_GT(life, 0.5f);
    // It does not follow the wolf and outlives it here.
    w->transform()->SetPosition({5, 5, 0});
    Seconds(life - 0.1);
    EXPECT_TRUE(portal);
    EXPECT_EQ(portal->transform()->position(), (eng::Vec3{0, 0, 0}));
    Seconds(0.2);
    EXPECT_FALSE(portal);
}

// ---- search, dash and bites -----------------------------------------------------------------

TEST_F(MagicEffectFamiliarWolfTest, TheWolfSearchesDashesInSixTenthsASecondPerUnitThenBites) {
    struct Case {
        eng::Vec3 enemy;
        float speed;
    };
    // The dash never depends on the wolf's speed.
    const Case cases[] = {{{3, 0, 0}, 50}, {{0, 5, 0}, 500}, {{-1.5f, 0, 0}, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.enemy.x + k.enemy.y);
        game::EnemyBase* e = Standing(k.enemy);
        std::vector<float> hits;
        NoteHits(e, hits);
        Frames(1);
        // The last argument is bites a minute: 120 gives one every 60 / 120 = 0.5 s, the step used
        // for the expected hit times below.
        MagicEffectFamiliarWolf* w = Wolf({0, 0, 0}, 30, 0.6f, k.speed, 120);
        ASSERT_TRUE(RunUntil([&] { return w->IsSearching(); }, 1));
        EXPECT_TRUE(TrailOn(w));
        EXPECT_EQ(w->monster->state(), eng::CharacterRig::State::Run);
        EXPECT_GE(w->SearchAngle(), 0);
        EXPECT_LE(w->SearchAngle(), 360);
        EXPECT_TRUE(eng::logging::CapturedContains("angle ", eng::LogLevel::Info));
        // The stages come one frame apart: the search, then the target, then the dash. Stepping
        // single frames keeps them apart and puts dashStart on the frame in which IsMove() first
        // holds.
        Frames(1);
        EXPECT_EQ(w->TargetEnemy(), e);
        EXPECT_FALSE(w->IsMove());
        Frames(1);
        ASSERT_TRUE(w->IsMove());
        float dashStart = eng::Time::time();
        // The dash ends where the enemy stood when it began, and the bites find it wherever it is.
        e->transform()->SetPosition(k.enemy + eng::Vec3{0, -8, 0});
        // At 0.6 s per unit the cases take 1.8 s for 3 units, 3 s for 5 and 0.9 s for 1.5.
        float dash = eng::Vec3::Distance({0, 0, 0}, k.enemy) * 0.6f;
        Seconds(dash - 0.05);
        EXPECT_TRUE(hits.empty());
        EXPECT_TRUE(TrailOn(w));
        // This ends 1.05 s after the arrival: late enough for the bites at 0, 0.5 and 1 s, too
        // early for a fourth at 1.5 s.
        Seconds(1.1);
        ASSERT_EQ(hits.size(), 3u);
        for (size_t i = 0; i < hits.size(); ++i) EXPECT_NEAR(hits[i] - dashStart, dash + 0.5f * i, 1e-3) << i;
        EXPECT_FALSE(TrailOn(w));
        EXPECT_TRUE(w->IsBiting());
        eng::Vec3 p = w->transform()->position();
        EXPECT_NEAR(p.x, k.enemy.x, 1e-4);
        EXPECT_NEAR(p.y, k.enemy.y, 1e-4);
        // Both must go before the next case, or the old enemy could be chosen as target and the
        // old wolf could bite the new one.
        eng::Destroy(w->gameObject());
        eng::Destroy(e->gameObject());
        Frames(1);
    }
}

TEST_F(MagicEffectFamiliarWolfTest, ABiteTriggersTheRigsAttackAndGoesBackToIdle) {
    game::EnemyBase* e = Standing({2, 0, 0});
    Frames(1);
    MagicEffectFamiliarWolf* w = Wolf({0, 0, 0}, 30, 0.6f, 50, 60);
    // Half a second of entry and 1.2 s for the two units make about 1.7 s, so a limit of 3 s
    // leaves room.
    ASSERT_TRUE(RunUntil([&] { return w->IsBiting(); }, 3));
    // The animator takes the trigger at its next step.
    Frames(1);
    EXPECT_EQ(w->monster->state(), eng::CharacterRig::State::Attack);
    EXPECT_EQ(w->TargetEnemy(), e);
    // At 60 bites a minute the next bite is a full second after the first, so the rig is seen back
    // in Idle before another attack can be triggered.
    Seconds(0.6);
    EXPECT_EQ(w->monster->state(), eng::CharacterRig::State::Idle);
}

TEST_F(MagicEffectFamiliarWolfTest, WithNoEnemyTheWolfStandsWhereItWasSummoned) {
    MagicEffectFamiliarWolf* w = Wolf({1, 2, 0});
    // Three seconds are well past the entry. The search stays open without a target, which is what
    // lets the wolf take the late enemy below.
    Seconds(3);
    EXPECT_TRUE(w->IsSearching());
    EXPECT_EQ(w->TargetEnemy(), nullptr);
    EXPECT_FALSE(w->IsMove());
    EXPECT_EQ(w->transform()->position(), (eng::Vec3{1, 2, 0}));
    // An enemy that turns up is found at the next frame.
    game::EnemyBase* e = Standing({6, 2, 0});
    Frames(2);
    EXPECT_EQ(w->TargetEnemy(), e);
}

// The enemy stands 0.3 from the wolf, inside its radius of 0.6, so the contact sets the target
// while the rig is still hidden. The first bite must come within 0.1 s, long before the entry ends
// at 0.5 s.
TEST_F(MagicEffectFamiliarWolfTest, AnEnemyBodyTouchingTheWolfDuringItsEntryIsBittenAtOnce) {
    game::EnemyBase* e = Standing({0.3f, 0, 0});
    std::vector<float> hits;
    NoteHits(e, hits);
    Frames(1);
    float summoned = eng::Time::time();
    MagicEffectFamiliarWolf* w = Wolf({0, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return !hits.empty(); }, 0.2));
    EXPECT_FALSE(RigShown(w));
    EXPECT_FALSE(w->IsObjectActive());
    EXPECT_EQ(w->TargetEnemy(), e);
    EXPECT_FALSE(w->IsSearching());
    EXPECT_LT(hits[0] - summoned, 0.1f);
    // A second body touching it does not change its target.
    game::EnemyBase* other = Standing({-0.3f, 0, 0});
    Frames(3);
    // The contact is also reported by hand, so the check does not depend on physics having paired
    // the second body with the wolf in those three frames.
    w->ContactHit(other->GetComponent<eng::Collider2D>());
    EXPECT_EQ(w->TargetEnemy(), e);
}

// Everything stands more than 30 units from the wolf, so only the calls made here count as
// contacts. The enemy's hit area is refused although it belongs to an enemy; the collider on the
// enemy object itself is accepted, and the wolf is biting as soon as that call returns.
TEST_F(MagicEffectFamiliarWolfTest, OnlyAnEnemyBodyGivesTheWolfATargetAndNothingRemovesIt) {
    game::EnemyBase* e = Standing({0, 30, 0});
    eng::GameObject* zone = eng::Templates::Instantiate(game::kKillZoneTemplate);
    zone->transform()->SetPosition({0, -30, 0});
    Frames(1);
    MagicEffectFamiliarWolf* w = Wolf({20, 0, 0});
    w->ContactHit(zone->GetComponent<eng::Collider2D>());
    w->ContactHit(e->hitAreaCollider.Get());
    EXPECT_FALSE(w->IsDestroyed());
    EXPECT_EQ(w->TargetEnemy(), nullptr);
    EXPECT_FALSE(w->IsBiting());
    w->ContactHit(e->GetComponent<eng::Collider2D>());
    EXPECT_EQ(w->TargetEnemy(), e);
    EXPECT_TRUE(w->IsBiting());
}

// Facing is the sign of the rig's x scale, whose size stays 1. When the target has the wolf's own
// x, the side alone cannot decide: above turns the rig left, below turns it right.
TEST_F(MagicEffectFamiliarWolfTest, TheRigFacesLeftForTargetsLeftOrStraightAbove) {
    struct Case {
        const char* name;
        eng::Vec3 enemy;
        bool left;
    };
    const Case cases[] = {
        {"left", {-3, 0, 0}, true},
        {"straight above", {0, 3, 0}, true},
        {"right", {3, 0, 0}, false},
        {"straight below", {0, -3, 0}, false},
        {"up and right", {2, 2, 0}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        game::EnemyBase* e = Standing(k.enemy);
        Frames(1);
        MagicEffectFamiliarWolf* w = Wolf({0, 0, 0});
        ASSERT_TRUE(RunUntil([&] { return w->IsMove(); }, 1));
        float x = w->monster->transform()->localScale().x;
        EXPECT_EQ(x < 0, k.left);
        EXPECT_FLOAT_EQ(std::fabs(x), 1);
        eng::Destroy(w->gameObject());
        eng::Destroy(e->gameObject());
        Frames(1);
    }
}

TEST_F(MagicEffectFamiliarWolfTest, TheWolfLeavesWhenItsLifespanEnds) {
    game::EnemyBase* e = Standing({0, 0, 0});
    Frames(1);
    eng::Ref<MagicEffectFamiliarWolf> w = Wolf({0, 0, 0}, 2);
    // The checks at 1.95 s and 2.05 s bracket the life of 2 s.
    Seconds(1.95);
    EXPECT_TRUE(w);
    Seconds(0.1);
    EXPECT_FALSE(w);
    EXPECT_TRUE(eng::logging::CapturedContains("life over", eng::LogLevel::Info));
    // Hits are noted only once the wolf is gone, so an entry here would be a bite that outlived
    // it.
    std::vector<float> hits;
    NoteHits(e, hits);
    Seconds(1);
    EXPECT_TRUE(hits.empty());
}

// ---- losing a target ------------------------------------------------------------------------

TEST_F(MagicEffectFamiliarWolfTest, ATargetLostAfterASearchIsReplacedAndTheBitesGoOnDuringTheNextDash) {
    game::EnemyBase* first = Standing({2, 0, 0});
    game::EnemyBase* next = Standing({-5, 0, 0});
    std::vector<float> nextHits;
    NoteHits(next, nextHits);
    Frames(1);
    MagicEffectFamiliarWolf* w = Wolf({0, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return w->IsBiting(); }, 3));
    ASSERT_EQ(w->TargetEnemy(), first);
    eng::Destroy(first->gameObject());
    Frames(1);
    EXPECT_EQ(w->TargetEnemy(), next);
    EXPECT_TRUE(w->IsSearching());
    // The bite loop that a finished dash started keeps running while the wolf looks for another
    // target. After a contact it stops instead, as the next test shows.
    EXPECT_TRUE(w->IsBiting());
    Frames(1);
    EXPECT_TRUE(w->IsMove());
    // Seven units: a dash of 4.2 s, but the running bite loop reaches the new target at once.
    Seconds(1);
    EXPECT_GE(nextHits.size(), 1u);
    // After 1 s of 4.2 s the wolf is still far away, so the bites counted above did not need it to
    // be near.
    EXPECT_GT(eng::Vec3::Distance(w->transform()->position(), next->transform()->position()), 1);
}

// A wolf that got its target by contact has not searched yet. Losing the target therefore opens
// its first search, and the bites pause until the dash of that search arrives.
TEST_F(MagicEffectFamiliarWolfTest, ATargetLostAfterAContactStartsANewSearchThatStopsTheBites) {
    game::EnemyBase* first = Standing({0.2f, 0, 0});
    Frames(1);
    MagicEffectFamiliarWolf* w = Wolf({0, 0, 0});
    // Out at 0.5 s, then a short dash onto the enemy it already bites.
    Seconds(0.8);
    ASSERT_EQ(w->TargetEnemy(), first);
    ASSERT_TRUE(w->IsMove());
    ASSERT_TRUE(w->IsBiting());
    ASSERT_FALSE(w->IsSearching());
    eng::Destroy(first->gameObject());
    Frames(1);
    EXPECT_TRUE(w->IsSearching());
    EXPECT_FALSE(w->IsBiting());
    EXPECT_TRUE(TrailOn(w));
    // The next enemy is hunted, and the bites start again only when the dash arrives.
    game::EnemyBase* next = Standing({4, 0, 0});
    std::vector<float> hits;
    NoteHits(next, hits);
    // From about x = 0.2 to x = 4 the dash takes roughly 0.6 * 3.8 = 2.3 s, so one second later it
    // is still under way and no bite may have landed.
    Seconds(1);
    EXPECT_EQ(w->TargetEnemy(), next);
    EXPECT_TRUE(hits.empty());
    ASSERT_TRUE(RunUntil([&] { return w->IsBiting(); }, 3));
    EXPECT_EQ(hits.size(), 1u);
}

// The wait is infinite for a rate of 0 or below, so the first bite is also the last. The negative
// case needs its own check, since 60 / -60 would give a wait of -1 s.
TEST_F(MagicEffectFamiliarWolfTest, ABiteRateThatIsNotPositiveBitesOnceAndNoMore) {
    const float rates[] = {0, -60};
    for (float rate : rates) {
        SCOPED_TRACE(rate);
        game::EnemyBase* e = Standing({0, 0, 0});
        std::vector<float> hits;
        NoteHits(e, hits);
        Frames(1);
        MagicEffectFamiliarWolf* w = Wolf({0, 0, 0}, 30, 0.6f, 50, rate);
        EXPECT_TRUE(std::isinf(w->BiteWait()));
        Seconds(2);
        EXPECT_EQ(hits.size(), 1u);
        eng::Destroy(w->gameObject());
        eng::Destroy(e->gameObject());
        Frames(1);
    }
}

}  // namespace
