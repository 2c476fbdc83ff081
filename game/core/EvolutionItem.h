// One evolution card (assets/data/evolution_items/<id>.json): its texts, icon and the upgrades
// applied when a weapon takes the step.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Player/Weapon/AddEffect/AddEffectTypes.h"
#include "Player/Weapon/WeaponTypes.h"
#include "core/DataCheck.h"

namespace game {

// What an evolution upgrade entry changes (EvolutionItem::UpgradeType).
ENG_ENUM(EvolutionUpgradeType, int32_t,
    none,
    extension,
    damage,
    chance,
    range,
    attackCount,
    speed,
    duration,
);

// One upgrade of an evolution step.
class EvolutionItemUpgradeData {
public:
    EvolutionUpgradeType Type = EvolutionUpgradeType::none;
    float Paramater = 0;                                    // the amount P (percent for range, speed, duration)
    ::game::ElementType ElementType = ::game::ElementType::kinetic;      // element of a damage entry
    ::game::AddEffectType AddEffectType = ::game::AddEffectType::None;  // status effect of a chance entry
    std::string AddEffect;                                  // status-effect template of a chance entry

    // Reads one entry.
    static void Read(eng::DataReader& r, EvolutionItemUpgradeData& out);
};

class EvolutionItem {
public:
    static constexpr const char* kFolder = "evolution_items";

    using UpgradeType = EvolutionUpgradeType;

    std::string itemID;       // identifier of the card
    std::string Icon;         // sprite shown on the card
    std::string itemName;     // card title
    std::string description;  // card body
    std::vector<EvolutionItemUpgradeData> upgradeData;  // applied in list order

    std::string name;  // the asset's id (not read from the file)

    // Whether both cards carry the same identifier (exact, case-sensitive).
    bool Compare(const EvolutionItem& item) const { return itemID == item.itemID; }
    // Whether a weapon kind applies the upgrade type when it completes a step.
    static bool WeaponApplies(WeaponType weapon, UpgradeType type);

    // Reads the card and checks its rules.
    static void Read(eng::DataReader& r, EvolutionItem& out);
    // Checks the card's rules; throws eng::DataError naming the file and field.
    static void Check(const EvolutionItem& item, const DataCheck& c, TemplateCheck mode);
};

}  // namespace game
