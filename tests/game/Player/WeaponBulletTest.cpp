/*
 * Checks a bullet weapon on three levels: the timing and direction of its bursts, what one bullet
 * does to the enemies it touches, and how level-up cards and evolution steps change the weapon's
 * values. Burst tests place an enemy, run a frame, call Attack and let Watch step the game and
 * record bullets as they appear. Hit tests skip the flight: Bullet places a motionless bullet and
 * ContactHit is called by hand. Where a random draw decides the result, it is scripted before the
 * call that uses it, so exact health and angles can be compared. Angles run counterclockwise from
 * 0, straight up, so left is 90 and up-right is 315.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "Enemy/EnemyBase.h"
#include "Player/Weapon/MagicEffect/MagicEffectBullet.h"
#include "Player/Weapon/WeaponBullet.h"
#include "PlayerTestSupport.h"
#include "core/EvolutionItem.h"
#include "core/EvolutionTree.h"
#include "core/LevelUpItem.h"
#include "core/WeaponParameter.h"
#include "engine/core/DataAssets.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"

namespace {

using game::BulletType;
using game::MagicEffectBullet;
using game::WeaponBullet;

// Angle difference folded into (-180, 180].
float AngleGap(float a, float b) {
    // fmod keeps the sign of its first argument and stays within (-360, 360), so one correction by
    // 360 is enough. For example 350 against -5 gives 355 and then -5, and -45 against 315 gives
    // 0, the same heading.
    float d = std::fmod(a - b, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// Shares one weapon among the cases of a test, so the table-driven tests set the fields they
// depend on again at the top of their loops.
class WeaponBulletTest : public test::PlayerFixture {
protected:
    void SetUp() override {
        test::PlayerFixture::SetUp();
        Frames(1);
        weapon = LooseWeapon<WeaponBullet>(game::kWeaponBulletTemplate);
        // The exact health checks below rely on no critical hit adding damage, hence a chance
        // below zero.
        weapon->criticalChance = -1;
    }

    // Bullets seen so far by id, with the scaled time they appeared.
    struct Seen {
        // A Ref and not a plain pointer, because a bullet can be destroyed while the list still
        // holds it; it then tests false.
        eng::Ref<MagicEffectBullet> bullet;
        float time;
        // Taken on first sight, since a ricochet turns the bullet later.
        float facing;
    };
    // Runs frames for `seconds`, noting every new bullet when it appears.
    void Watch(double seconds, std::vector<Seen>& seen) {
        // Bullets are told apart by object, so one already listed is skipped. Bullets left over
        // from an earlier case would count as new in a fresh list, so callers that loop have to
        // destroy them first.
        auto note = [&] {
            for (MagicEffectBullet* b : eng::World::Get().FindObjectsOfType<MagicEffectBullet>()) {
                bool known = false;
                for (auto& s : seen) known = known || s.bullet.Get() == b;
                if (!known) seen.push_back({b, eng::Time::time(), b->transform()->eulerAngles().z});
            }
        };
        // Looks once before any frame runs, so a bullet fired inside Attack itself is recorded
        // with the time of the attack and not one frame late.
        note();
        // Counts frames of 1/60 s, rounded to the nearest: 1.6 seconds are 96 frames and 1.1
        // seconds are 66.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            Frames(1);
            note();
        }
    }
    // A bullet of the weapon placed by hand, not flying.
    MagicEffectBullet* Bullet(BulletType type, int32_t chainMax) {
        eng::GameObject* go = eng::Templates::Instantiate(game::kBulletTemplate);
        auto* b = go->GetComponent<MagicEffectBullet>();
        b->weapon = weapon;
        // Starts at y -20 heading down, while the tests' enemies stand at y 0 or above. Together
        // with the speed of 0 this leaves the hits to the tests' own ContactHit calls.
        b->StartAttack({0, -20, 0}, {0, -30, 0});
        b->SetBulletType(type);
        b->SetChainMax(chainMax);
        b->SetSpeed(0);
        return b;
    }
    // ContactHit takes the collider that was touched, not the enemy, so the tests pass the enemy's
    // hit area as a real contact would.
    static eng::Collider2D* HitCollider(game::EnemyBase* e) { return e->hitAreaCollider.Get(); }
    // Wraps the upgrades in a new item on each call, so steps never share one. Fields other than
    // upgradeData keep their defaults.
    static game::EvolutionData Step(std::vector<game::EvolutionItemUpgradeData> upgrades) {
        game::EvolutionData step;
        step.evoItem = std::make_shared<game::EvolutionItem>();
        step.evoItem->upgradeData = std::move(upgrades);
        return step;
    }
    // For an extension the number is a code, not an amount: 1, 2 and 10 select different changes,
    // as the extension test shows.
    static game::EvolutionItemUpgradeData Extension(float p) {
        game::EvolutionItemUpgradeData u;
        u.Type = game::EvolutionUpgradeType::extension;
        u.Paramater = p;
        return u;
    }

    // Set anew in SetUp for each test, as gtest builds a new fixture object per test.
    WeaponBullet* weapon = nullptr;
};

// ---- bursts ---------------------------------------------------------------------------------

TEST_F(WeaponBulletTest, TheTemplateTakesItsValuesFromTheData) {
    EXPECT_EQ(weapon->Type(), game::WeaponType::manaBullet);
    EXPECT_EQ(weapon->magicEffect, game::kBulletTemplate);
    ASSERT_NE(weapon->weaponParam, nullptr);
    EXPECT_FLOAT_EQ(weapon->damages[0].value, weapon->weaponParam->Damage);
    ASSERT_NE(weapon->evolutionTree, nullptr);
    EXPECT_EQ(weapon->evolutionTree->WeaponType, game::WeaponType::manaBullet);
    // The values can also be read without building a weapon and must agree with the built one. An
    // unknown template name gives an empty optional, not default values.
    auto values = game::ReadWeaponTemplate(game::kWeaponBulletTemplate);
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(values->type, game::WeaponType::manaBullet);
    EXPECT_EQ(values->weaponName, weapon->WeaponName());
    EXPECT_FALSE(game::ReadWeaponTemplate("No.Such.Weapon").has_value());
}

// Three bullets at 0, 0.5 and 1.0 s after the attack. Watching for 1.6 s also covers 1.5 s, where
// a fourth bullet would show up.
TEST_F(WeaponBulletTest, ALineBurstFiresEveryIntervalAtWhereTheEnemyWas) {
    weapon->bulletType = BulletType::Normal;
    weapon->multiLaunchCount = 3;
    weapon->attackInterval = 0.5f;
    // Up and to the right of the origin, which is heading 315. After the move to (-30, 30) a fresh
    // aim would give 45, so a bullet that followed the enemy would miss the expected angle by 90
    // degrees.
    game::EnemyBase* e = Standing({30, 30, 0});
    Frames(1);
    float start = eng::Time::time();
    weapon->Attack({0, 0, 0}, e);
    // Later bullets keep the first aim however the enemy moves.
    e->transform()->SetPosition({-30, 30, 0});
    std::vector<Seen> seen;
    Watch(1.6, seen);
    ASSERT_EQ(seen.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(seen[i].time - start, 0.5f * i, 1e-3);
        // Reads the live bullet, so the bullets must still exist when the watch ends. IDs count
        // from 0 within the burst.
        EXPECT_EQ(seen[i].bullet->ID(), i);
        EXPECT_EQ(seen[i].bullet->Type(), BulletType::Normal);
        EXPECT_NEAR(AngleGap(seen[i].facing, 315), 0, 1e-2);
    }
}

// The expected values fit a step of spread / n and a start of aim - step + n / 2, with n / 2 in
// whole numbers. Five bullets over 30 degrees: step 6, start -6 + 2 = -4, last 20. Four: step 7.5,
// start -7.5 + 2 = -5.5. A single bullet starts a whole spread to one side, at -30 + 0.
TEST_F(WeaponBulletTest, FanDirectionsAreNotCentredOnTheAim) {
    struct Case {
        int32_t n;
        float spread;
        std::vector<float> offsets;  // candidate directions relative to the aim
    };
    const Case cases[] = {
        {5, 30, {-4, 2, 8, 14, 20}},
        {1, 30, {-30}},
        {4, 30, {-5.5f, 2, 9.5f, 17}},
        {2, 10, {-4, 1}},
    };
    for (const Case& k : cases) {
        float start = 0, step = 0;
        // An aim of 100 instead of 0 shows that the start is relative to the aim.
        WeaponBullet::FanLayout(100, k.spread, k.n, start, step);
        for (size_t i = 0; i < k.offsets.size(); ++i)
            EXPECT_FLOAT_EQ(start + step * static_cast<float>(i), 100 + k.offsets[i]) << k.n << " bullets, " << i;
    }
}

TEST_F(WeaponBulletTest, AScatteredBurstFiresEveryHalfIntervalInRandomFanDirections) {
    struct Case {
        BulletType type;
        int32_t chain;
        int32_t expectedChainMax;
    };
    // Both types scatter, but with the weapon's chain at 3 a Shotgun bullet gets a chain maximum
    // of 0, while a Double bullet gets the full 3.
    const Case cases[] = {{BulletType::Shotgun, 3, 0}, {BulletType::Double, 3, 3}};
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.type));
        weapon->bulletType = k.type;
        weapon->chain = k.chain;
        weapon->multiLaunchCount = 4;
        weapon->attackInterval = 0.5f;
        weapon->spread = 30;
        game::EnemyBase* e = Standing({0, 40, 0});
        Frames(1);
        // One draw per bullet picks a direction of the fan, and directions may repeat: index 3 is
        // -5.5 + 3 * 7.5 = 17, index 0 is -5.5, index 2 is 9.5, then 17 again. The order of the
        // draws is the order of firing.
        Script().Ints(0, 4, {3, 0, 2, 3});
        float start = eng::Time::time();
        weapon->Attack({0, 0, 0}, e);
        std::vector<Seen> seen;
        Watch(1.1, seen);
        ASSERT_EQ(seen.size(), 4u);
        // Aim straight up (0): the fan of four starts at -5.5 in steps of 7.5.
        const float facing[] = {17, -5.5f, 9.5f, 17};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            // Half of the 0.5 s interval, so the four bullets come at 0, 0.25, 0.5 and 0.75 s. A
            // fifth would come at 1.0 s, inside the 1.1 s watched.
            EXPECT_NEAR(seen[i].time - start, 0.25f * i, 1e-3);
            EXPECT_NEAR(AngleGap(seen[i].facing, facing[i]), 0, 1e-2);
            EXPECT_EQ(seen[i].bullet->ChainMax(), k.expectedChainMax);
        }
        // Clears the field for the next case, whose empty list would otherwise take in these
        // bullets too. A bullet may already be gone, so the Ref is tested first.
        for (auto& s : seen)
            if (s.bullet) eng::Destroy(s.bullet->gameObject());
        eng::Destroy(e->gameObject());
    }
}

// A count of 0 must stop the first bullet as well as the later ones. Watch looks before its first
// frame, so a bullet fired at once would be seen too.
TEST_F(WeaponBulletTest, NoBulletsWithoutALaunchCount) {
    weapon->multiLaunchCount = 0;
    game::EnemyBase* e = Standing({0, 40, 0});
    Frames(1);
    weapon->Attack({0, 0, 0}, e);
    std::vector<Seen> seen;
    Watch(0.5, seen);
    EXPECT_TRUE(seen.empty());
}

// ---- a bullet's hits ------------------------------------------------------------------------

TEST_F(WeaponBulletTest, PlainBulletsEndOnTheirFirstHitAndRicochetsWithoutChainFlyOn) {
    struct Case {
        BulletType type;
        bool endsOnHit;
    };
    const Case cases[] = {{BulletType::Normal, true}, {BulletType::Shotgun, true},
                          {BulletType::Ricochet, false}, {BulletType::Double, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.type));
        game::EnemyBase* a = Standing({5, 0, 0});
        game::EnemyBase* b = Standing({-5, 0, 0});
        // Distinct ids matter here: the bullet remembers the id of its last target and refuses a
        // second hit in a row on it.
        a->SetEnemyID(1);
        b->SetEnemyID(2);
        Frames(1);
        // The damage roll lies between 7 and 13, and 7 is scripted throughout. A plain bullet uses
        // one of the four values and the others three, and since all are equal, the number used
        // cannot change a result.
        Script().Floats(7, 13, {7, 7, 7, 7});
        eng::Ref<MagicEffectBullet> bullet = Bullet(k.type, 0);
        bullet->ContactHit(HitCollider(a));
        EXPECT_EQ(a->Health(), 1000 - 7);
        // The Ref turns false as soon as the hit ends the bullet, with no frame in between.
        EXPECT_EQ(static_cast<bool>(bullet), !k.endsOnHit);
        if (bullet) {
            // Never the same enemy twice in a row; another enemy in between allows it again.
            bullet->ContactHit(HitCollider(a));
            EXPECT_EQ(a->Health(), 1000 - 7);
            bullet->ContactHit(HitCollider(b));
            bullet->ContactHit(HitCollider(a));
            EXPECT_EQ(b->Health(), 1000 - 7);
            EXPECT_EQ(a->Health(), 1000 - 14);
            // With a chain maximum of 0 the count stays at 0, and both hits on the first enemy did
            // the full 7.
            EXPECT_EQ(bullet->Chain(), 0);
            eng::Destroy(bullet->gameObject());
        }
        eng::Destroy(a->gameObject());
        eng::Destroy(b->gameObject());
        // Lets the enemy manager drop the destroyed enemies before the next case places its own.
        Frames(1);
    }
}

TEST_F(WeaponBulletTest, RicochetDamageFactorsGoOneOneThenHalf) {
    // Six enemies in a row; the roll of a value of 10 is always 10 here.
    std::vector<game::EnemyBase*> enemies;
    for (int i = 0; i < 6; ++i) {
        game::EnemyBase* e = Standing({static_cast<float>(3 * i), 10, 0});
        // Six different ids, so no hit is refused as a repeat and the damage depends on the chain
        // alone.
        e->SetEnemyID(100 + i);
        enemies.push_back(e);
    }
    Frames(1);
    Script().Floats(7, 13, {10, 10, 10, 10, 10, 10});
    // With a chain maximum of 3 the count rises 1, 2, 3 and stops there. Damage is full for the
    // first two hits and half from the third on, 10 * 0.5 = 5. Reaching the maximum does not end
    // the bullet, which still hits the fourth to sixth enemy.
    MagicEffectBullet* bullet = Bullet(BulletType::Ricochet, 3);
    const float dealt[] = {10, 10, 5, 5, 5, 5};
    const int32_t chain[] = {1, 2, 3, 3, 3, 3};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        bullet->ContactHit(HitCollider(enemies[i]));
        EXPECT_EQ(enemies[i]->Health(), 1000 - static_cast<int32_t>(dealt[i]));
        EXPECT_EQ(bullet->Chain(), chain[i]);
        EXPECT_EQ(bullet->TargetEnemyID(), 100 + i);
    }
}

TEST_F(WeaponBulletTest, ARicochetTurnsToOneOfTheNearestEnemies) {
    game::EnemyBase* hit = Standing({0, 0, 0});
    game::EnemyBase* left = Standing({-4, 0, 0});
    Standing({0, 5, 0});
    Standing({30, 30, 0});
    Frames(1);
    hit->SetEnemyID(1);
    left->SetEnemyID(2);
    MagicEffectBullet* bullet = Bullet(BulletType::Double, 2);
    // Moved onto the enemy it hits, so the distances to the four enemies are 0, 4, 5 and about 42.
    bullet->transform()->SetPosition({0, 0, 0});
    // Nearest first: the enemy hit, the one on the left, the one above; the draw takes the second.
    Script().Ints(0, 3, {1});
    bullet->ContactHit(HitCollider(hit));
    EXPECT_NEAR(AngleGap(bullet->transform()->eulerAngles().z, 90), 0, 1e-2);
}

TEST_F(WeaponBulletTest, WithOnlyTheEnemyJustHitTheBulletTurnsToItAndPassesThrough) {
    game::EnemyBase* only = Standing({0, 3, 0});
    Frames(1);
    MagicEffectBullet* bullet = Bullet(BulletType::Ricochet, 3);
    bullet->transform()->SetPosition({0, 0, 0});
    // Turns the bullet from down to straight up, towards the enemy it has just hit, as there is no
    // other. The second contact has the same target id and does no damage, so the health stays as
    // read in between.
    bullet->ContactHit(HitCollider(only));
    int32_t after = only->Health();
    bullet->ContactHit(HitCollider(only));
    EXPECT_EQ(only->Health(), after);
    EXPECT_NEAR(AngleGap(bullet->transform()->eulerAngles().z, 0), 0, 1e-2);
}

TEST_F(WeaponBulletTest, ARicochetWithNobodyLeftKeepsItsHeading) {
    game::EnemyBase* e = Standing({0, 3, 0});
    Frames(1);
    MagicEffectBullet* bullet = Bullet(BulletType::Ricochet, 3);
    // The bullet heads down from y -20. An aim at the enemy at (0, 6) would turn it straight up,
    // so a wrong choice of target would show as a gap of 180 degrees.
    float facing = bullet->transform()->eulerAngles().z;
    eng::Destroy(e->gameObject());
    // The manager still lists the enemy until its next frame; the bullet must not aim at it.
    game::EnemyBase* other = Standing({0, 6, 0});
    Frames(1);
    eng::Destroy(other->gameObject());
    bullet->ContactHit(HitCollider(other));
    EXPECT_NEAR(AngleGap(bullet->transform()->eulerAngles().z, facing), 0, 1e-2);
}

// ---- upgrades and evolution -----------------------------------------------------------------

TEST_F(WeaponBulletTest, LevelUpCardsApplyTheBaseThenTheCriticalValues) {
    using U = game::LevelUpUpgradeType;
    struct Case {
        const char* name;
        U first, second;
        float p1, p2;
        float chance, critDamage, value;
        int errors;  // "エラーアイテム" lines: one per entry no one handled
    };
    const Case cases[] = {
        {"critical chance and damage", U::criticalChance, U::criticalDamage, 5, 0.5f, 15, 15, 10, 0},
        {"damage only", U::damage, U::none, 0.5f, 0, 10, 10, 15, 0},
        {"unhandled first still does the rest", U::range, U::criticalDamage, 1, 1, 10, 20, 10, 1},
        {"unhandled second", U::killCount, U::damage, 1, 1, 10, 10, 10, 1},
        {"both unhandled", U::spinRate, U::range, 1, 1, 10, 10, 10, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Starts a new capture per case; otherwise the lines of earlier cases would add to the
        // count.
        eng::logging::BeginCapture();
        weapon->criticalChance = 10;
        weapon->criticalDamage = 10;
        weapon->damages = {{game::ElementType::kinetic, 10}};
        int32_t upgrades = weapon->UpgradeCount();
        // An entry nobody handles makes the result false, yet the other entry still applies and
        // the upgrade is counted all the same.
        EXPECT_EQ(weapon->Upgrade({k.first, k.p1}, {k.second, k.p2}), k.errors == 0);
        EXPECT_EQ(weapon->UpgradeCount(), upgrades + 1);
        EXPECT_FLOAT_EQ(weapon->criticalChance, k.chance);
        EXPECT_FLOAT_EQ(weapon->criticalDamage, k.critDamage);
        EXPECT_FLOAT_EQ(weapon->damages[0].value, k.value);
        const auto& lines = eng::logging::Captured();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const eng::LogLine& l) { return l.text.find("エラーアイテム") != std::string::npos; }),
                  k.errors);
    }
}

// Code 1 adds ricochet and sets the chain to 3, code 10 adds scatter, and both together give
// Double in either order. Code 2 after them raises the chain by 2, 3 + 2 = 5, but before a 1 it
// leaves no trace: the chain ends at 3. An unknown code such as 7 changes nothing.
TEST_F(WeaponBulletTest, ExtensionStepsChangeThePatternAndTheChain) {
    struct Case {
        BulletType from;
        std::vector<float> steps;
        BulletType to;
        int32_t chain;
    };
    const Case cases[] = {
        {BulletType::Normal, {1}, BulletType::Ricochet, 3},
        {BulletType::Normal, {10}, BulletType::Shotgun, 0},
        {BulletType::Normal, {1, 10}, BulletType::Double, 3},
        {BulletType::Normal, {10, 1}, BulletType::Double, 3},
        {BulletType::Normal, {1, 10, 2}, BulletType::Double, 5},
        {BulletType::Normal, {2, 1}, BulletType::Ricochet, 3},
        {BulletType::Shotgun, {1}, BulletType::Double, 3},
        {BulletType::Double, {10}, BulletType::Double, 0},
        {BulletType::Normal, {7}, BulletType::Normal, 0},
    };
    for (const Case& k : cases) {
        weapon->bulletType = k.from;
        weapon->chain = 0;
        // One evolution per code, so the order of the steps is tested and not the order of
        // upgrades within one item.
        for (float p : k.steps) weapon->EvolutionComplete(Step({Extension(p)}));
        EXPECT_EQ(weapon->bulletType, k.to) << "case from " << static_cast<int>(k.from) << ", " << k.steps.size();
        EXPECT_EQ(weapon->chain, k.chain);
    }
}

TEST_F(WeaponBulletTest, OtherEvolutionUpgradesChangeTheirValue) {
    weapon->spread = 30;
    weapon->multiLaunchCount = 2;
    weapon->damages = {{game::ElementType::kinetic, 10}};
    // Not zero, so that the reset to 0 by the evolution can be seen below.
    weapon->SetKillCount(70);
    game::EvolutionItemUpgradeData range, count, damage, chance, speed;
    range.Type = game::EvolutionUpgradeType::range;
    range.Paramater = 30;
    count.Type = game::EvolutionUpgradeType::attackCount;
    count.Paramater = 2.9f;
    damage.Type = game::EvolutionUpgradeType::damage;
    damage.Paramater = 8;
    damage.ElementType = game::ElementType::cold;
    chance.Type = game::EvolutionUpgradeType::chance;
    chance.Paramater = 25;
    chance.AddEffectType = game::AddEffectType::bleeding;
    chance.AddEffect = game::kBleedingTemplate;
    speed.Type = game::EvolutionUpgradeType::speed;
    speed.Paramater = 50;
    weapon->EvolutionComplete(Step({range, count, damage, chance, speed}));
    // The range is a percentage: 30 * 1.30 = 39.
    EXPECT_FLOAT_EQ(weapon->spread, 39);
    // The fraction of the attack count is cut off, not rounded: 2 + 2 = 4 and not 5.
    EXPECT_EQ(weapon->multiLaunchCount, 4);
    // Cold damage becomes a second entry beside the kinetic one instead of being added to its 10.
    ASSERT_EQ(weapon->damages.size(), 2u);
    EXPECT_FLOAT_EQ(weapon->damages[1].value, 8);
    ASSERT_EQ(weapon->addEffects.size(), 1u);
    EXPECT_FLOAT_EQ(weapon->addEffects[0].chanceValue, 25);
    EXPECT_EQ(weapon->KillCount(), 0);
    // Five upgrades in one step count as one evolution.
    EXPECT_EQ(weapon->EvoCount(), 1);
}

TEST_F(WeaponBulletTest, TheScatterShotCardMakesAWiderBurst) {
    // Uses the card from the game data and not one made by Step, so a change to that asset can
    // break this test.
    auto card = eng::DataAssets::Get<game::EvolutionItem>("mana_bullet_scatter_shot");
    ASSERT_NE(card, nullptr);
    // The template's own launch count is the base, so the test holds for whatever value the data
    // gives it.
    int32_t before = weapon->multiLaunchCount;
    game::EvolutionData step;
    step.evoItem = card;
    weapon->EvolutionComplete(step);
    EXPECT_EQ(weapon->bulletType, BulletType::Shotgun);
    EXPECT_EQ(weapon->multiLaunchCount, before + 2);
}

}  // namespace
