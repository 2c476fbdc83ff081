// One card of the level-up screen (assets/data/levelup_items/<id>.json): a new weapon or an
// upgrade of an owned weapon kind, with up to two upgrade entries.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Player/Weapon/WeaponTypes.h"
#include "core/DataCheck.h"

namespace game {

// What a level-up upgrade entry changes on the weapon (LevelUpItem::UpgradeType).
ENG_ENUM(LevelUpUpgradeType, int32_t,
    none,
    killCount,
    lifeTime,
    spinRate,
    damage,
    hitArea,
    generateCount,
    range,
    chance,
    badStatusRate,
    criticalChance,
    criticalDamage,
    criticalMulti,
    attackRate,
    unique,
);

// One upgrade a card hands to the weapon: what grows and by how much.
class LevelUpItemUpgradeData {
public:
    LevelUpUpgradeType upgradeType = LevelUpUpgradeType::none;
    float upgradeParamater = 0;  // the amount p

    // Reads one entry.
    static void Read(eng::DataReader& r, LevelUpItemUpgradeData& out);
};

class LevelUpItem {
public:
    static constexpr const char* kFolder = "levelup_items";

    using UpgradeType = LevelUpUpgradeType;
    // What choosing the card does; only newWeapon differs, the others all upgrade.
    ENG_MEMBER_ENUM(ItemType, int32_t, newWeapon, upgrade, dropItem, evolution );

    ItemType itemType = ItemType::upgrade;
    int32_t rarity = 1;        // stars on the card, 1 to 3
    std::string itemName;      // title of an upgrade card
    std::string description;   // card body
    std::string weapon;        // weapon template: created by a new-weapon card, else the kind upgraded
    LevelUpItemUpgradeData upgradeData1;
    LevelUpItemUpgradeData upgradeData2;

    std::string name;  // the asset's id (not read from the file)

    // Whether the card creates a weapon (every other item type upgrades one).
    bool IsNewWeapon() const { return itemType == ItemType::newWeapon; }
    // The weapon kind of the card's weapon template, when that template is registered.
    std::optional<WeaponType> WeaponKind() const;
    // Whether the upgrade type grows a value by the factor (1 + p), which must stay above 0.
    static bool IsMultiplying(UpgradeType type);
    // Whether a weapon kind acts on the upgrade type as a card's first (or second) entry.
    static bool WeaponAnswers(WeaponType weapon, UpgradeType type, bool secondEntry);
    // Whether no weapon acts on the type (none, hitArea, generateCount): a card of it may stand in
    // the tables, and choosing it changes nothing.
    static bool AppliesNothing(UpgradeType type);

    // Reads the card and checks its rules.
    static void Read(eng::DataReader& r, LevelUpItem& out);
    // Checks the card's rules; throws eng::DataError naming the file and field.
    static void Check(const LevelUpItem& item, const DataCheck& c, TemplateCheck mode);
    // What is allowed but likely unmeant (an upgrade card that changes nothing); one line each.
    static std::vector<std::string> Warnings(const LevelUpItem& item, const DataCheck& c);
};

}  // namespace game
