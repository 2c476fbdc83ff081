// Everything the level-up lottery draws from (assets/data/loot_tables/<id>.json): the rarity
// weights, the new-weapon cards, one upgrade record per weapon kind and the stand-in card.
//
// A slot whose card is broken, missing or out of place is left out alone (it reads as an empty
// slot, which the lottery skips), so one bad card file costs that card, not the table. Only a
// broken table structure (its weights, a list that is not a list) leaves the whole table out.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Player/Weapon/WeaponTypes.h"
#include "core/DataCheck.h"
#include "core/LevelUpItem.h"

namespace game {

// The upgrade cards of one weapon kind, by rarity.
class LevelUpItemChildArray {
public:
    std::vector<std::shared_ptr<LevelUpItem>> rarity1Items;
    std::vector<std::shared_ptr<LevelUpItem>> rarity2Items;
    std::vector<std::shared_ptr<LevelUpItem>> rarity3Items;

    // The cards of rarity 1, 2 or 3 (anything above 3 counts as 3); empty slots stay in place.
    const std::vector<std::shared_ptr<LevelUpItem>>& ItemsOfRarity(int rarity) const;
    std::vector<std::shared_ptr<LevelUpItem>>& ItemsOfRarity(int rarity);
};

class LevelUpLootTable {
public:
    static constexpr const char* kFolder = "loot_tables";

    std::vector<int32_t> lotteryProbability;  // rarity weights: 1, 2, then everything else for 3
    std::vector<std::shared_ptr<LevelUpItem>> newWeaponList;
    std::optional<LevelUpItemChildArray> bulletUpgradeList;  // also any kind without a record of its own
    std::optional<LevelUpItemChildArray> orbitOrbUpgradeList;
    std::optional<LevelUpItemChildArray> familiarFairyUpgradeList;
    std::optional<LevelUpItemChildArray> jacksFieldUpgradeList;
    std::optional<LevelUpItemChildArray> pulseWaveUpgradeList;
    std::optional<LevelUpItemChildArray> cometUpgradeList;
    std::optional<LevelUpItemChildArray> familiarWolfUpgradeList;
    std::optional<LevelUpItemChildArray> windCutterUpgradeList;
    std::optional<LevelUpItemChildArray> mineVoltUpgradeList;
    std::optional<LevelUpItemChildArray> tornadeTrapUpgradeList;
    std::optional<LevelUpItemChildArray> fireballUpgradeList;  // without it the fireball draws from the bullet's
    std::shared_ptr<LevelUpItem> dummy;  // offered when a drawn weapon's record is missing

    std::string name;  // the asset's id (not read from the file)
    // One line (file and field) per slot left out while reading; the slots themselves read as empty.
    std::vector<std::string> leftOut;

    // The upgrade record the lottery uses for a weapon kind; null when that record is missing.
    const LevelUpItemChildArray* UpgradeListFor(WeaponType type) const;
    // Calls `f(field, record)` for every authored upgrade record, in file order.
    void ForEachRecord(const std::function<void(const char* field, const LevelUpItemChildArray& record)>& f) const;
    // The sum of the rarity weights: rarity draws are integers from 0 below it.
    int32_t TotalWeight() const;
    // The rarity (1 to 3) that a draw from 0 below TotalWeight selects.
    int RarityForDraw(int32_t draw) const;

    // Reads the table, leaving out bad slots, and checks its structure.
    static void Read(eng::DataReader& r, LevelUpLootTable& out);
    // Checks the table's structure (the rarity weights); throws eng::DataError naming the file and field.
    static void Check(const LevelUpLootTable& t, const DataCheck& c);
    // Empties every slot whose card is not `kept` or does not belong where it stands (a new-weapon
    // card among upgrades, an upgrade among new weapons, a card of another weapon kind); one line
    // naming file and field per emptied slot.
    std::vector<std::string> LeaveOutMisplacedCards(const DataCheck& c,
                                                     const std::function<bool(const LevelUpItem&)>& kept);
    // What the lottery will have to make up for: too few different cards, empty arrays it draws,
    // a card that only stands in the slot the lottery never draws. One line naming file and field each.
    static std::vector<std::string> Warnings(const LevelUpLootTable& t, const DataCheck& c);

    // The field name of a weapon kind's upgrade record (the mana bullet's for kinds without one).
    static const char* UpgradeListField(WeaponType type);
    // How many cards of a rarity array of `length` the lottery can draw: the last of two or more
    // never comes out.
    static size_t DrawableCount(size_t length) { return length <= 1 ? length : length - 1; }
};

}  // namespace game
