/*
 * Checks the life of a volt mine: it is laid with a given reach, drifts, arms itself after half a
 * second, and is replaced by an explosion when an enemy enters its circle. Entering is what
 * counts, so enemies are moved in and out at chosen moments, before or after the arming. Most
 * mines are made by hand from the template with their weapon and speed set first; the fan test
 * goes through the weapon's own attack. Damage is read from the enemies' health and from the
 * weapon's total.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Player/Weapon/MagicEffect/LineCircleDraw.h"
#include "Player/Weapon/MagicEffect/MagicEffectMineVolt.h"
#include "Player/Weapon/MagicEffect/MagicEffectMineVoltExplosion.h"
#include "Player/Weapon/WeaponMineVolt.h"
#include "TrapTestSupport.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace {

using game::MagicEffectMineVolt;
using game::MagicEffectMineVoltExplosion;

class MagicEffectMineVoltTest : public test::TrapFixture {
protected:
    void SetUp() override {
        test::TrapFixture::SetUp();
        weapon = Weapon<game::WeaponMineVolt>(game::kWeaponMineVoltTemplate);
    }
    // A mine of the weapon laid by hand; it does not drift unless given a speed.
    MagicEffectMineVolt* Mine(eng::Vec3 at, float range = 1.2f, float speed = 0) {
        eng::GameObject* go = eng::Templates::Instantiate(game::kMineVoltTemplate);
        auto* mine = go->GetComponent<MagicEffectMineVolt>();
        mine->weapon = weapon;
        mine->SetSpeed(speed);
        // The 0 is the heading, straight up, so a mine with a speed drifts along y.
        mine->StartAttack(at, 0, range);
        return mine;
    }
    // Moves an enemy and lets physics see it.
    void MoveEnemy(game::EnemyBase* e, eng::Vec3 to) {
        // Setting the position alone triggers nothing; contacts are found while frames run. The
        // three frames also cost 0.05 s, which counts towards the arming time.
        e->transform()->SetPosition(to);
        Frames(3);
    }

    game::WeaponMineVolt* weapon = nullptr;
};

TEST_F(MagicEffectMineVoltTest, LayingSizesTheTriggerTheOutlineAndTheSparkRing) {
    struct Case {
        float range;
        float ringScale;
    };
    // The spark ring is scaled to the reach plus 1.5: 2 gives 3.5, 0.5 gives 2 and 1.2 gives 2.7.
    const Case cases[] = {{2, 3.5f}, {0.5f, 2}, {1.2f, 2.7f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.range);
        MagicEffectMineVolt* mine = Mine({1, 2, 0}, k.range);
        EXPECT_FLOAT_EQ(mine->circleCollider->radius, k.range);
        EXPECT_FLOAT_EQ(mine->circleDraw->radius, k.range);
        eng::ParticleSystem* ring = mine->circleParticle.Get();
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->transform()->localScale(), (eng::Vec3{k.ringScale, k.ringScale, k.ringScale}));
        EXPECT_FLOAT_EQ(ring->startLifetime, mine->Lifetime());
        EXPECT_FALSE(mine->IsHitActive());
        EXPECT_FLOAT_EQ(mine->Timer(), 0.5f);
        // The outline's first point stands straight above the mine.
        Frames(1);
        eng::Vec3 top = mine->circleDraw->lineRenderer->GetPosition(0);
        EXPECT_NEAR(top.x, 1, 1e-4);
        EXPECT_NEAR(top.y, 2 + k.range, 1e-4);
        eng::Destroy(mine->gameObject());
    }
}

TEST_F(MagicEffectMineVoltTest, ANegativeRangeGivesAMineWithoutReach) {
    MagicEffectMineVolt* mine = Mine({0, 0, 0}, -3);
    // The reach is cut off at zero, and the trigger and the outline get the same value, so what is
    // drawn matches what reacts.
    EXPECT_FLOAT_EQ(mine->circleCollider->radius, 0);
    EXPECT_FLOAT_EQ(mine->circleDraw->radius, 0);
}

TEST_F(MagicEffectMineVoltTest, TheMineIsArmedHalfASecondAfterItIsLaid) {
    MagicEffectMineVolt* mine = Mine({0, 0, 0});
    // 29 frames are 0.483 s, just under the half second; the thirtieth reaches it.
    Frames(29);
    EXPECT_FALSE(mine->IsHitActive());
    Frames(1);
    EXPECT_TRUE(mine->IsHitActive());
}

TEST_F(MagicEffectMineVoltTest, ThePauseHoldsTheArmingAndTheDrift) {
    MagicEffectMineVolt* mine = Mine({0, 0, 0}, 1.2f, 30);
    // Frames go on while game time stands still. Afterwards the full 30 frames are needed to arm,
    // which shows that none of the pause was counted.
    eng::Time::SetTimeScale(0);
    Frames(60);
    EXPECT_FALSE(mine->IsHitActive());
    EXPECT_EQ(mine->transform()->position(), (eng::Vec3{0, 0, 0}));
    eng::Time::SetTimeScale(1);
    Frames(30);
    EXPECT_TRUE(mine->IsHitActive());
    EXPECT_NEAR(mine->transform()->position().y, 1.5f, 1e-3);  // 3 units a second for half a second
}

TEST_F(MagicEffectMineVoltTest, AnEnemyEnteringBeforeTheMineIsArmedDoesNothing) {
    auto* enemy = Standing({10, 0, 0});
    Frames(1);
    eng::Ref<MagicEffectMineVolt> mine = Mine({0, 0, 0});
    // The entry happens within 0.05 s of laying, long before the mine is armed. That entry is used
    // up, and staying inside does not produce another.
    MoveEnemy(enemy, {0.5f, -0.3f, 0});  // body inside the circle at once
    Frames(40);                           // armed meanwhile, the enemy still inside
    EXPECT_TRUE(mine);
    EXPECT_TRUE(mine->IsHitActive());
    EXPECT_TRUE(All<MagicEffectMineVoltExplosion>().empty());
    EXPECT_FLOAT_EQ(weapon->TotalDamage(), 0);
}

TEST_F(MagicEffectMineVoltTest, TheEnemyItWasLaidOnSetsItOffOnlyByComingBack) {
    auto* enemy = Standing({0, 0, 0});
    Frames(1);
    eng::Ref<MagicEffectMineVolt> mine = Mine(enemy->Position());
    Seconds(1);
    // Standing on the mine: armed but not set off, and the mine does not hit the enemy itself.
    EXPECT_TRUE(mine);
    EXPECT_EQ(enemy->Health(), 1000);
    // Leaving ends the contact, so the return counts as a new entry, this time into an armed mine.
    MoveEnemy(enemy, {10, 0, 0});
    EXPECT_TRUE(mine);
    MoveEnemy(enemy, {0.3f, 0, 0});
    EXPECT_FALSE(mine);
    EXPECT_EQ(All<MagicEffectMineVoltExplosion>().size(), 1u);
}

TEST_F(MagicEffectMineVoltTest, AnArmedMineTurnsIntoAnExplosionThatHitsEveryEnemyInIt) {
    // Inside the circle since before the arming, so it does not set the mine off, yet the
    // explosion must still hit it.
    auto* near = Standing({0.4f, 0.2f, 0});
    auto* walker = Standing({10, 0, 0});
    auto* far = Standing({6, 6, 0});
    Frames(1);
    eng::Ref<MagicEffectMineVolt> mine = Mine({0, 0.5f, 0}, 1.0f);
    Seconds(1);
    EXPECT_TRUE(mine);
    // The spread of a value of 15 is 12 to 18; its draws give 15 here.
    Script().Floats(12, 18, {15, 15, 15});
    // From the mine at (0, 0.5) this point is about 0.71 away, inside the reach of 1, so the
    // walker sets it off.
    MoveEnemy(walker, {-0.5f, 0, 0});
    EXPECT_FALSE(mine);
    std::vector<MagicEffectMineVoltExplosion*> blasts = All<MagicEffectMineVoltExplosion>();
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0]->weapon.Get(), weapon);
    EXPECT_EQ(blasts[0]->transform()->position(), (eng::Vec3{0, 0.5f, 0}));
    Frames(2);
    EXPECT_EQ(near->Health(), 985);
    EXPECT_EQ(walker->Health(), 985);
    EXPECT_EQ(far->Health(), 1000);
    // Two hits of 15: the explosion carries the mine's weapon, so its damage is added to that
    // weapon's total.
    EXPECT_FLOAT_EQ(weapon->TotalDamage(), 30);
    // It stays where it was made until its short lifetime ends.
    eng::Ref<MagicEffectMineVoltExplosion> blast = blasts[0];
    Seconds(1);
    EXPECT_FALSE(blast);
}

TEST_F(MagicEffectMineVoltTest, KillZonesDoNotEndAMine) {
    eng::GameObject* zone = eng::Templates::Instantiate(game::kKillZoneTemplate);
    zone->transform()->SetPosition({0, 0, 0});
    zone->transform()->SetLocalScale({4, 4, 1});
    eng::Ref<MagicEffectMineVolt> mine = Mine({0, 0, 0});
    // The zone covers the mine from the start, so being alive at 0.9 s shows the zone is ignored.
    // The mine then ends by its lifetime, at 1 s, and leaves no explosion.
    mine->SetLifetime(1);
    Seconds(0.9);
    EXPECT_TRUE(mine);
    Seconds(0.2);
    EXPECT_FALSE(mine);
    EXPECT_TRUE(All<MagicEffectMineVoltExplosion>().empty());
}

TEST_F(MagicEffectMineVoltTest, ALaidFanDriftsApart) {
    weapon->multiLaunchCount = 3;
    auto* enemy = Standing({0, 0, 0});
    // Fixes the random direction of the fan at 0, so the mines' headings do not change from run to
    // run.
    Script().Floats(0, 360, {0});
    weapon->Attack({0, -5, 0}, enemy);
    std::vector<MagicEffectMineVolt*> mines = All<MagicEffectMineVolt>();
    ASSERT_EQ(mines.size(), 3u);
    Seconds(2);
    float d01 = eng::Vec3::Distance(mines[0]->transform()->position(), mines[1]->transform()->position());
    float d02 = eng::Vec3::Distance(mines[0]->transform()->position(), mines[2]->transform()->position());
    // The enemy stands at the origin and the mines start there, so the distance from the origin is
    // the distance travelled. It equals a tenth of the speed for each of the two seconds.
    float travelled = mines[0]->transform()->position().Length();
    EXPECT_NEAR(travelled, mines[0]->Speed() / 10 * 2, 1e-3);
    // Chords of 10 and 20 degrees on the circle the mines have travelled.
    EXPECT_NEAR(d01, 2 * travelled * std::sin(5 * 3.1415927f / 180), 1e-3);
    EXPECT_NEAR(d02, 2 * travelled * std::sin(10 * 3.1415927f / 180), 1e-3);
}

}  // namespace
