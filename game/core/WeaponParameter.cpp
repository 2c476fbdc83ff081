/*
 * Loads a weapon's damage and critical values, then tests them together. Read takes the fields
 * with their ranges, derives the name from the file and hands the result to Check, which tests the
 * ranges again and so also covers values that did not come through Read.
 */
#include "core/WeaponParameter.h"

namespace game {

void WeaponParameter::Read(eng::DataReader& r, WeaponParameter& out) {
    r.Field("Damage", out.Damage, kDamageRange);
    r.Optional("DamageAmp", out.DamageAmp, kDamageAmpRange);
    r.Field("CriticalChance", out.CriticalChance, eng::Between(0, 100));
    r.Field("CriticalDamage", out.CriticalDamage, eng::Between(0.0f, kDamageRange.max));
    r.Field("CriticalMultiplier", out.CriticalMultiplier, eng::Between(0, 500));
    r.Optional("ExtendParam1", out.ExtendParam1);
    r.Optional("ExtendParam2", out.ExtendParam2);
    r.Optional("ExtendParam3", out.ExtendParam3);
    out.name = DataCheck::AssetName(r.file());
    Check(out, DataCheck(r.file()));
}

void WeaponParameter::Check(const WeaponParameter& p, const DataCheck& c) {
    // A hit rolls its damage +- the spread; below the spread a roll could go negative and heal.
    c.Within("Damage", p.Damage, kDamageRange.min, kDamageRange.max);
    c.Within("DamageAmp", p.DamageAmp, kDamageAmpRange.min, kDamageAmpRange.max);
    c.Within("CriticalChance", p.CriticalChance, 0, 100);
    // Read accepts a fixed critical damage of 1 or 2; here a value that is not 0 must also reach
    // the spread of 3.
    if (p.CriticalDamage != 0) c.Within("CriticalDamage", p.CriticalDamage, kDamageRange.min, kDamageRange.max);
    c.Within("CriticalMultiplier", p.CriticalMultiplier, 0, 500);
    // Damage 10 with multiplier 30 gives a critical hit of 3 and passes; multiplier 20 gives 2 and
    // fails.
    if (p.CriticalDamage == 0)
        c.Require(p.Damage * p.CriticalMultiplier / 100.0f >= kDamageSpread, "CriticalMultiplier",
                  "a multiplier that keeps a critical hit at 3 damage or more (Damage x CriticalMultiplier / 100)");
    c.Finite("ExtendParam1", p.ExtendParam1);
    c.Finite("ExtendParam2", p.ExtendParam2);
    c.Finite("ExtendParam3", p.ExtendParam3);
}

}  // namespace game
