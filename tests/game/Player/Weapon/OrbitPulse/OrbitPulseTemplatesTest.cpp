// The orbit orb and pulse wave templates: what they say without being built, what they build,
// that every level-up card of the two weapons is one they act on, and a word typed on an enemy
// reaching the orb weapon through the player.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "OrbitPulseTestSupport.h"
#include "Player/Weapon/MagicEffect/MagicEffectCometExplosion.h"
#include "Player/Weapon/MagicEffect/MagicEffectOrbitOrb.h"
#include "Player/Weapon/MagicEffect/MagicEffectPulseWave.h"
#include "Player/Weapon/WeaponOrbitOrb.h"
#include "Player/Weapon/WeaponPulseWave.h"
#include "Player/Weapon/WeaponPulseWaveIterator.h"
#include "core/EvolutionItem.h"
#include "core/EvolutionTree.h"
#include "core/LevelUpItem.h"
#include "core/WeaponParameter.h"
#include "engine/core/DataAssets.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "scene/PlayerTemplates.h"

namespace {

using game::WeaponType;

// Checks the orb and pulse wave templates against the data behind them: the values readable
// without an instance, the objects they build, and the level-up cards and evolution steps that
// refer to the two weapons. Weapon, effect and explosion are linked by template name, so the tests
// follow a link by instantiating the name. The last test runs the whole path: a card gives the
// player the weapon, a finished word on an enemy sets it off, and the orbs show up both in the
// world and in the weapon's list.
class OrbitPulseTemplatesTest : public test::OrbitPulseFixture {
protected:
    // The ids of every level-up card whose weapon is `weaponTemplate`.
    static std::vector<std::shared_ptr<game::LevelUpItem>> CardsOf(const std::string& weaponTemplate) {
        std::vector<std::shared_ptr<game::LevelUpItem>> out;
        // The folder is scanned instead of a fixed list, so a new card is covered without a change
        // here. A file's name without its extension is the card's id. The order of a directory
        // scan is unspecified, so callers must not rely on the order of the result.
        for (auto& f : std::filesystem::directory_iterator(eng::Resources::Root() / "data" / game::LevelUpItem::kFolder)) {
            if (f.path().extension() != ".json") continue;
            auto card = eng::DataAssets::Get<game::LevelUpItem>(f.path().stem().string());
            // A card that did not load is left out without a message; the exact counts in the card
            // test would show the loss.
            if (card && card->weapon == weaponTemplate) out.push_back(card);
        }
        return out;
    }
};

TEST_F(OrbitPulseTemplatesTest, TheWeaponTemplatesSayTheirKindNameAndIconUnbuilt) {
    struct Case {
        const char* name;
        WeaponType type;
        const char* weaponName;
        const char* icon;
    };
    const Case cases[] = {
        {game::kWeaponOrbitOrbTemplate, WeaponType::orbitOrb, "Orbit Orb", "icon_orbit_orb"},
        {game::kWeaponPulseWaveTemplate, WeaponType::pulseWave, "Pulse Wave", "icon_pulse_wave"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto values = game::ReadWeaponTemplate(k.name);
        ASSERT_TRUE(values.has_value());
        EXPECT_EQ(values->type, k.type);
        EXPECT_EQ(values->weaponName, k.weaponName);
        EXPECT_EQ(values->weaponIcon, k.icon);
    }
}

TEST_F(OrbitPulseTemplatesTest, TheOrbWeaponTakesItsValuesFromTheData) {
    auto* weapon = LooseWeapon<game::WeaponOrbitOrb>(game::kWeaponOrbitOrbTemplate);
    EXPECT_EQ(weapon->Type(), WeaponType::orbitOrb);
    EXPECT_EQ(weapon->conditionType, game::ConditionType::include);
    EXPECT_FALSE(weapon->conditionChars.empty());
    ASSERT_NE(weapon->weaponParam, nullptr);
    ASSERT_FALSE(weapon->damages.empty());
    // The values are compared with the loaded parameters, not with fixed numbers, so the data can
    // be rebalanced without touching this test.
    EXPECT_FLOAT_EQ(weapon->damages[0].value, weapon->weaponParam->Damage);
    EXPECT_FLOAT_EQ(weapon->criticalMultiplier, weapon->weaponParam->CriticalMultiplier);
    ASSERT_NE(weapon->evolutionTree, nullptr);
    EXPECT_EQ(weapon->evolutionTree->WeaponType, WeaponType::orbitOrb);
    EXPECT_GT(weapon->lifeTime, 0);
    EXPECT_TRUE(weapon->IsListChecking());

    // `magicEffect` names the orb's template, and the orb's `explotion` names the blast's.
    // Building both shows that the names lead to registered templates carrying the right
    // components.
    eng::GameObject* orb = eng::Templates::Instantiate(weapon->magicEffect);
    ASSERT_NE(orb, nullptr);
    auto* effect = orb->GetComponent<game::MagicEffectOrbitOrb>();
    ASSERT_NE(effect, nullptr);
    EXPECT_NE(orb->GetComponent<eng::CircleCollider2D>(), nullptr);
    EXPECT_NE(effect->hitSE, nullptr);
    eng::GameObject* blast = eng::Templates::Instantiate(effect->explotion);
    ASSERT_NE(blast, nullptr);
    EXPECT_NE(blast->GetComponent<game::MagicEffectCometExplosion>(), nullptr);
    EXPECT_NE(blast->GetComponent<eng::CircleCollider2D>(), nullptr);
}

TEST_F(OrbitPulseTemplatesTest, ThePulseWeaponCarriesItsSweepingEmitterOnAChild) {
    auto* weapon = LooseWeapon<game::WeaponPulseWave>(game::kWeaponPulseWaveTemplate);
    EXPECT_EQ(weapon->Type(), WeaponType::pulseWave);
    ASSERT_NE(weapon->weaponParam, nullptr);
    EXPECT_FLOAT_EQ(weapon->damages[0].value, weapon->weaponParam->Damage);
    EXPECT_GT(weapon->attackInterval, 0);
    game::WeaponPulseWaveIterator* iterator = weapon->iterator.Get();
    ASSERT_NE(iterator, nullptr);
    EXPECT_EQ(iterator->transform()->parent(), weapon->transform());
    EXPECT_TRUE(iterator->IsSweeping());
    // The pulse weapon has no evolution tree, so code that reads this field for any weapon has to
    // allow for null.
    EXPECT_EQ(weapon->evolutionTree, nullptr);

    eng::GameObject* wave = eng::Templates::Instantiate(weapon->magicEffect);
    ASSERT_NE(wave, nullptr);
    EXPECT_NE(wave->GetComponent<game::MagicEffectPulseWave>(), nullptr);
    EXPECT_NE(wave->GetComponent<eng::BoxCollider2D>(), nullptr);
}

TEST_F(OrbitPulseTemplatesTest, EveryLevelUpCardOfTheTwoWeaponsIsOneTheyActOn) {
    struct Case {
        const char* weaponTemplate;
        // An exact number catches a card whose file is missing or whose weapon name is misspelt:
        // CardsOf would not return it, and the loop below would pass without it.
        size_t cards;
    };
    const Case cases[] = {{game::kWeaponOrbitOrbTemplate, 10}, {game::kWeaponPulseWaveTemplate, 8}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.weaponTemplate);
        auto cards = CardsOf(k.weaponTemplate);
        EXPECT_EQ(cards.size(), k.cards);
        auto* weapon = LooseWeapon<game::WeaponBase>(k.weaponTemplate);
        for (const auto& card : cards) {
            SCOPED_TRACE(card->name);
            EXPECT_NO_THROW(game::LevelUpItem::Check(*card, game::DataCheck(card->name), game::TemplateCheck::Required));
            // A new-weapon card gives the weapon instead of improving it, so there is no Upgrade
            // call to try.
            if (card->IsNewWeapon()) continue;
            // The capture starts afresh for each card, so an error line counts against the card
            // that caused it. The upgrades pile up on one weapon, which does not matter because no
            // values are compared.
            eng::logging::BeginCapture();
            weapon->Upgrade(card->upgradeData1, card->upgradeData2);
            EXPECT_FALSE(eng::logging::CapturedContains("エラーアイテム", eng::LogLevel::Error));
        }
    }
}

TEST_F(OrbitPulseTemplatesTest, EveryStepOfTheOrbTreeIsOneTheOrbWeaponApplies) {
    auto tree = eng::DataAssets::Get<game::EvolutionTree>("orbit_orb");
    ASSERT_NE(tree, nullptr);
    for (const game::EvolutionRoute& route : tree->tree)
        for (const game::EvolutionData& step : route.route) {
            ASSERT_NE(step.evoItem, nullptr);
            // WeaponApplies answers from the weapon's kind and the upgrade type, so no weapon is
            // built. The orb weapon passes over types it does not handle, so a step made of them
            // would use up an evolution and change nothing.
            for (const game::EvolutionItemUpgradeData& u : step.evoItem->upgradeData)
                EXPECT_TRUE(game::EvolutionItem::WeaponApplies(WeaponType::orbitOrb, u.Type)) << step.evoItem->itemID;
        }
}

TEST_F(OrbitPulseTemplatesTest, AWordTypedOnAnEnemyReleasesTheOrbsThroughThePlayer) {
    ASSERT_NE(MakePlayer(""), nullptr);
    auto card = eng::DataAssets::Get<game::LevelUpItem>("orbit_orb_new");
    ASSERT_NE(card, nullptr);
    player->LevelupComplete(*card);
    Frames(1);
    auto* weapon = player->gameObject()->GetComponentInChildren<game::WeaponOrbitOrb>();
    ASSERT_NE(weapon, nullptr);
    // The letters are narrowed before the word is finished, so the count does not depend on the
    // data: "banana" holds three 'a', which makes three orbs.
    weapon->conditionChars = {'a'};
    game::EnemyBase* e = Standing({0, 6, 0});
    Frames(1);
    Finish(e, "banana");
    Seconds(0.3);  // the next attack tick
    EXPECT_EQ(All<game::MagicEffectOrbitOrb>().size(), 3u);
    EXPECT_EQ(weapon->OrbList().size(), 3u);
}

}  // namespace
