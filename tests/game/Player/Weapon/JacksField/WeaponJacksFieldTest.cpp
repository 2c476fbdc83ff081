/*
 * Checks when the weapon lays a field, what it hands to that field and how upgrades change its
 * time, range and stun chance. Attack compares the enemy's last finished word with the one
 * remembered from the previous field and lays a new field only if they differ, so the tests
 * prepare enemies with chosen words. They call Attack and Upgrade directly on the fixture's weapon
 * and count the fields in the scene. The last test gives the weapon to a player instead and lets a
 * finished word start the attack.
 */
#include <gtest/gtest.h>

#include "JacksFieldTestSupport.h"
#include "Player/PlayerManager.h"
#include "core/LevelUpItem.h"
#include "core/WeaponParameter.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"

namespace {

using game::AddEffectType;
using game::LevelUpUpgradeType;
using game::MagicEffectJacksField;
using game::WeaponJacksField;

class WeaponJacksFieldTest : public test::JacksFieldFixture {};

TEST_F(WeaponJacksFieldTest, TheTemplateTakesItsValuesFromTheData) {
    EXPECT_EQ(weapon->Type(), game::WeaponType::jacksField);
    EXPECT_EQ(weapon->magicEffect, game::kJacksFieldTemplate);
    ASSERT_NE(weapon->weaponParam, nullptr);
    ASSERT_FALSE(weapon->damages.empty());
    EXPECT_FLOAT_EQ(weapon->damages[0].value, weapon->weaponParam->Damage);
    // The stun chance card needs a stun entry to act on.
    bool hasStun = false;
    for (auto& add : weapon->addEffects) hasStun = hasStun || add.effectType == AddEffectType::stan;
    EXPECT_TRUE(hasStun);
    // The values read by template name have to agree with the weapon that was instantiated from
    // the same template.
    auto values = game::ReadWeaponTemplate(game::kWeaponJacksFieldTemplate);
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(values->type, game::WeaponType::jacksField);
    EXPECT_EQ(values->weaponName, "Jacks Field");
    EXPECT_EQ(values->weaponIcon, weapon->Icon());
}

TEST_F(WeaponJacksFieldTest, TheFirstAttackLaysAFieldAtTheEnemyWithTheWeaponsTimeAndSize) {
    weapon->lifeTime = 2.5f;
    weapon->range = 1.25f;
    game::EnemyBase* e = WithWord({2, 3, 0}, "cab");
    EXPECT_FALSE(weapon->LastWord().has_value());
    // The position passed in is far from the enemy, so the check below shows that the field is
    // placed at the enemy and not there.
    weapon->Attack({-7, -7, 0}, e);

    auto fields = Fields();
    ASSERT_EQ(fields.size(), 1u);
    MagicEffectJacksField* field = fields[0];
    EXPECT_EQ(field->weapon.Get(), weapon);
    EXPECT_EQ(field->transform()->position(), e->Position());
    EXPECT_FLOAT_EQ(field->Lifetime(), 2.5f);
    ASSERT_TRUE(field->circleCollider);
    EXPECT_FLOAT_EQ(field->circleCollider->radius, 1.25f);
    // Laying the field is what stores the word; the next attack is compared with it.
    EXPECT_EQ(weapon->LastWord(), std::optional<std::string>("cab"));
}

TEST_F(WeaponJacksFieldTest, AnEnemyWithTheWordOfThePreviousFieldGetsNone) {
    struct Case {
        const char* name;
        std::vector<std::string> words;  // the enemies attacked one after the other
        size_t fields;
    };
    // Only the latest word is remembered. In owl, cab, owl the third enemy is compared with cab
    // and gets a field, while in fox, fox, fox the second and third both match the stored fox.
    const Case cases[] = {
        {"same word twice", {"owl", "owl"}, 1},
        {"a different word in between", {"owl", "cab", "owl"}, 3},
        {"case matters", {"owl", "Owl"}, 2},
        {"three alike", {"fox", "fox", "fox"}, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A new weapon has no stored word. With the old one the second row would open with the owl
        // left from the first row and lay two fields instead of three.
        weapon = LooseWeapon<WeaponJacksField>(game::kWeaponJacksFieldTemplate);
        float x = -6;
        for (const std::string& w : k.words) {
            game::EnemyBase* e = WithWord({x, 40, 0}, w);
            x += 4;
            weapon->Attack({0, 0, 0}, e);
        }
        EXPECT_EQ(Fields().size(), k.fields);
        // Fields() looks through the whole scene, so what this row laid must be gone before the
        // next row counts.
        for (auto* f : Fields()) eng::Destroy(f->gameObject());
        for (auto* e : eng::World::Get().FindObjectsOfType<game::EnemyBase>()) eng::Destroy(e->gameObject());
        Frames(1);
    }
}

TEST_F(WeaponJacksFieldTest, AnEnemyWithoutAFinishedWordStillGetsTheFirstField) {
    // Before any field the last word is none, which differs from an empty word too.
    game::EnemyBase* e = Standing({0, 40, 0});
    Frames(2);
    ASSERT_EQ(e->LastWord(), "");
    // The enemy's empty word is compared with no word at all, which differs, so a field is laid
    // and the empty word is stored. The second attack then finds two equal empty words and lays
    // nothing.
    weapon->Attack({0, 0, 0}, e);
    EXPECT_EQ(Fields().size(), 1u);
    weapon->Attack({0, 0, 0}, e);
    EXPECT_EQ(Fields().size(), 1u);
}

TEST_F(WeaponJacksFieldTest, AGoneEnemyOrABrokenTemplateLaysNothing) {
    weapon->Attack({0, 0, 0}, nullptr);
    EXPECT_TRUE(Fields().empty());
    // An attack without an enemy leaves the stored word unset, so the next enemy still counts as
    // the first.
    EXPECT_FALSE(weapon->LastWord().has_value());

    weapon->magicEffect = game::kJacksFieldBeamTemplate;  // a template without a field
    game::EnemyBase* e = WithWord({0, 40, 0}, "cab");
    weapon->Attack({0, 0, 0}, e);
    EXPECT_TRUE(Fields().empty());
    EXPECT_TRUE(eng::logging::CapturedContains("carries no jacks field", eng::LogLevel::Error));
}

TEST_F(WeaponJacksFieldTest, UpgradesGrowTimeSizeAndStunChance) {
    using U = LevelUpUpgradeType;
    // Time and range grow by a factor of 1 + p: 2 * 1.5 = 3, 2 * 1.15 = 2.3 and 1.5 * 1.2 = 1.8.
    // The stun chance grows by p itself: 20 + 5 = 25.
    struct Case {
        const char* name;
        U type;
        float p;
        float lifeTime, range, stun, bleeding;  // expected afterwards
        bool error;
    };
    // Start: life time 2, range 1.5, a bleeding entry of 10 and then stun entries of 20 and 30.
    const Case cases[] = {
        {"life time +50%", U::lifeTime, 0.5f, 3.0f, 1.5f, 20, 10, false},
        {"life time +15%", U::lifeTime, 0.15f, 2.3f, 1.5f, 20, 10, false},
        {"range +20%", U::range, 0.2f, 2.0f, 1.8f, 20, 10, false},
        {"stun +5 on the first stun entry only", U::chance, 5, 2.0f, 1.5f, 25, 10, false},
        {"damage is the base's", U::damage, 0.5f, 2.0f, 1.5f, 20, 10, false},
        {"kill count is the base's", U::killCount, 3, 2.0f, 1.5f, 20, 10, false},
        {"critical chance is not handled", U::criticalChance, 5, 2.0f, 1.5f, 20, 10, true},
        {"spin rate is not handled", U::spinRate, 1, 2.0f, 1.5f, 20, 10, true},
        {"none is not handled", U::none, 0, 2.0f, 1.5f, 20, 10, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        eng::logging::BeginCapture();
        // One weapon serves all rows, so everything an upgrade can change is set back here;
        // otherwise the gains would add up from row to row.
        weapon->lifeTime = 2.0f;
        weapon->range = 1.5f;
        // The bleeding entry comes first so that an upgrade acting on the first entry, whatever
        // its type, would be noticed. The second stun entry shows that the search stops at the
        // first match.
        weapon->addEffects = {{AddEffectType::bleeding, game::kBleedingTemplate, 10},
                              {AddEffectType::stan, game::kJacksFieldStanTemplate, 20},
                              {AddEffectType::stan, game::kJacksFieldStanTemplate, 30}};
        weapon->damages = {{game::ElementType::electric, 4}};
        weapon->SetKillCount(0);
        // The upgrade count is not set back between rows, so it is compared with its value just
        // before the call.
        int32_t upgrades = weapon->UpgradeCount();
        // The second entry is never read, whatever it holds.
        weapon->Upgrade({k.type, k.p}, {U::criticalDamage, 9});
        // An upgrade of a type the weapon does not handle is counted too, although it logs an
        // error.
        EXPECT_EQ(weapon->UpgradeCount(), upgrades + 1);
        EXPECT_FLOAT_EQ(weapon->lifeTime, k.lifeTime);
        EXPECT_FLOAT_EQ(weapon->range, k.range);
        EXPECT_FLOAT_EQ(weapon->addEffects[0].chanceValue, k.bleeding);
        EXPECT_FLOAT_EQ(weapon->addEffects[1].chanceValue, k.stun);
        EXPECT_FLOAT_EQ(weapon->addEffects[2].chanceValue, 30);
        EXPECT_EQ(eng::logging::CapturedContains("エラーアイテム", eng::LogLevel::Error), k.error);
        // Damage grows by the same kind of factor: 4 * 1.5 = 6.
        EXPECT_FLOAT_EQ(weapon->damages[0].value, k.type == U::damage ? 6.0f : 4.0f);
        EXPECT_EQ(weapon->KillCount(), k.type == U::killCount ? 3 : 0);
    }
}

TEST_F(WeaponJacksFieldTest, AStunUpgradeWithoutAStunEntryChangesNothing) {
    weapon->addEffects = {{AddEffectType::bleeding, game::kBleedingTemplate, 10}};
    weapon->Upgrade({LevelUpUpgradeType::chance, 5}, {});
    ASSERT_EQ(weapon->addEffects.size(), 1u);
    EXPECT_FLOAT_EQ(weapon->addEffects[0].chanceValue, 10);
    // The chance upgrade is a type the weapon handles, so finding no entry to raise is not
    // reported as an error.
    EXPECT_FALSE(eng::logging::CapturedContains("エラーアイテム", eng::LogLevel::Error));
}

TEST_F(WeaponJacksFieldTest, UpgradesReachOnlyFieldsLaidAfterwards) {
    weapon->lifeTime = 2.0f;
    weapon->range = 1.0f;
    weapon->Attack({0, 0, 0}, WithWord({-5, 40, 0}, "owl"));
    weapon->Upgrade({LevelUpUpgradeType::range, 1.0f}, {});
    weapon->Upgrade({LevelUpUpgradeType::lifeTime, 0.5f}, {});
    // The word has to differ from owl, or no second field would be laid. By now the range is 1 *
    // (1 + 1) = 2 and the life time 2 * 1.5 = 3.
    weapon->Attack({0, 0, 0}, WithWord({5, 40, 0}, "cab"));
    auto fields = Fields();
    ASSERT_EQ(fields.size(), 2u);
    // A field keeps the values it was given when it was laid. The indices rely on the search
    // returning the fields in the order they were laid.
    EXPECT_FLOAT_EQ(fields[0]->circleCollider->radius, 1.0f);
    EXPECT_FLOAT_EQ(fields[0]->Lifetime(), 2.0f);
    EXPECT_FLOAT_EQ(fields[1]->circleCollider->radius, 2.0f);
    EXPECT_FLOAT_EQ(fields[1]->Lifetime(), 3.0f);
}

// ---- from the keyboard to the beam ----------------------------------------------------------

TEST_F(WeaponJacksFieldTest, AFinishedWordLaysAFieldWhoseBeamHurtsTheEnemy) {
    game::PlayerManager* p = MakePlayer(game::kWeaponJacksFieldTemplate);
    ASSERT_NE(p, nullptr);
    auto* owned = p->gameObject()->GetComponentInChildren<WeaponJacksField>();
    ASSERT_NE(owned, nullptr);
    // The player carries its own copy of the weapon, so the fixture's settings do not reach it and
    // the chances are switched off again here.
    owned->criticalChance = -1;
    for (auto& add : owned->addEffects) add.chanceValue = -1;
    // Typing the word to its end is the only trigger; the test never calls Attack itself.
    game::EnemyBase* e = WithWord({1, 6, 0}, "cab");
    std::vector<float> hits;
    RecordHits(e, hits);
    // Leaves time for the field, its beam, the first hit and at least one more half a second
    // later.
    Seconds(1.0);
    ASSERT_EQ(Fields().size(), 1u);
    EXPECT_EQ(Fields()[0]->transform()->position(), e->Position());
    ASSERT_EQ(Beams().size(), 1u);
    EXPECT_EQ(Beams()[0]->Enemy(), e);
    EXPECT_GE(hits.size(), 2u);
    EXPECT_GT(owned->TotalDamage(), 0);
}

}  // namespace
