/*
 * Checks the weapon that sends wolf familiars at an enemy whose word has been finished. Attack
 * reads the word, summons one wolf per matching letter at the enemy's place and gives each the
 * weapon's lifespan, range and speed of that moment. Wolves are independent from then on: later
 * upgrades do not change them, and the player's death does not stop them. An enemy therefore needs
 * its word set through Finish before Attack is called, and tests that run several cases clear the
 * field in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FamiliarTestSupport.h"
#include "Player/Weapon/WeaponFamiliarWolf.h"
#include "core/LevelUpItem.h"
#include "core/WeaponParameter.h"
#include "engine/core/DataAssets.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"

namespace {

using game::MagicEffectFamiliarWolf;
using game::WeaponFamiliarWolf;
using U = game::LevelUpUpgradeType;

class WeaponFamiliarWolfTest : public test::FamiliarFixture {
protected:
    void SetUp() override {
        test::FamiliarFixture::SetUp();
        // The weapon is made anew for each test, since GoogleTest builds a fresh fixture object
        // every time. The base SetUp has to run before it.
        wolves = LooseWeapon<WeaponFamiliarWolf>(game::kWeaponFamiliarWolfTemplate);
        wolves->criticalChance = -1;
    }
    // Removes every wolf on the field.
    void ClearWolves() {
        // The destroyed wolves get a frame to go away, so that the next count starts from zero.
        for (MagicEffectFamiliarWolf* w : All<MagicEffectFamiliarWolf>()) eng::Destroy(w->gameObject());
        Frames(1);
    }

    WeaponFamiliarWolf* wolves = nullptr;
};

TEST_F(WeaponFamiliarWolfTest, TheTemplateCarriesTheWolfValues) {
    auto values = game::ReadWeaponTemplate(game::kWeaponFamiliarWolfTemplate);
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(values->type, game::WeaponType::familiarWolf);
    EXPECT_EQ(values->weaponName, "Wolf");
    EXPECT_EQ(values->weaponIcon, "icon_familiar_wolf");
    EXPECT_EQ(wolves->conditionType, game::ConditionType::include);
    EXPECT_EQ(wolves->conditionChars, (std::vector<char>{'w', 'o', 'l', 'f'}));
    ASSERT_NE(wolves->weaponParam, nullptr);
    EXPECT_FLOAT_EQ(wolves->damages[0].value, wolves->weaponParam->Damage);
    // Under the include condition, flow passes because it has letters from the list, whatever
    // their order; bring has none of the four and is refused.
    EXPECT_TRUE(wolves->AttackCheck("flow"));
    EXPECT_FALSE(wolves->AttackCheck("bring"));
}

// Letters are counted with repeats and by exact case. In eagle e, a and e give three wolves, in
// Apple only the final e counts, and AEAE gives none.
TEST_F(WeaponFamiliarWolfTest, OneWolfForEveryConditionCharacterInTheWordAllAtTheEnemy) {
    struct Case {
        const char* word;
        size_t wolves;
    };
    // Letters a and e, with a condition that accepts every word.
    const Case cases[] = {{"apple", 2}, {"bring", 0}, {"Apple", 1}, {"eagle", 3}, {"AEAE", 0}};
    wolves->conditionType = game::ConditionType::none;
    wolves->conditionChars = {'a', 'e'};
    wolves->lifespan = 3;
    wolves->range = 0.7f;
    wolves->speed = 20;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.word);
        game::EnemyBase* e = Standing({2, 3, 0});
        Frames(1);
        Finish(e, k.word);
        // The position passed in lies far from the enemy on purpose: the wolves must appear at the
        // enemy, not there.
        wolves->Attack({-9, -9, 0}, e);
        auto summoned = All<MagicEffectFamiliarWolf>();
        EXPECT_EQ(summoned.size(), k.wolves);
        for (MagicEffectFamiliarWolf* w : summoned) {
            EXPECT_EQ(w->weapon.Get(), wolves);
            EXPECT_EQ(w->transform()->position(), (eng::Vec3{2, 3, 0}));
            EXPECT_FLOAT_EQ(w->Lifetime(), 3);
            EXPECT_FLOAT_EQ(w->GetComponent<eng::CircleCollider2D>()->radius, 0.7f);
            EXPECT_FLOAT_EQ(w->Speed(), 20);
        }
        ClearWolves();
        eng::Destroy(e->gameObject());
        Frames(1);
    }
}

// Each case summons four wolves, upgrades the weapon and summons again. The first four must keep
// radius 0.6 and life 4, while the new ones carry the raised values: 0.6 * 1.5 = 0.9 for range and
// 4 * 1.25 = 5 for lifespan. This differs from the fairy weapon, whose upgrades reach the familiar
// already on the field.
TEST_F(WeaponFamiliarWolfTest, LevelUpCardsReachOnlyTheWolvesSummonedAfterwards) {
    struct Case {
        const char* name;
        U type;
        float p;
        float range, lifespan, damage;
        bool error;
    };
    // From range 0.6, lifespan 4 and a damage of 7.
    const Case cases[] = {
        {"range grows by itself times p", U::range, 0.5f, 0.9f, 4, 7, false},
        {"lifespan grows by itself times p", U::lifeTime, 0.25f, 0.6f, 5, 7, false},
        {"damage in the base", U::damage, 0.5f, 0.6f, 4, 10.5f, false},
        {"kill count in the base", U::killCount, 1, 0.6f, 4, 7, false},
        {"rate is not the wolf's", U::attackRate, 10, 0.6f, 4, 7, true},
        {"none", U::none, 0, 0.6f, 4, 7, true},
        {"spin rate", U::spinRate, 0.2f, 0.6f, 4, 7, true},
    };
    game::EnemyBase* e = Standing({0, 3, 0});
    Frames(1);
    Finish(e, "wolf");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        eng::logging::BeginCapture();
        wolves->range = 0.6f;
        wolves->lifespan = 4;
        wolves->damages[0].value = 7;
        // The wolves for the comparison are summoned after the reset and before the upgrade;
        // another order would give them the wrong values to keep.
        wolves->Attack({}, e);
        auto before = All<MagicEffectFamiliarWolf>();
        ASSERT_EQ(before.size(), 4u);
        int32_t upgrades = wolves->UpgradeCount();
        wolves->Upgrade({k.type, k.p}, {U::criticalMulti, 3});
        // The upgrade is counted even where the type is refused with an error.
        EXPECT_EQ(wolves->UpgradeCount(), upgrades + 1);
        EXPECT_FLOAT_EQ(wolves->range, k.range);
        EXPECT_FLOAT_EQ(wolves->lifespan, k.lifespan);
        EXPECT_FLOAT_EQ(wolves->damages[0].value, k.damage);
        EXPECT_EQ(eng::logging::CapturedContains("エラーアイテム", eng::LogLevel::Error), k.error);
        for (MagicEffectFamiliarWolf* w : before) {
            EXPECT_FLOAT_EQ(w->GetComponent<eng::CircleCollider2D>()->radius, 0.6f);
            EXPECT_FLOAT_EQ(w->Lifetime(), 4);
        }
        // The old wolves leave first, so the loop below sees only those summoned with the upgraded
        // values.
        ClearWolves();
        wolves->Attack({}, e);
        for (MagicEffectFamiliarWolf* w : All<MagicEffectFamiliarWolf>()) {
            EXPECT_FLOAT_EQ(w->GetComponent<eng::CircleCollider2D>()->radius, k.range);
            EXPECT_FLOAT_EQ(w->Lifetime(), k.lifespan);
        }
        ClearWolves();
    }
}

TEST_F(WeaponFamiliarWolfTest, WolvesOfOneAttackBiteTheirEnemyTogether) {
    game::EnemyBase* e = Standing({0, 3, 0});
    std::vector<float> hits;
    NoteHits(e, hits);
    Frames(1);
    Finish(e, "follow");  // f, o, l, l, o, w: six wolves
    wolves->Attack({}, e);
    ASSERT_EQ(All<MagicEffectFamiliarWolf>().size(), 6u);
    // The wolves appear on top of the enemy and bite by contact while still in their entry of half
    // a second. By 0.3 s each has bitten exactly once, so six hits also show that one wolf's bite
    // does not block another's.
    Seconds(0.3);
    EXPECT_EQ(hits.size(), 6u);
    for (MagicEffectFamiliarWolf* w : All<MagicEffectFamiliarWolf>()) EXPECT_EQ(w->TargetEnemy(), e);
}

TEST_F(WeaponFamiliarWolfTest, AfterThePlayersDeathTheWolvesOnTheFieldKeepBiting) {
    game::PlayerManager* p = MakePlayer(game::kWeaponFamiliarWolfTemplate);
    ASSERT_NE(p, nullptr);
    Frames(1);
    auto* w = static_cast<WeaponFamiliarWolf*>(p->WeaponList().at(0).Get());
    ASSERT_EQ(w->Type(), game::WeaponType::familiarWolf);
    game::EnemyBase* e = Standing({0, 5, 0});
    Frames(1);
    // The finished word queues the enemy; the player's attack tick sends the wolves.
    Finish(e, "wolf");
    // The quarter of a second gives the player's own attack tick time to run; Attack is not called
    // by hand here, so the whole path from finished word to wolves is covered.
    Seconds(0.25);
    ASSERT_EQ(All<MagicEffectFamiliarWolf>().size(), 4u);
    std::vector<float> hits;
    // Noting starts just before the death, so nearly the whole count comes from the two seconds
    // after it.
    NoteHits(e, hits);
    p->Damage(1000000, {});
    ASSERT_TRUE(p->IsDead());
    Seconds(2);
    // Four wolves with at least four bites each in two seconds.
    EXPECT_GE(hits.size(), 4u * 4u);
    EXPECT_EQ(All<MagicEffectFamiliarWolf>().size(), 4u);
}

TEST_F(WeaponFamiliarWolfTest, EveryWolfCardOfTheGameIsHandled) {
    const char* cards[] = {"familiar_wolf_alpha_wolf",   "familiar_wolf_endless_hunt",   "familiar_wolf_great_bite",
                           "familiar_wolf_savage_fangs", "familiar_wolf_sharp_fangs",    "familiar_wolf_tireless_pack",
                           "familiar_wolf_wide_bite"};
    for (const char* id : cards) {
        SCOPED_TRACE(id);
        auto card = eng::DataAssets::Get<game::LevelUpItem>(id);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->WeaponKind(), game::WeaponType::familiarWolf);
        eng::logging::BeginCapture();
        wolves->Upgrade(card->upgradeData1, card->upgradeData2);
        EXPECT_FALSE(eng::logging::CapturedContains("エラーアイテム", eng::LogLevel::Error));
    }
    // The starting values 4 and 0.6 come from the template, and cards of one kind multiply: 4 *
    // 1.3 * 1.15 = 5.98 and 0.6 * 1.2 * 1.1 = 0.792. A change to the template or to a card's
    // numbers shows up here.
    EXPECT_FLOAT_EQ(wolves->lifespan, 4 * 1.3f * 1.15f);
    EXPECT_FLOAT_EQ(wolves->range, 0.6f * 1.2f * 1.1f);
}

// Two separate reasons to summon nothing. The valid template name is put back before the second,
// so that only the destroyed enemy can be the cause there.
TEST_F(WeaponFamiliarWolfTest, AMissingWolfTemplateSummonsNothing) {
    wolves->magicEffect = "No.Such.Wolf";
    game::EnemyBase* e = Standing({0, 3, 0});
    Frames(1);
    Finish(e, "wolf");
    wolves->Attack({}, e);
    EXPECT_TRUE(All<MagicEffectFamiliarWolf>().empty());
    // A gone enemy summons nothing either.
    wolves->magicEffect = game::kFamiliarWolfTemplate;
    eng::Destroy(e->gameObject());
    // No frame runs between Destroy and Attack, so the weapon has to notice an enemy that was
    // destroyed in this very frame.
    wolves->Attack({}, e);
    EXPECT_TRUE(All<MagicEffectFamiliarWolf>().empty());
}

}  // namespace
