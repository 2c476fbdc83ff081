// One enemy kind's values (assets/data/enemy_params/<id>.json): word level, walk time, reward,
// hit points, shield and contact damage, for the enemy templates to take.
//
// ExtendParam1..3 carry a kind's own template values:
//     soldier:   1 EnlargedAppearProbability, 2 HastenedAppearProbability (percent)
//     tank:      1 shieldRecoveryWaitTime (s), 2 shieldRecoveryValue, 3 shieldRecoveryInterval (s)
//     groupHead: 1 spawnInterval (s) between two children
//     shatter:   1 shuttedCount, the children made at death
//     the others: unused (0)
#pragma once

#include <cstdint>
#include <string>

#include "Enemy/EnemyTypes.h"
#include "core/DataCheck.h"

namespace game {

class EnemyParameter {
public:
    static constexpr const char* kFolder = "enemy_params";
    // Seconds a whole walk may take: from a dash to the length of a long run (docs/ENGINE.md).
    static constexpr eng::Range<float> kSpeedRange{0.1f, 3600.0f};
    // Experience, hit points, shield and contact damage.
    static constexpr eng::Range<int32_t> kAmountRange{0, 1000000};

    int32_t WordLevel = 1;  // word level of the enemy's words (0 to 6)
    float Speed = 1;        // seconds the whole walk to the player takes (larger is slower)
    int32_t Exp = 0;        // experience paid at death
    float ExtendParam1 = 0;
    float ExtendParam2 = 0;
    float ExtendParam3 = 0;
    // The kind these values are for, and the rest of the enemy's values.
    ::game::EnemyType EnemyType = ::game::EnemyType::soldier;
    int32_t Health = 0;  // hit points; the enemy dies when they fall below zero
    int32_t Shield = 0;  // absorbs hits while above zero
    int32_t Damage = 0;  // damage of the contact attack on the player

    std::string name;  // the asset's id (not read from the file)

    // Reads the values and checks their rules.
    static void Read(eng::DataReader& r, EnemyParameter& out);
    // Checks the values' rules; throws eng::DataError naming the file and field.
    static void Check(const EnemyParameter& p, const DataCheck& c);
};

}  // namespace game
