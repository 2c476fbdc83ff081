// A weapon kind's base damage and critical values (assets/data/weapon_params/<id>.json).
// A weapon copies them once, in its start step.
#pragma once

#include <string>

#include "core/DataCheck.h"

namespace game {

class WeaponParameter {
public:
    static constexpr const char* kFolder = "weapon_params";
    // Half-width of the random spread every hit rolls around its damage (the weapon base's powerAmp).
    static constexpr float kDamageSpread = 3.0f;
    // A hit's damage: at least the spread (a roll never heals), at most the most health an enemy
    // may have (docs/ENGINE.md).
    static constexpr eng::Range<float> kDamageRange{kDamageSpread, 1000000.0f};
    // A factor on the damage: 0 (none) to 100 times.
    static constexpr eng::Range<float> kDamageAmpRange{0.0f, 100.0f};

    float Damage = 0;              // base damage: the value of the weapon's first damage entry
    float DamageAmp = 0;           // kept for the designers; the game does not read it
    float CriticalChance = 0;      // percent chance of a critical hit
    float CriticalDamage = 0;      // fixed damage of a critical hit; 0 uses the multiplier
    float CriticalMultiplier = 0;  // critical damage in percent of the entry's damage
    float ExtendParam1 = 0;        // kept for the designers; the game does not read it
    float ExtendParam2 = 0;
    float ExtendParam3 = 0;

    std::string name;  // the asset's id (not read from the file)

    // Reads the asset and checks its rules.
    static void Read(eng::DataReader& r, WeaponParameter& out);
    // Checks the asset's rules; throws eng::DataError naming the file and field.
    static void Check(const WeaponParameter& p, const DataCheck& c);
};

}  // namespace game
