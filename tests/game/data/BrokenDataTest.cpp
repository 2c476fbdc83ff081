// Broken data files: each is left out with an error naming its file and field, and the rest loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "core/GameData.h"
#include "engine/core/Log.h"

namespace {

using namespace game;

struct File {
    // Folder and id together give the path, data/<folder>/<id>.json. Writing the same pair again
    // replaces the file, which is how a case swaps out one base file.
    const char* folder;
    // Other files refer to a card by this id, so "gun_a" here is also the text found in the loot
    // table's lists and its dummy.
    const char* id;
    // The whole text of the file, not a patch on the base version: a case has to repeat every
    // valid field it wants to keep, or it reports more than the fault it is about.
    const char* json;
};

// A small consistent data set; every case below breaks one thing in it.
const std::vector<File>& BaseFiles() {
    // Built on the first call and shared by all tests. The files depend on each other: cards name
    // templates registered in SetUp, the loot table names cards, and the tree names evolution
    // cards, so an id changed in one place has to change in the others. The set is also sized to
    // stay free of warnings. It has four new-weapon cards because fewer than four draws one, and
    // three different cards in bulletUpgradeList because two draw one as well.
    static const std::vector<File> files = {
        {"weapon_params", "gun", R"({"Damage": 10, "CriticalChance": 5, "CriticalDamage": 0, "CriticalMultiplier": 150})"},
        {"levelup_items", "new_gun", R"({"itemType": "newWeapon", "rarity": 1, "itemName": "Gun", "description": "A gun.", "weapon": "TestGun"})"},
        {"levelup_items", "new_orb", R"({"itemType": "newWeapon", "rarity": 2, "itemName": "Orb", "description": "An orb.", "weapon": "TestOrb"})"},
        {"levelup_items", "new_comet", R"({"itemType": 0, "rarity": 3, "itemName": "Comet", "description": "A comet.", "weapon": "TestComet"})"},
        {"levelup_items", "new_wolf", R"({"itemType": "newWeapon", "rarity": 3, "itemName": "Wolf", "description": "A wolf.", "weapon": "TestWolf"})"},
        {"levelup_items", "gun_a", R"({"itemType": "upgrade", "rarity": 1, "itemName": "A", "description": "Damage +10%.", "weapon": "TestGun",
              "upgradeData1": {"upgradeType": "damage", "upgradeParamater": 0.1}})"},
        {"levelup_items", "gun_b", R"({"itemType": "dropItem", "rarity": 2, "itemName": "B", "description": "Critical chance +5%.", "weapon": "TestGun",
              "upgradeData1": {"upgradeType": "criticalChance", "upgradeParamater": 5},
              "upgradeData2": {"upgradeType": "criticalDamage", "upgradeParamater": 0.2}})"},
        {"levelup_items", "gun_c", R"({"itemType": "evolution", "rarity": 3, "itemName": "C", "description": "Ten kills.", "weapon": "TestGun",
              "upgradeData1": {"upgradeType": 1, "upgradeParamater": 10}})"},
        {"loot_tables", "main", R"({"lotteryProbability": [70, 25, 5], "newWeaponList": ["new_gun", "new_orb", "new_comet", "new_wolf"],
              "bulletUpgradeList": {"rarity1Items": ["gun_a"], "rarity2Items": ["gun_b"], "rarity3Items": ["gun_c"]},
              "dummy": "gun_a"})"},
        {"evolution_items", "evo_a", R"({"itemID": "a", "itemName": "A", "description": "Ricochet.", "upgradeData": [{"Type": "extension", "Paramater": 1}]})"},
        {"evolution_items", "evo_b", R"({"itemID": "b", "itemName": "B", "description": "Damage.", "upgradeData": [{"Type": "damage", "Paramater": 5, "ElementType": "heat"}]})"},
        {"evolution_items", "evo_c", R"({"itemID": "c", "itemName": "C", "description": "Bleed.",
              "upgradeData": [{"Type": "chance", "Paramater": 20, "AddEffectType": "bleeding", "AddEffect": "TestBleed"}]})"},
        {"evolution_trees", "gun", R"({"WeaponType": "manaBullet", "tree": [
              {"route": [{"evoItem": "evo_a"}, {"evoItem": "evo_b"}, {"evoItem": "evo_c"}]},
              {"route": [{"evoItem": "evo_c"}, {"evoItem": "evo_b"}, {"evoItem": "evo_a"}]}]})"},
        {"enemy_params", "soldier", R"({"EnemyType": "soldier", "WordLevel": 1, "Speed": 20, "Exp": 20, "Health": 5, "Shield": 0, "Damage": 10,
              "ExtendParam1": 10, "ExtendParam2": 15})"},
        {"enemy_params", "tank", R"({"EnemyType": "tank", "WordLevel": 4, "Speed": 30, "Exp": 60, "Health": 30, "Shield": 20, "Damage": 25,
              "ExtendParam1": 3, "ExtendParam2": 5, "ExtendParam3": 0.5})"},
        {"enemy_groups", "soldier", R"({"EnemyType": "soldier", "conditions": [{"level": 1, "maxCount": 4}],
              "groups": [{"lowerLevel": 1, "upperLevel": 100, "enemy": "TestSoldier"}]})"},
    };
    return files;
}

class BrokenDataTest : public test::ScratchDataFixture {
protected:
    // Ends without loading anything, so a test can still replace a base file before its own Load
    // reads it.
    void SetUp() override {
        ScratchDataFixture::SetUp();
        // The arguments are template name, key and kind. The kind has to fit the data that uses
        // the template: gun_a to gun_c sit in bulletUpgradeList, which takes manaBullet cards, and
        // they name TestGun. With another kind here the base table would be reported for cards in
        // the wrong record.
        test::RegisterStandIn("TestGun", "type", "manaBullet");
        // A second weapon kind with its own record. The cases use it to put a card in a record of
        // the wrong kind and to give a card an upgrade, range, that the orbitOrb does not act on.
        test::RegisterStandIn("TestOrb", "type", "orbitOrb");
        test::RegisterStandIn("TestComet", "type", "comet");
        test::RegisterStandIn("TestWolf", "type", "familiarWolf");
        // The key is what sets enemies apart from weapons. A card naming a template with
        // "enemyType" but no "type" is refused, even though the name itself is registered.
        test::RegisterStandIn("TestSoldier", "enemyType", "soldier");
        // No base file names this one. It serves the cases that need a registered template of the
        // wrong sort: a card whose weapon is an enemy, and a soldier spawn table that lists a
        // tank.
        test::RegisterStandIn("TestTank", "enemyType", "tank");
        test::RegisterStandIn("TestBleed", "effectType", "bleeding");
        // Every file is written anew for each test, so a variant written by one test does not
        // carry over into the next.
        for (const File& f : BaseFiles()) Write(f.folder, f.id, f.json);
    }
};

// Guards the cases below. If the base set had a fault of its own, a case could find an error that
// its replaced file did not cause.
TEST_F(BrokenDataTest, TheBaseSetLoadsCleanly) {
    GameData data = GameData::Load();
    // Each message becomes a failure of its own, so a broken base set shows its full list instead
    // of just a count. ADD_FAILURE does not stop the test.
    for (const auto& e : data.Errors()) ADD_FAILURE() << e;
    for (const auto& w : data.Warnings()) ADD_FAILURE() << w;
    // Four new-weapon cards plus gun_a, gun_b and gun_c.
    EXPECT_EQ(data.Items().size(), 7u);
    // Stops the test here when the table is missing, because the next line reads through it.
    ASSERT_TRUE(data.LootTable("main"));
    // Compares the objects, not the ids: the table's dummy has to be the very card that Item
    // returns. Code may therefore recognise the dummy by comparing pointers.
    EXPECT_EQ(data.LootTable("main")->dummy, data.Item("gun_a"));
}

// One fault and the report it has to cause. The strings are matched as pieces of the logged text,
// so rewording a message in the loader means changing the rows that quote it.
struct BrokenCase {
    // Also becomes the test's name, with everything but letters and digits turned into
    // underscores. Two rows therefore have to differ in more than punctuation, since GoogleTest
    // refuses duplicate names within a suite.
    const char* what;
    // Holds complete files that replace base files of the same folder and id. A pair the base set
    // lacks, such as weapons/gun, adds a file instead.
    std::vector<File> files;  // written over the base set
    // This can be a different file from the one replaced, because a fault may show only where the
    // asset is used. An evo_a with extension amount 11 is a valid card by itself, and the error
    // names data/evolution_trees/gun.json, whose manaBullet knows only 1, 2 and 10.
    const char* file;         // the file the error names ("data/<folder>/<id>.json")
    // Written as a path into the JSON, with list positions counted from 0:
    // "tree[0].route[0].evoItem" is the card of the first step of the first route.
    const char* field;        // the field it names; empty for file-level errors
    const char* expected;     // a piece of what it says was expected
};

// Rows next to each other often probe one rule from two sides. Damage 1e39 is beyond what a float
// can hold while 1e30 fits in one, and both have to fail the same range check. The level windows
// show that upperLevel is exclusive: 5 to 5 is empty, 1 to 5 followed by 6 to 100 leaves level 5
// uncovered, and a window ending at 100 covers level 99, the last one required. Coverage starts at
// the first level a condition admits, so a condition at level 3 asks for levels 3 to 99.
const BrokenCase kCases[] = {
    // Weapon parameters.
    {"missing field", {{"weapon_params", "gun", R"({"CriticalChance": 5, "CriticalDamage": 0, "CriticalMultiplier": 150})"}},
     "data/weapon_params/gun.json", "Damage", "field missing"},
    {"wrong type", {{"weapon_params", "gun", R"({"Damage": "ten", "CriticalChance": 5, "CriticalDamage": 0, "CriticalMultiplier": 150})"}},
     "data/weapon_params/gun.json", "Damage", "a number"},
    {"damage a roll could turn into healing", {{"weapon_params", "gun", R"({"Damage": 2, "CriticalChance": 5, "CriticalDamage": 0, "CriticalMultiplier": 150})"}},
     "data/weapon_params/gun.json", "Damage", "expected a number from 3 to 1000000, got 2"},
    {"float overflow", {{"weapon_params", "gun", R"({"Damage": 1e39, "CriticalChance": 5, "CriticalDamage": 0, "CriticalMultiplier": 150})"}},
     "data/weapon_params/gun.json", "Damage", "expected a number from 3 to 1000000, got 1e+39"},
    // Numbers no designer means: each is held to its range like any other broken value.
    {"damage 1e30", {{"weapon_params", "gun", R"({"Damage": 1e30, "CriticalChance": 5, "CriticalDamage": 0, "CriticalMultiplier": 150})"}},
     "data/weapon_params/gun.json", "Damage", "expected a number from 3 to 1000000, got 1e+30"},
    {"critical damage 1e30", {{"weapon_params", "gun", R"({"Damage": 10, "CriticalChance": 5, "CriticalDamage": 1e30, "CriticalMultiplier": 150})"}},
     "data/weapon_params/gun.json", "CriticalDamage", "expected a number from 0 to 1000000, got 1e+30"},
    {"negative damage amp", {{"weapon_params", "gun", R"({"Damage": 10, "DamageAmp": -1, "CriticalChance": 5, "CriticalDamage": 0, "CriticalMultiplier": 150})"}},
     "data/weapon_params/gun.json", "DamageAmp", "expected a number from 0 to 100, got -1"},
    {"critical chance over 100", {{"weapon_params", "gun", R"({"Damage": 10, "CriticalChance": 120, "CriticalDamage": 0, "CriticalMultiplier": 150})"}},
     "data/weapon_params/gun.json", "CriticalChance", "from 0 to 100"},
    {"not JSON", {{"weapon_params", "gun", "{"}}, "data/weapon_params/gun.json", "", "not valid JSON"},
    // Level-up cards.
    {"card without weapon", {{"levelup_items", "gun_a", R"({"itemType": "upgrade", "rarity": 1, "itemName": "A", "description": "x",
          "upgradeData1": {"upgradeType": "damage", "upgradeParamater": 0.1}})"}},
     "data/levelup_items/gun_a.json", "weapon", "field missing"},
    {"unknown item type", {{"levelup_items", "gun_a", R"({"itemType": "bonus", "rarity": 1, "itemName": "A", "description": "x", "weapon": "TestGun",
          "upgradeData1": {"upgradeType": "damage", "upgradeParamater": 0.1}})"}},
     "data/levelup_items/gun_a.json", "itemType", "one of newWeapon, upgrade, dropItem, evolution"},
    {"item type number out of range", {{"levelup_items", "gun_a", R"({"itemType": 7, "rarity": 1, "itemName": "A", "description": "x", "weapon": "TestGun",
          "upgradeData1": {"upgradeType": "damage", "upgradeParamater": 0.1}})"}},
     "data/levelup_items/gun_a.json", "itemType", "or 0 to 3"},
    {"four stars", {{"levelup_items", "gun_a", R"({"itemType": "upgrade", "rarity": 4, "itemName": "A", "description": "x", "weapon": "TestGun",
          "upgradeData1": {"upgradeType": "damage", "upgradeParamater": 0.1}})"}},
     "data/levelup_items/gun_a.json", "rarity", "from 1 to 3"},
    {"upgrade card without upgrade", {{"levelup_items", "gun_a", R"({"itemType": "upgrade", "rarity": 1, "itemName": "A", "description": "x", "weapon": "TestGun"})"}},
     "data/levelup_items/gun_a.json", "upgradeData1", "field missing"},
    {"upgrade the weapon kind ignores", {{"levelup_items", "gun_a", R"({"itemType": "upgrade", "rarity": 1, "itemName": "A", "description": "x", "weapon": "TestOrb",
          "upgradeData1": {"upgradeType": "range", "upgradeParamater": 0.1}})"}},
     "data/levelup_items/gun_a.json", "upgradeData1.upgradeType", "the orbitOrb acts on, got range"},
    {"lifetime cut to nothing", {{"levelup_items", "gun_a", R"({"itemType": "upgrade", "rarity": 1, "itemName": "A", "description": "x", "weapon": "TestOrb",
          "upgradeData1": {"upgradeType": "lifeTime", "upgradeParamater": -1}})"}},
     "data/levelup_items/gun_a.json", "upgradeData1.upgradeParamater", "above -1"},
    {"second upgrade the kind ignores", {{"levelup_items", "gun_a", R"({"itemType": "upgrade", "rarity": 1, "itemName": "A", "description": "x", "weapon": "TestGun",
          "upgradeData1": {"upgradeType": "damage", "upgradeParamater": 0.1}, "upgradeData2": {"upgradeType": "criticalMulti", "upgradeParamater": 5}})"}},
     "data/levelup_items/gun_a.json", "upgradeData2.upgradeType", "got criticalMulti"},
    {"weapon that is not registered", {{"levelup_items", "gun_a", R"({"itemType": "upgrade", "rarity": 1, "itemName": "A", "description": "x", "weapon": "NoSuchGun",
          "upgradeData1": {"upgradeType": "damage", "upgradeParamater": 0.1}})"}},
     "data/levelup_items/gun_a.json", "weapon", "a registered weapon template, got \"NoSuchGun\""},
    {"weapon that is an enemy", {{"levelup_items", "gun_a", R"({"itemType": "upgrade", "rarity": 1, "itemName": "A", "description": "x", "weapon": "TestTank",
          "upgradeData1": {"upgradeType": "damage", "upgradeParamater": 0.1}})"}},
     "data/levelup_items/gun_a.json", "weapon", "whose values give its \"type\""},
    // Loot table.
    {"two rarity weights", {{"loot_tables", "main", R"({"lotteryProbability": [70, 30], "newWeaponList": ["new_gun"], "dummy": "gun_a"})"}},
     "data/loot_tables/main.json", "lotteryProbability", "at least three rarity weights"},
    {"weights summing to zero", {{"loot_tables", "main", R"({"lotteryProbability": [0, 0, 0], "newWeaponList": ["new_gun"], "dummy": "gun_a"})"}},
     "data/loot_tables/main.json", "lotteryProbability", "positive sum"},
    {"negative weight", {{"loot_tables", "main", R"({"lotteryProbability": [70, -5, 5], "newWeaponList": ["new_gun"], "dummy": "gun_a"})"}},
     "data/loot_tables/main.json", "lotteryProbability[1]", "0 or more"},
    {"upgrade card in the new-weapon list", {{"loot_tables", "main", R"({"lotteryProbability": [70, 25, 5], "newWeaponList": ["gun_a"], "dummy": "gun_a"})"}},
     "data/loot_tables/main.json", "newWeaponList[0]", "a new-weapon card"},
    {"null card", {{"loot_tables", "main", R"({"lotteryProbability": [70, 25, 5], "newWeaponList": [null], "dummy": "gun_a"})"}},
     "data/loot_tables/main.json", "newWeaponList[0]", "the id of a levelup_items card"},
    {"card in another weapon's record", {{"loot_tables", "main", R"({"lotteryProbability": [70, 25, 5], "newWeaponList": ["new_gun", "new_orb", "new_comet", "new_wolf"],
          "orbitOrbUpgradeList": {"rarity1Items": ["gun_a"], "rarity2Items": ["gun_b"], "rarity3Items": ["gun_c"]}, "dummy": "gun_a"})"}},
     "data/loot_tables/main.json", "orbitOrbUpgradeList.rarity2Items[0]", "a card for orbitOrb, got \"gun_b\" for manaBullet"},
    {"missing dummy", {{"loot_tables", "main", R"({"lotteryProbability": [70, 25, 5], "newWeaponList": ["new_gun"]})"}},
     "data/loot_tables/main.json", "dummy", "field missing"},
    {"dummy that does not exist", {{"loot_tables", "main", R"({"lotteryProbability": [70, 25, 5], "newWeaponList": ["new_gun"], "dummy": "ghost"})"}},
     "data/loot_tables/main.json", "dummy", "an existing levelup_items asset id, got \"ghost\""},
    {"broken card in the table", {{"levelup_items", "gun_b", R"({"itemType": "upgrade", "rarity": 9, "itemName": "B", "description": "x", "weapon": "TestGun",
          "upgradeData1": {"upgradeType": "damage", "upgradeParamater": 0.1}})"}},
     "data/loot_tables/main.json", "bulletUpgradeList.rarity2Items[0]", "an existing levelup_items asset id, got \"gun_b\""},
    {"card file holding just a brace", {{"levelup_items", "gun_b", "{"}},
     "data/levelup_items/gun_b.json", "", "not valid JSON"},
    {"dummy that is a new-weapon card", {{"loot_tables", "main", R"({"lotteryProbability": [70, 25, 5], "newWeaponList": ["new_gun"], "dummy": "new_gun"})"}},
     "data/loot_tables/main.json", "dummy", "an upgrade card, got the new-weapon card \"new_gun\""},
    {"card that fails once templates are known", {{"levelup_items", "gun_b", R"({"itemType": "upgrade", "rarity": 2, "itemName": "B", "description": "x", "weapon": "NoSuchGun",
          "upgradeData1": {"upgradeType": "damage", "upgradeParamater": 0.1}})"}},
     "data/loot_tables/main.json", "bulletUpgradeList.rarity2Items[0]", "a card that passed its own checks"},
    // Evolution cards and trees.
    {"chance without a status-effect template", {{"evolution_items", "evo_c", R"({"itemID": "c", "itemName": "C", "description": "x",
          "upgradeData": [{"Type": "chance", "Paramater": 20, "AddEffectType": "bleeding"}]})"}},
     "data/evolution_items/evo_c.json", "upgradeData[0].AddEffect", "the name of a status-effect template"},
    {"chance of no status effect", {{"evolution_items", "evo_c", R"({"itemID": "c", "itemName": "C", "description": "x",
          "upgradeData": [{"Type": "chance", "Paramater": 20, "AddEffect": "TestBleed"}]})"}},
     "data/evolution_items/evo_c.json", "upgradeData[0].AddEffectType", "other than None"},
    {"status-effect template of another kind", {{"evolution_items", "evo_c", R"({"itemID": "c", "itemName": "C", "description": "x",
          "upgradeData": [{"Type": "chance", "Paramater": 20, "AddEffectType": "ignite", "AddEffect": "TestBleed"}]})"}},
     "data/evolution_items/evo_c.json", "upgradeData[0].AddEffect", "of kind ignite, got \"TestBleed\" of kind bleeding"},
    {"damage entry a roll could turn into healing", {{"evolution_items", "evo_b", R"({"itemID": "b", "itemName": "B", "description": "x",
          "upgradeData": [{"Type": "damage", "Paramater": 1}]})"}},
     "data/evolution_items/evo_b.json", "upgradeData[0].Paramater", "at least 3"},
    {"unknown element", {{"evolution_items", "evo_b", R"({"itemID": "b", "itemName": "B", "description": "x",
          "upgradeData": [{"Type": "damage", "Paramater": 5, "ElementType": "fire"}]})"}},
     "data/evolution_items/evo_b.json", "upgradeData[0].ElementType", "one of kinetic"},
    {"one route", {{"evolution_trees", "gun", R"({"WeaponType": "manaBullet", "tree": [{"route": [{"evoItem": "evo_a"}, {"evoItem": "evo_b"}, {"evoItem": "evo_c"}]}]})"}},
     "data/evolution_trees/gun.json", "tree", "keep two routes open"},
    {"a route too short to last", {{"evolution_trees", "gun", R"({"WeaponType": "manaBullet", "tree": [
          {"route": [{"evoItem": "evo_a"}]}, {"route": [{"evoItem": "evo_a"}, {"evoItem": "evo_b"}, {"evoItem": "evo_c"}]}]})"}},
     "data/evolution_trees/gun.json", "tree", "keep two routes open"},
    {"empty route", {{"evolution_trees", "gun", R"({"WeaponType": "manaBullet", "tree": [{"route": []}, {"route": [{"evoItem": "evo_a"}]}, {"route": [{"evoItem": "evo_b"}]}]})"}},
     "data/evolution_trees/gun.json", "tree[0].route", "at least one step"},
    {"unknown weapon type", {{"evolution_trees", "gun", R"({"WeaponType": 42, "tree": []})"}},
     "data/evolution_trees/gun.json", "WeaponType", "one of manaBullet"},
    {"step without card", {{"evolution_trees", "gun", R"({"WeaponType": "manaBullet", "tree": [
          {"route": [{"evoItem": "ghost"}, {"evoItem": "evo_b"}, {"evoItem": "evo_c"}]}, {"route": [{"evoItem": "evo_c"}, {"evoItem": "evo_b"}, {"evoItem": "evo_a"}]}]})"}},
     "data/evolution_trees/gun.json", "tree[0].route[0].evoItem", "an existing evolution_items asset id, got \"ghost\""},
    {"upgrade the tree's kind never applies", {{"evolution_trees", "gun", R"({"WeaponType": "fireball", "tree": [
          {"route": [{"evoItem": "evo_a"}, {"evoItem": "evo_b"}, {"evoItem": "evo_c"}]}, {"route": [{"evoItem": "evo_c"}, {"evoItem": "evo_b"}, {"evoItem": "evo_a"}]}]})"}},
     "data/evolution_trees/gun.json", "tree[0].route[0].evoItem", "whose upgrades the fireball applies"},
    {"extension the kind does not know", {{"evolution_items", "evo_a", R"({"itemID": "a", "itemName": "A", "description": "x", "upgradeData": [{"Type": "extension", "Paramater": 11}]})"}},
     "data/evolution_trees/gun.json", "tree[0].route[0].evoItem", "extension amounts the manaBullet knows (1, 2 or 10)"},
    // Enemies.
    {"spawn table of an uncounted kind", {{"enemy_groups", "soldier", R"({"EnemyType": "shatterChild", "conditions": [{"level": 1, "maxCount": 4}],
          "groups": [{"lowerLevel": 1, "upperLevel": 100, "enemy": "TestSoldier"}]})"}},
     "data/enemy_groups/soldier.json", "EnemyType", "a kind with a live counter"},
    {"spawn table without entries", {{"enemy_groups", "soldier", R"({"EnemyType": "soldier", "conditions": [{"level": 1, "maxCount": 4}], "groups": []})"}},
     "data/enemy_groups/soldier.json", "groups", "at least one entry"},
    {"condition level 0", {{"enemy_groups", "soldier", R"({"EnemyType": "soldier", "conditions": [{"level": 0, "maxCount": 4}],
          "groups": [{"lowerLevel": 1, "upperLevel": 100, "enemy": "TestSoldier"}]})"}},
     "data/enemy_groups/soldier.json", "conditions[0].level", "from 1 to 100"},
    {"empty level window", {{"enemy_groups", "soldier", R"({"EnemyType": "soldier", "conditions": [{"level": 1, "maxCount": 4}],
          "groups": [{"lowerLevel": 5, "upperLevel": 5, "enemy": "TestSoldier"}, {"lowerLevel": 1, "upperLevel": 100, "enemy": "TestSoldier"}]})"}},
     "data/enemy_groups/soldier.json", "groups[0].upperLevel", "above lowerLevel"},
    {"gap between level windows", {{"enemy_groups", "soldier", R"({"EnemyType": "soldier", "conditions": [{"level": 1, "maxCount": 4}],
          "groups": [{"lowerLevel": 1, "upperLevel": 5, "enemy": "TestSoldier"}, {"lowerLevel": 6, "upperLevel": 100, "enemy": "TestSoldier"}]})"}},
     "data/enemy_groups/soldier.json", "groups", "level 5 is in none"},
    {"windows ending before the run does", {{"enemy_groups", "soldier", R"({"EnemyType": "soldier", "conditions": [{"level": 3, "maxCount": 4}],
          "groups": [{"lowerLevel": 1, "upperLevel": 50, "enemy": "TestSoldier"}]})"}},
     "data/enemy_groups/soldier.json", "groups", "from 3 (the first level a condition admits) to 99; level 50 is in none"},
    {"template of another kind", {{"enemy_groups", "soldier", R"({"EnemyType": "soldier", "conditions": [{"level": 1, "maxCount": 4}],
          "groups": [{"lowerLevel": 1, "upperLevel": 100, "enemy": "TestTank"}]})"}},
     "data/enemy_groups/soldier.json", "groups[0].enemy", "a soldier template, got \"TestTank\" of kind tank"},
    {"template not registered", {{"enemy_groups", "soldier", R"({"EnemyType": "soldier", "conditions": [{"level": 1, "maxCount": 4}],
          "groups": [{"lowerLevel": 1, "upperLevel": 100, "enemy": "EnemyNobody"}]})"}},
     "data/enemy_groups/soldier.json", "groups[0].enemy", "a registered enemy template"},
    {"walk of no time", {{"enemy_params", "soldier", R"({"EnemyType": "soldier", "WordLevel": 1, "Speed": 0, "Exp": 20, "Health": 5, "Shield": 0, "Damage": 10})"}},
     "data/enemy_params/soldier.json", "Speed", "expected a number from 0.1 to 3600, got 0"},
    {"walk of 1e30 seconds", {{"enemy_params", "soldier", R"({"EnemyType": "soldier", "WordLevel": 1, "Speed": 1e30, "Exp": 20, "Health": 5, "Shield": 0, "Damage": 10})"}},
     "data/enemy_params/soldier.json", "Speed", "expected a number from 0.1 to 3600, got 1e+30"},
    {"word level 7", {{"enemy_params", "soldier", R"({"EnemyType": "soldier", "WordLevel": 7, "Speed": 20, "Exp": 20, "Health": 5, "Shield": 0, "Damage": 10})"}},
     "data/enemy_params/soldier.json", "WordLevel", "from 0 to 6"},
    {"health as text", {{"enemy_params", "soldier", R"({"EnemyType": "soldier", "WordLevel": 1, "Speed": 20, "Exp": 20, "Health": "many", "Shield": 0, "Damage": 10})"}},
     "data/enemy_params/soldier.json", "Health", "an integer"},
    {"tank shield that never comes back", {{"enemy_params", "tank", R"({"EnemyType": "tank", "WordLevel": 4, "Speed": 30, "Exp": 60, "Health": 30, "Shield": 20,
          "Damage": 25, "ExtendParam1": 3, "ExtendParam2": 0, "ExtendParam3": 0.5})"}},
     "data/enemy_params/tank.json", "ExtendParam2", "shield recovery value"},
    // Folders.
    {"file in a folder nothing reads", {{"weapons", "gun", R"({"Damage": 10})"}}, "data/weapons/gun.json", "", "no data type reads"},
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one the fixture already has.
class BrokenDataCaseTest : public BrokenDataTest, public ::testing::WithParamInterface<BrokenCase> {};

// Checks three things for each row: the log names the place and the expectation, the error list
// names the file, and other data is still available. The last check accepts either the soldier's
// or the gun's parameters, since a row replaces one file and so can cost at most one of the two.
TEST_P(BrokenDataCaseTest, IsLeftOutNamingFileAndField) {
    const BrokenCase& c = GetParam();
    // SetUp has already written the base set, so these files win. They have to be in place before
    // Load below.
    for (const File& f : c.files) Write(f.folder, f.id, f.json);
    // Load without an argument has to check template names against the registered ones, as the
    // rows naming NoSuchGun and EnemyNobody expect.
    GameData data = GameData::Load();

    // Gives, for example, data/weapon_params/gun.json: field "Damage", or the bare path when the
    // row names no field. The closing quote matters: without it "Damage" would also match an error
    // about "DamageAmp", and "tree" one about "tree[0].route".
    std::string where = std::string(c.file) + (c.field[0] ? std::string(": field \"") + c.field + "\"" : std::string());
    // Looks only at lines logged as errors, so the same text logged as a warning does not satisfy
    // the row.
    EXPECT_TRUE(eng::logging::CapturedContains(where, eng::LogLevel::Error)) << c.what << ": nothing logged for " << where;
    // This piece is searched for by itself, which lets a row quote just the telling part of a long
    // message, such as "from 1 to 3".
    EXPECT_TRUE(eng::logging::CapturedContains(c.expected, eng::LogLevel::Error)) << c.what << ": no \"" << c.expected << "\"";
    // The log is for people reading it, while Errors() is what code gets back from the load. An
    // error has to reach both, so the list is searched as well.
    bool listed = false;
    // The file name alone is enough here; field and wording were matched against the log above.
    for (const auto& e : data.Errors()) listed = listed || e.find(c.file) != std::string::npos;
    EXPECT_TRUE(listed) << c.what;
    // Play goes on with what did load.
    EXPECT_TRUE(data.EnemyParam("soldier") || data.WeaponParam("gun")) << c.what;
}

// Turns each row of kCases into its own test, named by the function given last. A new row needs no
// other registration.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenDataCaseTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string n;
    // GoogleTest accepts only letters, digits and underscores in these names: "damage 1e30"
    // becomes damage_1e30 and "tree's" becomes tree_s. The cast is needed because isalnum is
    // undefined for negative values, which a plain char can hold.
    for (const char* p = info.param.what; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return n;
});

// Follows one broken card into the table that lists it. The slot has to stay as a null entry, its
// neighbours have to keep their cards, and both the card's file and the table's slot have to be
// reported.
TEST_F(BrokenDataTest, ABrokenCardCostsOnlyItsOwnSlotAndTheTableKeepsTheRest) {
    // Three faults in the same card, each noticed at a different point: when the text is parsed,
    // when the field ranges are checked, and when the weapon name is compared with the registered
    // templates. The table has to end up the same in all three.
    const std::vector<std::pair<const char*, const char*>> broken = {
        {"not JSON", "{"},
        {"four stars", R"({"itemType": "upgrade", "rarity": 4, "itemName": "B", "description": "x", "weapon": "TestGun",
              "upgradeData1": {"upgradeType": "damage", "upgradeParamater": 0.1}})"},
        {"fails once templates are known", R"({"itemType": "upgrade", "rarity": 2, "itemName": "B", "description": "x",
              "weapon": "NoSuchGun", "upgradeData1": {"upgradeType": "damage", "upgradeParamater": 0.1}})"},
    };
    for (const auto& [what, json] : broken) {
        // Adds the name of the current fault to any failure below, since all rounds share the same
        // checks.
        SCOPED_TRACE(what);
        // Makes this round read the files again instead of using the cards and table loaded in the
        // round before. The files written by SetUp are still needed, as only gun_b is rewritten
        // here.
        eng::DataAssets::Clear();
        // The log checks at the end of the loop are meant for this round alone. Lines left over
        // from an earlier fault in gun_b would satisfy them just as well.
        eng::logging::BeginCapture();
        Write("levelup_items", "gun_b", json);
        GameData data = GameData::Load();
        auto table = data.LootTable("main");
        // This check and the next guard the pointers read below. A failed ASSERT leaves the whole
        // test, so the remaining faults are then not tried.
        ASSERT_TRUE(table);
        ASSERT_TRUE(table->bulletUpgradeList);
        // The list had one card and still has one entry. Dropping the entry instead would move
        // later cards to other positions, and the positions matter: error paths quote them, and
        // the last slot is treated differently from the rest.
        EXPECT_EQ(table->bulletUpgradeList->rarity2Items.size(), 1u) << "the slot stays, empty";
        // Code that walks a table's lists therefore has to expect null entries and test each card
        // before reading it.
        EXPECT_EQ(table->bulletUpgradeList->rarity2Items[0], nullptr);
        // gun_a and gun_c have the same objects behind them as Item returns, so the loss of rarity
        // 2 did not touch the lists on either side.
        EXPECT_EQ(table->bulletUpgradeList->rarity1Items[0], data.Item("gun_a"));
        EXPECT_EQ(table->bulletUpgradeList->rarity3Items[0], data.Item("gun_c"));
        // The new-weapon list is separate from the broken record and keeps its four cards.
        EXPECT_EQ(table->newWeaponList.size(), 4u);
        // One broken file gives two reports. This one tells where the loss is felt, the next where
        // its cause lies.
        EXPECT_TRUE(eng::logging::CapturedContains("data/loot_tables/main.json: field \"bulletUpgradeList.rarity2Items[0]\"",
                                                   eng::LogLevel::Error));
        EXPECT_TRUE(eng::logging::CapturedContains("data/levelup_items/gun_b.json", eng::LogLevel::Error));
    }
}

// These three upgrade types are valid names, so the card is not an error, but applying it would
// have no effect. It has to stay in the data, and the warning has to say so.
TEST_F(BrokenDataTest, CardsOfUpgradesNoWeaponAppliesLoadWithAWarning) {
    for (const char* type : {"none", "hitArea", "generateCount"}) {
        SCOPED_TRACE(type);
        // Has gun_a read again with the new type. The capture is not restarted as in the test
        // above, because the checks here read the lists returned by each Load and not the log.
        eng::DataAssets::Clear();
        // The JSON is cut in two around the type. For hitArea the pieces join to "upgradeType":
        // "hitArea", "upgradeParamater": 0. The first piece is made a std::string because two
        // character pointers cannot be added.
        Write("levelup_items", "gun_a", std::string(R"({"itemType": "upgrade", "rarity": 1, "itemName": "A", "description": "x",
              "weapon": "TestGun", "upgradeData1": {"upgradeType": ")") + type + R"(", "upgradeParamater": 0}})");
        GameData data = GameData::Load();
        // A warning must not come with an error, so any error listed is a failure.
        for (const auto& e : data.Errors()) ADD_FAILURE() << e;
        ASSERT_TRUE(data.Item("gun_a"));
        // The table uses gun_a as a card and as its dummy, so this also shows that a card with a
        // warning can still be referred to.
        ASSERT_TRUE(data.LootTable("main"));
        // Exactly one warning, although the table names gun_a twice: it belongs to the card, not
        // to each use. The ASSERT also protects the index 0 used below.
        ASSERT_EQ(data.Warnings().size(), 1u);
        EXPECT_NE(data.Warnings()[0].find("data/levelup_items/gun_a.json: field \"upgradeData1.upgradeType\""),
                  std::string::npos);
        // The place was checked above; this checks that the message tells the author what the
        // problem is.
        EXPECT_NE(data.Warnings()[0].find("changes nothing"), std::string::npos);
    }
}

// One table that loads but deserves a warning. It needs no file field as BrokenCase does, because
// each row replaces data/loot_tables/main.json and is warned about there.
struct WarningCase {
    // Becomes the test's name in the same way as in BrokenCase, so it has to be unique among these
    // rows.
    const char* what;
    // Refers to the base cards, which stay as SetUp wrote them. An id without a base card would
    // turn the expected warning into an error.
    const char* table;  // loot_tables/main.json written over the base set
    const char* field;  // the field the warning names in data/loot_tables/main.json
    const char* text;   // a piece of what it says
};

// The last slot of a list with several cards is not drawn, and that explains the last two rows.
// With gun_a, then gun_a, then gun_b and gun_c, the last slot hides gun_c and leaves gun_a and
// gun_b, so 2 different cards. With gun_a and gun_b at rarity 1, gun_b is hidden and stands
// nowhere else. A list of one card is exempt, as the base table has three of those and loads
// without a warning. The second row leaves out rarity 1 while its weight is still 70.
const WarningCase kWarningCases[] = {
    {"too few new weapon kinds", R"({"lotteryProbability": [70, 25, 5], "newWeaponList": ["new_gun", "new_orb"],
          "bulletUpgradeList": {"rarity1Items": ["gun_a"], "rarity2Items": ["gun_b"], "rarity3Items": ["gun_c"]}, "dummy": "gun_a"})",
     "newWeaponList", "fewer than four"},
    {"empty array with weight", R"({"lotteryProbability": [70, 25, 5], "newWeaponList": ["new_gun", "new_orb", "new_comet", "new_wolf"],
          "bulletUpgradeList": {"rarity2Items": ["gun_b"], "rarity3Items": ["gun_c"]}, "dummy": "gun_a"})",
     "bulletUpgradeList.rarity1Items", "no card, though rarity 1 has weight"},
    {"record with two drawable cards", R"({"lotteryProbability": [70, 25, 5], "newWeaponList": ["new_gun", "new_orb", "new_comet", "new_wolf"],
          "bulletUpgradeList": {"rarity1Items": ["gun_a"], "rarity2Items": ["gun_a"], "rarity3Items": ["gun_b", "gun_c"]}, "dummy": "gun_a"})",
     "bulletUpgradeList", "only 2 different cards"},
    {"card only in the slot never drawn", R"({"lotteryProbability": [70, 25, 5], "newWeaponList": ["new_gun", "new_orb", "new_comet", "new_wolf"],
          "bulletUpgradeList": {"rarity1Items": ["gun_a", "gun_b"], "rarity2Items": ["gun_c"], "rarity3Items": ["gun_a"]}, "dummy": "gun_a"})",
     "bulletUpgradeList.rarity1Items[1]", "the card \"gun_b\" stands only in the last slot"},
};

class LootTableWarningTest : public BrokenDataTest, public ::testing::WithParamInterface<WarningCase> {};

// The opposite of the error cases: the table has to be kept, the error list has to be empty, and
// the remark has to appear in the warning list and in the log.
TEST_P(LootTableWarningTest, TheTableLoadsAndTheWarningNamesFileFieldAndCard) {
    const WarningCase& c = GetParam();
    // Replaces only the table, so whatever is reported comes from how the table uses valid cards.
    Write("loot_tables", "main", c.table);
    GameData data = GameData::Load();
    // Keeps the two levels apart. A rule raised from warning to error would drop the table, and
    // this shows the message that did it.
    for (const auto& e : data.Errors()) ADD_FAILURE() << e;
    EXPECT_TRUE(data.LootTable("main")) << "a warning keeps the table";
    // The closing quote keeps a warning about "bulletUpgradeList" as a whole from being confused
    // with one about "bulletUpgradeList.rarity1Items[1]".
    const std::string where = std::string("data/loot_tables/main.json: field \"") + c.field + "\"";
    bool found = false;
    // Place and text have to stand in the same warning, so two unrelated warnings cannot pass a
    // row together. Further warnings beside the matching one are allowed.
    for (const auto& w : data.Warnings()) found = found || (w.find(where) != std::string::npos && w.find(c.text) != std::string::npos);
    EXPECT_TRUE(found) << "no warning at " << where << " saying \"" << c.text << "\"";
    // The list and the log are filled for different readers, so the warning has to be found in the
    // log too, and at the Warning level.
    EXPECT_TRUE(eng::logging::CapturedContains(where, eng::LogLevel::Warning));
}

// Same naming as for the error cases: "too few new weapon kinds" runs as too_few_new_weapon_kinds.
INSTANTIATE_TEST_SUITE_P(Cases, LootTableWarningTest, ::testing::ValuesIn(kWarningCases), [](const auto& info) {
    std::string n;
    for (const char* p = info.param.what; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return n;
});

// Marks the limit of the last-slot warning: it is meant for cards that can be drawn nowhere, not
// for every card in that slot.
TEST_F(BrokenDataTest, TheSlotNeverDrawnMayHoldTheDummyOrACardDrawnElsewhere) {
    // At rarity 1 the last slot holds gun_a, which is the dummy. At rarity 2 it holds gun_b, which
    // can be drawn at rarity 1. Rarity 3 has a single card. That leaves gun_b, gun_c and gun_a to
    // draw, three different cards, so the warning about too few is not due either.
    Write("loot_tables", "main", R"({"lotteryProbability": [70, 25, 5], "newWeaponList": ["new_gun", "new_orb", "new_comet", "new_wolf"],
          "bulletUpgradeList": {"rarity1Items": ["gun_b", "gun_a"], "rarity2Items": ["gun_c", "gun_b"], "rarity3Items": ["gun_a"]},
          "dummy": "gun_a"})");
    GameData data = GameData::Load();
    for (const auto& e : data.Errors()) ADD_FAILURE() << e;
    // No warning at all is expected, so a new table rule that fires on this layout shows up here.
    for (const auto& w : data.Warnings()) ADD_FAILURE() << w;
}

// Goes to DataAssets directly, without GameData::Load, to show that the checks belong to reading
// an asset and not just to the full load.
TEST_F(BrokenDataTest, BrokenAssetIsNotHandedOutAndOthersStillLoad) {
    // Damage 1 is below the minimum of 3, so the file is valid JSON with all its fields and fails
    // only the range check.
    Write("weapon_params", "gun", R"({"Damage": 1, "CriticalChance": 5, "CriticalDamage": 0, "CriticalMultiplier": 150})");
    // A broken asset comes back as null, not as an object with some fields filled in. Callers have
    // to test for that.
    EXPECT_EQ(eng::DataAssets::Get<WeaponParameter>("gun"), nullptr);
    EXPECT_NE(eng::DataAssets::Get<EnemyParameter>("soldier"), nullptr);
    // The table brings its cards along, so this also shows that they load while another folder has
    // a broken file.
    EXPECT_NE(eng::DataAssets::Get<LevelUpLootTable>("main"), nullptr);
}

// Reads one spawn table with an unknown enemy name at three levels of strictness: as a single
// asset, with IfRegistered, and with Required. Only the last may refuse it.
TEST_F(BrokenDataTest, UnregisteredTemplatesPassUntilTheStrictCheck) {
    // Data read before the scene registers its templates is not held against names it cannot know.
    Write("enemy_groups", "soldier", R"({"EnemyType": "soldier", "conditions": [{"level": 1, "maxCount": 4}],
          "groups": [{"lowerLevel": 1, "upperLevel": 100, "enemy": "EnemyNotYet"}]})");
    // Reading the asset checks its own fields but not whether EnemyNotYet exists.
    EXPECT_NE(eng::DataAssets::Get<EnemyGroupPack>("soldier"), nullptr);
    // Under IfRegistered a name without a template is let through. Names that are registered can
    // still be checked, so this mode suits tools and tests that build no scene.
    EXPECT_TRUE(GameData::Load(TemplateCheck::IfRegistered).Errors().empty());
    // Nothing is cleared between the loads, so the strict pass has to refuse data that the lenient
    // one has just accepted.
    GameData strict = GameData::Load(TemplateCheck::Required);
    // The base set has a single spawn table, and losing it leaves none.
    EXPECT_TRUE(strict.SpawnTables().empty());
    // This error is about the folder and not a file: a game without any spawn table has no enemies
    // to spawn, which the report for the one table would not say.
    EXPECT_TRUE(eng::logging::CapturedContains("data/enemy_groups: expected at least one spawn table", eng::LogLevel::Error));
}

}  // namespace
