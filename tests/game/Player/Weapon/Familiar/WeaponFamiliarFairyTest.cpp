/*
 * Checks the weapon that keeps a single fairy familiar, from the summoning on its first frame
 * through upgrades to the player's death. The weapon and the fairy point at each other, and the
 * fairy holds its own radius and rate, so an upgrade has to change the weapon's value and pass it
 * on. The tests therefore compare both sides after each card. A weapon must run one frame before
 * its fairy can be used, which the fixture's Weapon() takes care of. Rates are shots a minute.
 */
#include <gtest/gtest.h>

#include "FamiliarTestSupport.h"
#include "Player/Weapon/MagicEffect/LineCircleDraw.h"
#include "Player/Weapon/WeaponFamiliarFairy.h"
#include "core/LevelUpItem.h"
#include "core/WeaponParameter.h"
#include "engine/core/DataAssets.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"

namespace {

using game::MagicEffectFamiliarFairy;
using game::WeaponFamiliarFairy;
using U = game::LevelUpUpgradeType;

class WeaponFamiliarFairyTest : public test::FamiliarFixture {
protected:
    // The fairy weapon built from its template and started, with the player standing at `at`.
    WeaponFamiliarFairy* Weapon(eng::Vec3 at = {}) {
        // The player is moved before the weapon exists, because the fairy takes the player's place
        // when it is summoned and does not follow afterwards.
        game::PlayerManager::Instance()->transform()->SetPosition(at);
        WeaponFamiliarFairy* w = LooseWeapon<WeaponFamiliarFairy>(game::kWeaponFamiliarFairyTemplate);
        // The fairy summoned on the weapon's first frame has its own first frame now.
        Frames(1);
        return w;
    }
    static float ColliderRadius(MagicEffectFamiliarFairy* f) {
        return f->GetComponent<eng::CircleCollider2D>()->radius;
    }
};

TEST_F(WeaponFamiliarFairyTest, TheTemplateSummonsOneFairyAtThePlayersPlace) {
    WeaponFamiliarFairy* w = Weapon({1, -4, 0});
    auto values = game::ReadWeaponTemplate(game::kWeaponFamiliarFairyTemplate);
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(values->type, game::WeaponType::familiarFairy);
    EXPECT_EQ(values->weaponName, "Fairy");
    EXPECT_EQ(values->weaponIcon, "icon_familiar_fairy");
    EXPECT_EQ(w->Type(), game::WeaponType::familiarFairy);
    ASSERT_NE(w->weaponParam, nullptr);
    // The damage in the template has to agree with the weapon's parameter data, so a change to one
    // of them alone fails here.
    EXPECT_FLOAT_EQ(w->damages[0].value, w->weaponParam->Damage);

    auto fairies = All<MagicEffectFamiliarFairy>();
    ASSERT_EQ(fairies.size(), 1u);
    MagicEffectFamiliarFairy* f = fairies[0];
    EXPECT_EQ(w->fairy.Get(), f);
    EXPECT_EQ(f->weapon.Get(), w);
    EXPECT_EQ(f->transform()->position(), (eng::Vec3{1, -4, 0}));
    // Neither the player's nor the weapon's child: it stays where it was summoned.
    EXPECT_EQ(f->transform()->parent(), nullptr);
    // The fairy's collider and interval start as the weapon's range and rateOfFire, the same pairs
    // that the upgrade tests follow.
    EXPECT_FLOAT_EQ(ColliderRadius(f), w->range);
    EXPECT_FLOAT_EQ(f->attackInterval, w->rateOfFire);
    EXPECT_TRUE(f->IsShooting());

    // The attack tick summons nothing more, and the fairy has no end of its own.
    game::EnemyBase* e = Standing({0, 30, 0});
    // Attack is called with a live enemy to show that this path summons no second fairy. Five more
    // seconds then show that the first one does not run out.
    w->Attack({0, 0, 0}, e);
    Seconds(5);
    EXPECT_EQ(All<MagicEffectFamiliarFairy>().size(), 1u);
    EXPECT_TRUE(w->fairy);
}

// Each case resets weapon and fairy to the same start and applies one card. Range and damage grow
// by a share of themselves, 4 * (1 + 0.5) = 6 and 5 * 1.5 = 7.5, while the rate is a plain sum, 30
// + 10 = 40. A type the fairy does not know logs an error and leaves the values alone, but still
// counts as an upgrade.
TEST_F(WeaponFamiliarFairyTest, LevelUpCardsActOnTheOneFairyAtOnce) {
    struct Case {
        const char* name;
        U type;
        float p;
        float range, rate, damage;
        bool error;
    };
    // From range 4, 30 shots a minute and a damage of 5.
    const Case cases[] = {
        {"range grows by itself times p", U::range, 0.5f, 6, 30, 5, false},
        {"rate of fire is added to", U::attackRate, 10, 4, 40, 5, false},
        {"damage in the base", U::damage, 0.5f, 4, 30, 7.5f, false},
        {"kill count in the base", U::killCount, 2, 4, 30, 5, false},
        {"life time is not the fairy's", U::lifeTime, 0.3f, 4, 30, 5, true},
        {"none", U::none, 0, 4, 30, 5, true},
        {"critical chance is not the fairy's", U::criticalChance, 5, 4, 30, 5, true},
    };
    WeaponFamiliarFairy* w = Weapon();
    MagicEffectFamiliarFairy* f = w->fairy.Get();
    ASSERT_NE(f, nullptr);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        eng::logging::BeginCapture();
        w->range = 4;
        w->rateOfFire = 30;
        w->damages[0].value = 5;
        // Writing the weapon's fields does not reach the fairy, so its copies are set by hand.
        // Without this, a case that changes nothing would compare against values left by the case
        // before.
        f->UpgradeRange(4);
        f->UpgradeRateofFire(30);
        int32_t upgrades = w->UpgradeCount();
        float critical = w->criticalChance;
        // The second entry is criticalDamage in each case. The rows without an error show that it
        // is accepted, and the critical chance must stay as it was.
        w->Upgrade({k.type, k.p}, {U::criticalDamage, 3});
        EXPECT_EQ(w->UpgradeCount(), upgrades + 1);
        EXPECT_FLOAT_EQ(w->range, k.range);
        EXPECT_FLOAT_EQ(ColliderRadius(f), k.range);
        EXPECT_FLOAT_EQ(f->circleDraw->radius, k.range);
        // The effect's scale is one less than the range: a range of 6 gives 5, the untouched range
        // of 4 gives 3.
        EXPECT_FLOAT_EQ(f->circleEffect->transform()->localScale().x, k.range - 1);
        EXPECT_FLOAT_EQ(w->rateOfFire, k.rate);
        EXPECT_FLOAT_EQ(f->attackInterval, k.rate);
        EXPECT_FLOAT_EQ(w->damages[0].value, k.damage);
        EXPECT_FLOAT_EQ(w->criticalChance, critical);
        EXPECT_EQ(eng::logging::CapturedContains("エラーアイテム", eng::LogLevel::Error), k.error);
    }
}

// Rate upgrades add up instead of multiplying: 30 + 10 + 20 = 60 shots a minute, and 60 / 60
// leaves one second between shots.
TEST_F(WeaponFamiliarFairyTest, TwoRateUpgradesOfTenAndTwentyOnThirtyGiveSixty) {
    WeaponFamiliarFairy* w = Weapon();
    w->rateOfFire = 30;
    w->Upgrade({U::attackRate, 10}, {});
    w->Upgrade({U::attackRate, 20}, {});
    EXPECT_FLOAT_EQ(w->rateOfFire, 60);
    EXPECT_FLOAT_EQ(w->fairy->ShotWait(), 1.0f);
}

TEST_F(WeaponFamiliarFairyTest, AfterThePlayersDeathTheFairyTurnsButFiresNoMore) {
    game::PlayerManager* p = MakePlayer(game::kWeaponFamiliarFairyTemplate);
    ASSERT_NE(p, nullptr);
    Frames(1);
    auto* w = static_cast<WeaponFamiliarFairy*>(p->WeaponList().at(0).Get());
    ASSERT_EQ(w->Type(), game::WeaponType::familiarFairy);
    MagicEffectFamiliarFairy* f = w->fairy.Get();
    ASSERT_NE(f, nullptr);
    game::EnemyBase* first = Standing({0, 2, 0});
    std::vector<float> before;
    NoteHits(first, before);
    // The shots before the death are needed as proof that this fairy fires at all; otherwise the
    // empty list at the end would mean nothing.
    Seconds(2.2);
    EXPECT_FALSE(before.empty()) << "the fairy fired before the death";

    p->Damage(1000000, {});
    EXPECT_TRUE(p->IsDead());
    EXPECT_FALSE(f->IsShooting());
    // A new enemy is still turned to, but never shot.
    eng::Destroy(first->gameObject());
    game::EnemyBase* second = Standing({-2, 1, 0});
    std::vector<float> after;
    NoteHits(second, after);
    Seconds(3);
    EXPECT_EQ(f->TargetEnemy(), second);
    // The status still reads shooting after the death, so it cannot tell whether shots are fired;
    // IsShooting() and the hit list do.
    EXPECT_EQ(f->CurrentStatus(), MagicEffectFamiliarFairy::Status::shooting);
    EXPECT_TRUE(after.empty());
}

// Runs the real card data through one weapon. The cards pile up on it, so the closing sums cover
// all seven together and depend on the numbers in the card assets.
TEST_F(WeaponFamiliarFairyTest, EveryFairyCardOfTheGameIsHandled) {
    const char* cards[] = {"familiar_fairy_fairy_dust",  "familiar_fairy_far_sight",   "familiar_fairy_keen_sight",
                           "familiar_fairy_pixie_fury",  "familiar_fairy_quick_wings", "familiar_fairy_rapid_wings",
                           "familiar_fairy_storm_of_wings"};
    WeaponFamiliarFairy* w = Weapon();
    const float rate = w->rateOfFire, range = w->range;
    for (const char* id : cards) {
        SCOPED_TRACE(id);
        auto card = eng::DataAssets::Get<game::LevelUpItem>(id);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->WeaponKind(), game::WeaponType::familiarFairy);
        eng::logging::BeginCapture();
        w->Upgrade(card->upgradeData1, card->upgradeData2);
        EXPECT_FALSE(eng::logging::CapturedContains("エラーアイテム", eng::LogLevel::Error));
    }
    EXPECT_FLOAT_EQ(w->rateOfFire, rate + 6 + 12 + 24);
    // Range cards compound: 1.2 * 1.1 makes 1.32 times the starting range, not 1.3.
    EXPECT_FLOAT_EQ(w->range, range * 1.2f * 1.1f);
}

TEST_F(WeaponFamiliarFairyTest, AMissingFairyTemplateIsLoggedAndUpgradesStillCount) {
    game::PlayerManager::Instance();
    // The weapon is built by hand because magicEffect has to be replaced before its first frame,
    // when the fairy is summoned. LooseWeapon with a frame after it would be too late.
    eng::GameObject* go = eng::Templates::Instantiate(game::kWeaponFamiliarFairyTemplate);
    auto* w = go->GetComponent<WeaponFamiliarFairy>();
    w->magicEffect = "No.Such.Fairy";
    Frames(1);
    EXPECT_FALSE(w->fairy);
    EXPECT_TRUE(All<MagicEffectFamiliarFairy>().empty());
    const float rate = w->rateOfFire, range = w->range;
    // With no fairy to pass values to, both upgrades and DisableAttack() must still run through
    // and change the weapon alone.
    w->Upgrade({U::range, 0.5f}, {});
    w->Upgrade({U::attackRate, 6}, {});
    w->DisableAttack();
    EXPECT_FLOAT_EQ(w->range, range * 1.5f);
    EXPECT_FLOAT_EQ(w->rateOfFire, rate + 6);
    EXPECT_EQ(w->UpgradeCount(), 2);
}

}  // namespace
