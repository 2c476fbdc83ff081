/*
 * Exercises the behaviour weapons share through a recording weapon that SetUp builds for each
 * test. A hit rolls every damage entry, adds to the total damage and kill count, and then rolls
 * the added effects if the enemy survives. Kills raise the count towards the next evolution step,
 * and passing it puts a request into the game manager, where the tests look for it. Scripted
 * random numbers fix the rolls, so their order within a hit matters.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Enemy/EnemyBase.h"
#include "Player/Weapon/AddEffect/AddEffectBase.h"
#include "Player/Weapon/WeaponBase.h"
#include "PlayerTestSupport.h"
#include "core/EvolutionItem.h"
#include "core/EvolutionTree.h"
#include "core/GameManager.h"
#include "core/LevelUpItem.h"
#include "core/WeaponParameter.h"

namespace {

using game::ElementType;
using game::GameManager;
using game::WeaponBase;
using test::RecordingWeapon;

class WeaponBaseTest : public test::PlayerFixture {
protected:
    void SetUp() override {
        test::PlayerFixture::SetUp();
        Frames(1);
        weapon = LooseWeapon(test::kAnyWordWeapon);
    }
    // A request is either the manager's current event or waiting in its list, so both places are
    // counted. Setting the current event back to None therefore removes it from the count.
    int EvolutionRequests() {
        int n = manager->eventType == GameManager::EventType::Evolution ? 1 : 0;
        for (auto& e : manager->eventsStackList) n += e.eventType == GameManager::EventType::Evolution ? 1 : 0;
        return n;
    }
    // A tree of `routes` routes of three steps; the first `taken` routes are used up.
    static std::shared_ptr<game::EvolutionTree> Tree(int routes, int taken) {
        auto tree = std::make_shared<game::EvolutionTree>();
        for (int r = 0; r < routes; ++r) {
            game::EvolutionRoute route;
            for (int s = 0; s < 3; ++s) {
                game::EvolutionData step;
                step.evoItem = std::make_shared<game::EvolutionItem>();
                // A used-up route has all three of its steps acquired, and an open one has none.
                step.IsAcquired = r < taken;
                route.route.push_back(step);
            }
            tree->tree.push_back(route);
        }
        return tree;
    }
    // The damage spreads asked for (other draws, such as the damage number's, are left out).
    static std::vector<std::pair<float, float>> Spreads(const test::RecordingRandom& r) {
        std::vector<std::pair<float, float>> out;
        // Spreads are recognised by their width alone, and the comparison is exact. Whole-number
        // bases such as 10, giving 7 to 13, keep the width exact in floating point; a base that
        // rounds could be missed.
        for (auto range : r.floatRanges)
            if (range.second - range.first == 2 * WeaponBase::powerAmp) out.push_back(range);
        return out;
    }
    // Effects attached to child objects are counted too.
    static int AttachedEffects(game::EnemyBase* e) {
        return static_cast<int>(e->gameObject()->GetComponentsInChildren<game::AddEffectBase>().size());
    }

    RecordingWeapon* weapon = nullptr;
};

// ---- damage rolls ---------------------------------------------------------------------------

TEST_F(WeaponBaseTest, EveryRollSpreadsThreeAroundItsBase) {
    struct Case {
        const char* name;
        float value, correction;
        float criticalDamage, criticalMultiplier;
        int32_t criticalRoll;  // 0..99; at most the chance of 10 is critical
        float spreadLow, spreadHigh;
        float rolled;          // what the spread hands back
        float dealt;           // the damage counted
        bool critical;
    };
    // The base is the entry's value, or on a critical hit criticalDamage if that is set, otherwise
    // the value times the multiplier in percent: 10 at 150 gives 15 and a spread of 12 to 18. The
    // correction applies after the spread, so 7 doubled is 14 while the range asked for stays 7 to
    // 13. Results below zero count as 0.
    const Case cases[] = {
        {"normal, low end", 10, 1, 0, 150, 50, 7, 13, 7, 7, false},
        {"normal, high end", 10, 1, 0, 150, 50, 7, 13, 13, 13, false},
        {"normal, doubled", 10, 2, 0, 150, 50, 7, 13, 7, 14, false},
        {"normal, doubled high", 10, 2, 0, 150, 50, 7, 13, 13, 26, false},
        {"critical by multiplier", 10, 1, 0, 150, 10, 12, 18, 12, 12, true},
        {"critical by multiplier high", 10, 1, 0, 150, 0, 12, 18, 18, 18, true},
        {"critical fixed ignores the value", 99, 1, 40, 150, 3, 37, 43, 43, 43, true},
        {"roll of 11 is normal", 10, 1, 40, 150, 11, 7, 13, 10, 10, false},
        {"small value never heals", 1, 1, 0, 150, 50, -2, 4, -2, 0, false},
        {"negative correction deals nothing", 10, -1, 0, 150, 50, 7, 13, 7, 0, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        game::EnemyBase* e = Standing({5, 5, 0}, 1000);
        Frames(1);
        weapon->damages = {{ElementType::kinetic, k.value}};
        weapon->criticalChance = 10;
        weapon->criticalDamage = k.criticalDamage;
        weapon->criticalMultiplier = k.criticalMultiplier;
        // All rows share one weapon, so the total has to start from zero each time.
        weapon->SetTotalDamage(0);
        test::RecordingRandom& r = Scripted();
        r.ints = {k.criticalRoll};
        r.floats = {k.rolled};
        weapon->EnemyHit(e, k.correction);
        auto spreads = Spreads(r);
        ASSERT_EQ(spreads.size(), 1u);
        EXPECT_FLOAT_EQ(spreads[0].first, k.spreadLow);
        EXPECT_FLOAT_EQ(spreads[0].second, k.spreadHigh);
        EXPECT_FLOAT_EQ(weapon->TotalDamage(), k.dealt);
        EXPECT_EQ(e->Health(), 1000 - static_cast<int32_t>(k.dealt));
        // Takes the scripted source out again, so this row's numbers cannot reach the next one.
        eng::Random::SetSource(nullptr);
        eng::Destroy(e->gameObject());
    }
}

TEST_F(WeaponBaseTest, EveryEntryThatLeavesTheEnemyBelowZeroCountsAKillAndRollsNoEffects) {
    game::EnemyBase* e = Standing({5, 5, 0}, 5);
    Frames(1);
    // A health of 5 is below even the lowest normal roll of 7, so the first entry already kills.
    // The second still hits the dead enemy and counts another kill, which makes two.
    weapon->damages = {{ElementType::kinetic, 10}, {ElementType::heat, 10}};
    // At a chance of 100 the effect would be certain to attach if it were rolled, so finding none
    // shows that the roll was skipped.
    weapon->addEffects = {{game::AddEffectType::bleeding, game::kBleedingTemplate, 100}};
    weapon->EnemyHit(e, 1);
    EXPECT_EQ(weapon->KillCount(), 2);
    EXPECT_EQ(AttachedEffects(e), 0);
    EXPECT_TRUE(e->IsDead());
}

TEST_F(WeaponBaseTest, AHitThatDoesNotKillAttachesTheEffectsThatPass) {
    game::EnemyBase* e = Standing({5, 5, 0}, 1000);
    Frames(1);
    weapon->addEffects = {{game::AddEffectType::bleeding, game::kBleedingTemplate, 50},
                          {game::AddEffectType::stan, game::kBleedingTemplate, 50}};
    // Draws are used in order, the critical roll first and then one per effect. An effect passes
    // when its roll is at most its chance, so at 50 a roll of 50 attaches and 51 does not.
    test::RecordingRandom& r = Scripted();
    r.ints = {99, 50, 51};  // critical roll (no), first effect (passes), second (fails)
    weapon->EnemyHit(e, 1);
    EXPECT_EQ(AttachedEffects(e), 1);
}

TEST_F(WeaponBaseTest, AnInvincibleEnemyCostsNothingButStillGetsEffectRolls) {
    game::EnemyBase* e = Standing({5, 5, 0}, 5);
    Frames(1);
    // The hit would otherwise kill an enemy with 5 health. As its health does not drop, it counts
    // as a survivor and the effects are rolled.
    e->SetInvincible(true);
    weapon->addEffects = {{game::AddEffectType::bleeding, game::kBleedingTemplate, 100}};
    weapon->EnemyHit(e, 1);
    EXPECT_EQ(weapon->TotalDamage(), 0);
    EXPECT_EQ(weapon->KillCount(), 0);
    EXPECT_EQ(e->Health(), 5);
    EXPECT_EQ(AttachedEffects(e), 1);
}

// ---- the word condition ---------------------------------------------------------------------

TEST_F(WeaponBaseTest, TheWordConditionTestsExactCharacters) {
    struct Case {
        game::ConditionType condition;
        std::vector<char> chars;
        const char* word;
        bool attacks;
        int32_t glyphs;
    };
    using C = game::ConditionType;
    // A start condition passes when the first letter is any of the listed characters, so an empty
    // list or an empty word fails. The glyph count ignores position: "banana" does not start with
    // 'a' but still counts 3. A character listed twice counts twice, so 'a', 'a' finds 2 in "cat".
    // Upper and lower case differ.
    const Case cases[] = {
        {C::none, {}, "", true, 0},
        {C::startwith, {'a'}, "apple", true, 1},
        {C::startwith, {'a'}, "Apple", false, 0},
        {C::startwith, {'a'}, "banana", false, 3},
        {C::startwith, {'x', 'b'}, "banana", true, 1},
        {C::startwith, {}, "apple", false, 0},
        {C::startwith, {'a'}, "", false, 0},
        {C::include, {'a', 'n'}, "banana", true, 5},
        {C::include, {'a', 'a'}, "cat", true, 2},
        {C::include, {'z'}, "cat", false, 0},
        {C::include, {'A'}, "cat", false, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(k.condition) << " " << k.word);
        weapon->conditionType = k.condition;
        weapon->conditionChars = k.chars;
        EXPECT_EQ(weapon->AttackCheck(k.word), k.attacks);
        EXPECT_EQ(weapon->IncludeGryphCount(k.word), k.glyphs);
    }
}

// ---- upgrades -------------------------------------------------------------------------------

TEST_F(WeaponBaseTest, LevelUpUpgradesOfTheBase) {
    struct Case {
        const char* name;
        game::LevelUpUpgradeType type;
        float p;
        float firstValue, secondValue;
        int32_t kills;
    };
    using U = game::LevelUpUpgradeType;
    // The damage parameter is a fraction, so 10 raised by 0.5 is 15. Kill counts drop their
    // fraction, 2.9 adding 2, and a value too large for the integer stops at its maximum, since
    // C++ leaves such a conversion undefined.
    const Case cases[] = {
        {"damage raises only the first entry", U::damage, 0.5f, 15, 10, 0},
        {"kill count is truncated", U::killCount, 2.9f, 10, 10, 2},
        {"kill count saturates", U::killCount, 1e20f, 10, 10, std::numeric_limits<int32_t>::max()},
        {"other kinds do nothing here", U::range, 3, 10, 10, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        weapon->damages = {{ElementType::kinetic, 10}, {ElementType::heat, 10}};
        weapon->SetKillCount(0);
        weapon->SetUpgradeCount(0);
        weapon->Upgrade({k.type, k.p}, {});
        EXPECT_FLOAT_EQ(weapon->damages[0].value, k.firstValue);
        EXPECT_FLOAT_EQ(weapon->damages[1].value, k.secondValue);
        EXPECT_EQ(weapon->KillCount(), k.kills);
        // Every upgrade counts, even a kind the base does nothing with.
        EXPECT_EQ(weapon->UpgradeCount(), 1);
    }
}

TEST_F(WeaponBaseTest, DamageAndEffectUpgradesAddToTheirEntryOrAppendOne) {
    weapon->damages = {{ElementType::kinetic, 10}};
    // These amounts are added as they stand, not as fractions: 10 + 8 = 18. There is no heat entry
    // yet, so the next call appends one.
    weapon->DamageDataUpgrade(ElementType::kinetic, 8);
    weapon->DamageDataUpgrade(ElementType::heat, 4);
    ASSERT_EQ(weapon->damages.size(), 2u);
    EXPECT_FLOAT_EQ(weapon->damages[0].value, 18);
    EXPECT_FLOAT_EQ(weapon->damages[1].value, 4);

    weapon->AddEffectUpgrade(game::AddEffectType::bleeding, game::kBleedingTemplate, 25);
    // Entries are matched by type alone. The chance becomes 25 + 10 = 35, and the template name
    // given here is dropped in favour of the first.
    weapon->AddEffectUpgrade(game::AddEffectType::bleeding, "Other", 10);
    ASSERT_EQ(weapon->addEffects.size(), 1u);
    EXPECT_FLOAT_EQ(weapon->addEffects[0].chanceValue, 35);
    EXPECT_EQ(weapon->addEffects[0].effect, game::kBleedingTemplate);

    // The appended heat entry is a second roll of every later hit.
    game::EnemyBase* e = Standing({5, 5, 0}, 1000);
    Frames(1);
    test::RecordingRandom& r = Scripted();
    weapon->EnemyHit(e, 1);
    EXPECT_EQ(Spreads(r).size(), 2u);
}

TEST_F(WeaponBaseTest, TheStartTakesTheParameterAssetAndClearsTheTree) {
    auto param = std::make_shared<game::WeaponParameter>();
    param->Damage = 12;
    param->CriticalChance = 5;
    param->CriticalDamage = 3;
    param->CriticalMultiplier = 200;
    auto tree = Tree(2, 1);
    // Built directly instead of through LooseWeapon, because the asset, tree and kill count have
    // to be in place before the first frame starts the weapon.
    eng::GameObject* go = eng::Templates::Instantiate(test::kAnyWordWeapon);
    auto* w = go->GetComponent<RecordingWeapon>();
    w->weaponParam = param;
    w->evolutionTree = tree;
    w->SetKillCount(7);
    Frames(1);
    EXPECT_FLOAT_EQ(w->damages[0].value, 12);
    EXPECT_FLOAT_EQ(w->criticalChance, 5);
    EXPECT_FLOAT_EQ(w->criticalDamage, 3);
    EXPECT_FLOAT_EQ(w->criticalMultiplier, 200);
    EXPECT_EQ(w->KillCount(), 0);
    // One of the two routes was used up beforehand. The start clears the shared tree object
    // itself, so the change shows through the test's own pointer.
    EXPECT_EQ(tree->OpenRouteCount(), 2);
}

TEST_F(WeaponBaseTest, AParameterAssetWithoutDamageEntriesStillDealsItsDamage) {
    auto param = std::make_shared<game::WeaponParameter>();
    param->Damage = 12;
    eng::GameObject* go = eng::Templates::Instantiate(test::kAnyWordWeapon);
    auto* w = go->GetComponent<RecordingWeapon>();
    w->weaponParam = param;
    // Leaves no entry for the asset's damage to overwrite, so the start has to create one.
    w->damages.clear();
    Frames(1);
    ASSERT_EQ(w->damages.size(), 1u);
    EXPECT_FLOAT_EQ(w->damages[0].value, 12);
}

// ---- kill counts and evolution --------------------------------------------------------------

TEST_F(WeaponBaseTest, KillInfoNamesTheNextStepAndTheLastOnceAllAreTaken) {
    // Kills needed after 0, 1, 2 and 3 completed steps. The last number repeats because there is
    // no further step to name.
    const int32_t required[] = {50, 100, 150, 150};
    game::EvolutionData step;
    for (int taken = 0; taken < 4; ++taken) {
        SCOPED_TRACE(taken);
        EXPECT_EQ(weapon->KillInfo().second, required[taken]);
        weapon->SetKillCount(9);
        weapon->EvolutionComplete(step);
        EXPECT_EQ(weapon->KillCount(), 0);
    }
    EXPECT_EQ(weapon->EvoCount(), WeaponBase::evolutionMax);
    weapon->SetKillCount(1000);
    // Once the steps are used up, not even 1000 kills ask for another evolution.
    EXPECT_FALSE(weapon->EvolutionCheck());
}

TEST_F(WeaponBaseTest, TheEvolutionChoiceIsRequestedOncePerStep) {
    weapon->evolutionTree = Tree(2, 0);
    // The step needs 50 kills, so the kills after the request must not add a second one.
    for (int i = 0; i < 60; ++i) weapon->EnemyKilled();
    EXPECT_EQ(weapon->KillCount(), 60);
    EXPECT_EQ(EvolutionRequests(), 1);
    EXPECT_EQ(manager->eventsStackList.size(), 0u);

    // The screen takes a step, the weapon completes it and play resumes.
    weapon->evolutionTree->tree[0].route[0].IsAcquired = true;
    weapon->EvolutionComplete(weapon->evolutionTree->tree[0].route[0]);
    // Clears the old request, which would otherwise still be counted below.
    manager->eventType = GameManager::EventType::None;
    // Completing the step reset the kill count, and the next one names 100. Exactly 100 kills are
    // not enough; the 101st makes the request.
    for (int i = 0; i < 100; ++i) weapon->EnemyKilled();
    EXPECT_EQ(EvolutionRequests(), 0);
    weapon->EnemyKilled();
    EXPECT_EQ(EvolutionRequests(), 1);
    ASSERT_EQ(manager->eventType, GameManager::EventType::Evolution);
}

TEST_F(WeaponBaseTest, AKillCountUpgradePastTheStepRequestsTheChoice) {
    weapon->evolutionTree = Tree(2, 0);
    // The upgrade lifts the count from 0 to 60, past the 50 required, so the request has to come
    // from the upgrade itself, with no kill following.
    weapon->Upgrade({game::LevelUpUpgradeType::killCount, 60}, {});
    EXPECT_TRUE(weapon->EvolutionCheck());
    EXPECT_EQ(EvolutionRequests(), 1);
}

TEST_F(WeaponBaseTest, NoChoiceIsRequestedWithoutTwoOpenRoutes) {
    struct Case {
        const char* name;
        int routes, taken;
    };
    // A choice needs two open routes; three routes with two used up leave only one. Zero routes
    // stands for a weapon with no tree at all.
    const Case cases[] = {{"no tree", 0, 0}, {"one route", 1, 0}, {"one route left of three", 3, 2}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        weapon->evolutionTree = k.routes ? Tree(k.routes, k.taken) : nullptr;
        weapon->SetKillCount(0);
        for (int i = 0; i < 60; ++i) weapon->EnemyKilled();
        // The check looks at the kill count and still passes. It is the missing choice of routes
        // that holds the request back.
        EXPECT_TRUE(weapon->EvolutionCheck());
        EXPECT_EQ(EvolutionRequests(), 0);
    }
}

}  // namespace
