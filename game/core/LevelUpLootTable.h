// Everything the level-up lottery draws from (assets/data/loot_tables/<id>.json): the rarity
// weights, the new-weapon cards, one upgrade record per weapon kind and the stand-in card.
#pragma once

#include <cstdint>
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

    // The cards of rarity 1, 2 or 3 (anything above 3 counts as 3).
    const std::vector<std::shared_ptr<LevelUpItem>>& ItemsOfRarity(int rarity) const;
    // Reads the three arrays; an array left out is empty.
    static void Read(eng::DataReader& r, LevelUpItemChildArray& out);
};

class LevelUpLootTable {
public:
    static constexpr const char* kFolder = "loot_tables";

    std::vector<int32_t> lotteryProbability;  // rarity weights: 1, 2, then everything else for 3
    std::vector<std::shared_ptr<LevelUpItem>> newWeaponList;
    std::optional<LevelUpItemChildArray> bulletUpgradeList;  // also the fireball's and any kind without one
    std::optional<LevelUpItemChildArray> orbitOrbUpgradeList;
    std::optional<LevelUpItemChildArray> familiarFairyUpgradeList;
    std::optional<LevelUpItemChildArray> jacksFieldUpgradeList;
    std::optional<LevelUpItemChildArray> pulseWaveUpgradeList;
    std::optional<LevelUpItemChildArray> cometUpgradeList;
    std::optional<LevelUpItemChildArray> familiarWolfUpgradeList;
    std::optional<LevelUpItemChildArray> windCutterUpgradeList;
    std::optional<LevelUpItemChildArray> mineVoltUpgradeList;
    std::optional<LevelUpItemChildArray> tornadeTrapUpgradeList;
    std::shared_ptr<LevelUpItem> dummy;  // offered when a drawn weapon's record is missing

    std::string name;  // the asset's id (not read from the file)

    // The upgrade record the lottery uses for a weapon kind; null when that record is missing.
    const LevelUpItemChildArray* UpgradeListFor(WeaponType type) const;
    // The sum of the rarity weights: rarity draws are integers from 0 below it.
    int32_t TotalWeight() const;
    // The rarity (1 to 3) that a draw from 0 below TotalWeight selects.
    int RarityForDraw(int32_t draw) const;

    // Reads the table and checks its rules.
    static void Read(eng::DataReader& r, LevelUpLootTable& out);
    // Checks the table's rules; throws eng::DataError naming the file and field.
    static void Check(const LevelUpLootTable& t, const DataCheck& c, TemplateCheck mode);

    // The field name of a weapon kind's upgrade record ("bulletUpgradeList" for the fireball).
    static const char* UpgradeListField(WeaponType type);
};

}  // namespace game
