// What the records answer their readers: rarity draws, upgrade records, evolution steps, spawn caps.
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "core/GameData.h"

namespace {

using namespace game;

// With weights 70, 25 and 5, draws 0 to 69 give rarity 1, 70 to 94 give rarity 2 and everything
// from 95 up gives rarity 3. A zero weight leaves its rarity no draws, so {0, 25, 5} answers 2 for
// draw 0 and {0, 0, 5} answers 3.
TEST(LootTableRarity, DrawsSplitByTheFirstTwoWeights) {
    struct Case {
        std::vector<int32_t> weights;
        int32_t draw;
        int rarity;
    } cases[] = {
        {{70, 25, 5}, 0, 1},      {{70, 25, 5}, 69, 1},      {{70, 25, 5}, 70, 2},  {{70, 25, 5}, 94, 2},
        {{70, 25, 5}, 95, 3},     {{70, 25, 5}, 99, 3},      {{70, 25, 5, 10}, 95, 3}, {{70, 25, 5, 10}, 109, 3},
        {{0, 25, 5}, 0, 2},       {{0, 0, 5}, 0, 3},
    };
    for (const auto& c : cases) {
        LevelUpLootTable t;
        t.lotteryProbability = c.weights;
        EXPECT_EQ(t.RarityForDraw(c.draw), c.rarity) << "draw " << c.draw << " of " << t.TotalWeight();
    }
    LevelUpLootTable t;
    // The total sums the whole list, 70 + 25 + 5 + 10 = 110, so draws run from 0 to 109. The
    // fourth weight opens no fourth rarity: it only widens the share of rarity 3, from 5 draws to
    // 15.
    t.lotteryProbability = {70, 25, 5, 10};
    EXPECT_EQ(t.TotalWeight(), 110);
}

// The expectations compare addresses: UpgradeListFor must hand out the record held inside the
// table, not a copy of it.
TEST(LootTableRecords, TheFireballUsesItsOwnRecordAndFallsBackToTheBullets) {
    LevelUpLootTable t;
    t.bulletUpgradeList = LevelUpItemChildArray{};
    EXPECT_EQ(t.UpgradeListFor(WeaponType::fireball), &*t.bulletUpgradeList);
    // The same table is asked again after its own record is filled in, so the choice between
    // record and fallback has to be made on each call.
    t.fireballUpgradeList = LevelUpItemChildArray{};
    EXPECT_EQ(t.UpgradeListFor(WeaponType::fireball), &*t.fireballUpgradeList);
    EXPECT_EQ(t.UpgradeListFor(WeaponType::manaBullet), &*t.bulletUpgradeList);
    EXPECT_STREQ(LevelUpLootTable::UpgradeListField(WeaponType::fireball), "fireballUpgradeList");
}

// The fallback to the bullet record is narrow. Fireball and kinds outside the enumeration get it,
// while a listed kind such as comet does not.
TEST(LootTableRecords, FireballWithoutItsRecordAndUnlistedKindsUseTheBulletRecord) {
    LevelUpLootTable t;
    // The fallback may itself be absent, so a caller has to test the pointer even for manaBullet.
    EXPECT_EQ(t.UpgradeListFor(WeaponType::manaBullet), nullptr) << "a missing record reads as none";
    t.bulletUpgradeList = LevelUpItemChildArray{};
    t.tornadeTrapUpgradeList = LevelUpItemChildArray{};
    EXPECT_EQ(t.UpgradeListFor(WeaponType::fireball), &*t.bulletUpgradeList);
    // 99 matches no listed weapon kind and stands for any value the lookup does not know.
    EXPECT_EQ(t.UpgradeListFor(static_cast<WeaponType>(99)), &*t.bulletUpgradeList);
    EXPECT_EQ(t.UpgradeListFor(WeaponType::tornadoTrap), &*t.tornadeTrapUpgradeList);
    // The bullet record is present here, yet comet still answers null: a listed kind without a
    // record must not borrow another weapon's upgrades.
    EXPECT_EQ(t.UpgradeListFor(WeaponType::comet), nullptr);
    EXPECT_STREQ(LevelUpLootTable::UpgradeListField(static_cast<WeaponType>(99)), "bulletUpgradeList");
}

TEST(LevelUpCards, OnlyNewWeaponCardsCreateWeapons) {
    LevelUpItem card;
    for (auto type : {LevelUpItem::ItemType::upgrade, LevelUpItem::ItemType::dropItem, LevelUpItem::ItemType::evolution}) {
        card.itemType = type;
        EXPECT_FALSE(card.IsNewWeapon()) << EnumName(type);
    }
    card.itemType = LevelUpItem::ItemType::newWeapon;
    EXPECT_TRUE(card.IsNewWeapon());
}

// The last argument is true when the upgrade comes from a card's second entry. The same type can
// be answered in one entry and not the other, as criticalDamage is for manaBullet. An empty second
// entry, none, counts as answered even by a weapon that takes no second entries, such as comet.
TEST(LevelUpCards, SecondEntriesOnlyForManaBulletAndPulseWave) {
    using U = LevelUpItem::UpgradeType;
    EXPECT_TRUE(LevelUpItem::WeaponAnswers(WeaponType::manaBullet, U::criticalDamage, true));
    EXPECT_FALSE(LevelUpItem::WeaponAnswers(WeaponType::manaBullet, U::criticalDamage, false));
    EXPECT_TRUE(LevelUpItem::WeaponAnswers(WeaponType::pulseWave, U::criticalMulti, true));
    EXPECT_FALSE(LevelUpItem::WeaponAnswers(WeaponType::comet, U::criticalMulti, true));
    EXPECT_TRUE(LevelUpItem::WeaponAnswers(WeaponType::comet, U::none, true));
    EXPECT_FALSE(LevelUpItem::WeaponAnswers(WeaponType::fireball, U::range, false));
    EXPECT_TRUE(LevelUpItem::WeaponAnswers(WeaponType::fireball, U::damage, false));
}

// Builds a tree with one route per length, its steps left as constructed and without cards.
// Lengths must not be negative, since the cast to size_t would turn -1 into a huge count.
EvolutionTree TreeOfRoutes(std::vector<int> lengths) {
    EvolutionTree t;
    for (int n : lengths) {
        EvolutionRoute r;
        r.route.resize(static_cast<size_t>(n));
        t.tree.push_back(r);
    }
    return t;
}

TEST(EvolutionSteps, FlagClearOpensEveryStep) {
    EvolutionTree t = TreeOfRoutes({3, 3});
    // Route 1 is used up completely and route 0 has one of three steps taken, so just one route
    // still counts as open.
    for (auto& s : t.tree[1].route) s.IsAcquired = true;
    t.tree[0].route[0].IsAcquired = true;
    EXPECT_TRUE(t.tree[1].IsExhausted());
    EXPECT_EQ(t.tree[1].NextOpenStep(), nullptr);
    // NextOpenStep points at the step inside the route's own vector, so marking through it changes
    // the tree. Resizing that route can leave the pointer dangling.
    EXPECT_EQ(t.tree[0].NextOpenStep(), &t.tree[0].route[1]);
    EXPECT_EQ(t.OpenRouteCount(), 1);
    t.FlagClear();
    for (auto& r : t.tree)
        for (auto& s : r.route) EXPECT_FALSE(s.IsAcquired);
    EXPECT_EQ(t.OpenRouteCount(), 2);
    EXPECT_EQ(t.tree[1].NextOpenStep(), &t.tree[1].route[0]);
}

// Only itemID decides equality: a different title does not matter, but the comparison is
// case-sensitive.
TEST(EvolutionSteps, CardsCompareByIdentifier) {
    EvolutionItem a, b;
    a.itemID = "ricochet";
    b.itemID = "ricochet";
    b.itemName = "Another title";
    EXPECT_TRUE(a.Compare(b));
    b.itemID = "Ricochet";
    EXPECT_FALSE(a.Compare(b));
}

// The cases fit one rule: whichever two steps are taken first, two routes must still be open for
// the third choice. {1, 1, 3} fails because taking both short routes leaves one, while {1, 1, 1,
// 1} passes because two of the four remain.
TEST(EvolutionSteps, TreesMustKeepTwoRoutesOpenThroughThreeSteps) {
    struct Case {
        std::vector<int> lengths;
        bool ok;
    } cases[] = {
        {{3, 3}, true}, {{1, 3}, false}, {{2, 3}, false}, {{3}, false},
        {{1, 1, 3}, false}, {{1, 3, 3}, true}, {{2, 2, 2}, true}, {{1, 1, 1, 1}, true},
    };
    // One card is shared by every step, so no case can fail for want of a card and the lengths
    // alone decide the result.
    auto item = std::make_shared<EvolutionItem>();
    for (const auto& c : cases) {
        EvolutionTree t = TreeOfRoutes(c.lengths);
        for (auto& r : t.tree)
            for (auto& s : r.route) s.evoItem = item;
        bool ok = true;
        // Check reports a bad tree by throwing DataError, which is turned into a flag so one table
        // can hold both outcomes. Any other exception escapes and fails the test.
        try {
            EvolutionTree::Check(t, DataCheck("tree.json"));
        } catch (const eng::DataError&) {
            ok = false;
        }
        EXPECT_EQ(ok, c.ok) << ::testing::PrintToString(c.lengths);
    }
}

TEST(SpawnTables, TheLastConditionInListOrderSetsTheCap) {
    EnemyGroupPack p;
    // Each pair is a level and the cap that applies from it. At level 6 all three conditions hold
    // and the last listed, {3, 4}, wins with 4, although {5, 6} has the higher level. Reordering
    // the list therefore changes the caps.
    p.conditions = {{1, 3}, {5, 6}, {3, 4}};
    EXPECT_EQ(p.CapForLevel(6), 4);
    EXPECT_EQ(p.CapForLevel(4), 4);
    EXPECT_EQ(p.CapForLevel(2), 3);
    p.conditions = {{3, 2}};
    // No condition holds below level 3, and that reads as no value rather than as a cap of zero.
    EXPECT_EQ(p.CapForLevel(2), std::nullopt);
    EnemyGroup g;
    g.lowerLevel = 1;
    // The window includes its lower level and excludes its upper one, so 1 to 5 covers levels 1,
    // 2, 3 and 4.
    g.upperLevel = 5;
    EXPECT_TRUE(g.InWindow(1));
    EXPECT_TRUE(g.InWindow(4));
    EXPECT_FALSE(g.InWindow(5));
    EXPECT_FALSE(g.InWindow(0));
}

class RecordReadTest : public test::ScratchDataFixture {};

TEST_F(RecordReadTest, EnumerationsReadByNameOrNumber) {
    Write("evolution_items", "step", R"({"itemID": "s", "itemName": "S", "description": "x"})");
    Write("evolution_trees", "by_number", R"({"WeaponType": 1, "tree": [{"route": [{"evoItem": "step"}, {"evoItem": "step"}, {"evoItem": "step"}]},
        {"route": [{"evoItem": "step"}, {"evoItem": "step"}, {"evoItem": "step"}]}]})");
    Write("evolution_trees", "by_name", R"({"WeaponType": "orbitOrb", "tree": [{"route": [{"evoItem": "step"}, {"evoItem": "step"}, {"evoItem": "step"}]},
        {"route": [{"evoItem": "step"}, {"evoItem": "step"}, {"evoItem": "step"}]}]})");
    auto a = eng::DataAssets::Get<EvolutionTree>("by_number");
    auto b = eng::DataAssets::Get<EvolutionTree>("by_name");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->WeaponType, WeaponType::orbitOrb);
    EXPECT_EQ(b->WeaponType, WeaponType::orbitOrb);
    // The JSON has no name field; the record takes its name from the id it was asked for.
    EXPECT_EQ(a->name, "by_number");
    // A card with no upgrades is a valid step: it only counts the evolution.
    EXPECT_TRUE(a->tree[0].route[0].evoItem->upgradeData.empty());
    EXPECT_EQ(a->tree[0].route[0].evoItem, b->tree[1].route[2].evoItem) << "one shared card";
}

TEST_F(RecordReadTest, LeftOutRecordsReadAsMissingAndArraysAsEmpty) {
    Write("levelup_items", "new_gun", R"({"itemType": "newWeapon", "rarity": 1, "itemName": "Gun", "description": "A gun.", "weapon": "AnyGun"})");
    Write("levelup_items", "up", R"({"itemType": "upgrade", "rarity": 1, "itemName": "Up", "description": "x", "weapon": "AnyGun",
        "upgradeData1": {"upgradeType": "damage", "upgradeParamater": 0.1}})");
    Write("levelup_items", "up2", R"({"itemType": "upgrade", "rarity": 1, "itemName": "Up", "description": "x", "weapon": "AnyGun",
        "upgradeData1": {"upgradeType": "killCount", "upgradeParamater": 3}})");
    Write("levelup_items", "up3", R"({"itemType": "upgrade", "rarity": 1, "itemName": "Up", "description": "x", "weapon": "AnyGun",
        "upgradeData1": {"upgradeType": "damage", "upgradeParamater": 0.2}})");
    // The list names "up" twice and the duplicate must survive as its own entry at index 3. The
    // null comet record has to read the same as one left out.
    Write("loot_tables", "t", R"({"lotteryProbability": [100, 0, 0], "newWeaponList": ["new_gun"],
        "bulletUpgradeList": {"rarity1Items": ["up", "up2", "up3", "up"]}, "cometUpgradeList": null, "dummy": "up"})");
    auto t = eng::DataAssets::Get<LevelUpLootTable>("t");
    ASSERT_TRUE(t);
    ASSERT_NE(t->UpgradeListFor(WeaponType::manaBullet), nullptr);
    EXPECT_TRUE(t->bulletUpgradeList->rarity2Items.empty());
    EXPECT_EQ(t->UpgradeListFor(WeaponType::comet), nullptr);
    // Pointer equality shows that a list entry and a single field naming the same id resolve to
    // one card object.
    EXPECT_EQ(t->bulletUpgradeList->rarity1Items[0], t->dummy) << "cards are shared by id";
    EXPECT_EQ(t->bulletUpgradeList->rarity1Items[3], t->dummy);
    EXPECT_EQ(t->dummy->upgradeData2.upgradeType, LevelUpItem::UpgradeType::none) << "no second entry";
    EXPECT_EQ(t->dummy->name, "up");
}

}  // namespace
