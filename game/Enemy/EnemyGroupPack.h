// One spawn table for one enemy kind (assets/data/enemy_groups/<id>.json): level thresholds
// with the kind's live cap, and the templates it spawns with their level windows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Enemy/EnemyTypes.h"
#include "core/DataCheck.h"

namespace game {

// From player level `level` on, at most `maxCount` live enemies of the table's kind.
class EnemyCondition {
public:
    int32_t level = 1;
    int32_t maxCount = 1;

    // Reads one condition.
    static void Read(eng::DataReader& r, EnemyCondition& out);
};

// A template the table may spawn at player levels lowerLevel <= level < upperLevel.
class EnemyGroup {
public:
    int32_t lowerLevel = 1;
    int32_t upperLevel = 1;
    std::string enemy;  // enemy template name

    // Whether the entry may spawn at the player level.
    bool InWindow(int32_t level) const { return lowerLevel <= level && level < upperLevel; }
    // Reads one entry.
    static void Read(eng::DataReader& r, EnemyGroup& out);
};

class EnemyGroupPack {
public:
    static constexpr const char* kFolder = "enemy_groups";
    // Authoring range of levels and caps.
    static constexpr int32_t kMaxLevel = 100;

    ::game::EnemyType EnemyType = ::game::EnemyType::soldier;  // the kind whose live counter caps the table
    std::vector<EnemyCondition> conditions;                   // in designer order; the last that applies wins
    std::vector<EnemyGroup> groups;

    std::string name;  // the asset's id (not read from the file)

    // The live cap at a player level: the last condition in list order whose level is reached; none below all.
    std::optional<int32_t> CapForLevel(int32_t level) const;

    // Reads the table and checks its rules.
    static void Read(eng::DataReader& r, EnemyGroupPack& out);
    // Checks the table's rules; throws eng::DataError naming the file and field.
    static void Check(const EnemyGroupPack& p, const DataCheck& c, TemplateCheck mode);
};

}  // namespace game
