/*
 * Loads one enemy kind's values and rejects those outside their rules. Read fills the fields and
 * the name, then hands over to Check, which tests the common ranges first and after them the
 * ExtendParam values by what the kind uses them for.
 */
#include "Enemy/EnemyParameter.h"

#include <cmath>

namespace game {

void EnemyParameter::Read(eng::DataReader& r, EnemyParameter& out) {
    r.Field("WordLevel", out.WordLevel, eng::Between(0, 6));
    r.Field("Speed", out.Speed, kSpeedRange);
    r.Field("Exp", out.Exp, kAmountRange);
    r.Optional("ExtendParam1", out.ExtendParam1);
    r.Optional("ExtendParam2", out.ExtendParam2);
    r.Optional("ExtendParam3", out.ExtendParam3);
    r.Field("EnemyType", out.EnemyType);
    r.Field("Health", out.Health, kAmountRange);
    r.Field("Shield", out.Shield, kAmountRange);
    r.Field("Damage", out.Damage, kAmountRange);
    out.name = DataCheck::AssetName(r.file());
    Check(out, DataCheck(r.file()));
}

void EnemyParameter::Check(const EnemyParameter& p, const DataCheck& c) {
    // Check can be called without Read, so it tests the ranges again and does not rely on the
    // limits given to the reader.
    c.WithinInt("WordLevel", p.WordLevel, 0, 6);
    c.Within("Speed", p.Speed, kSpeedRange.min, kSpeedRange.max);
    c.WithinInt("Exp", p.Exp, kAmountRange.min, kAmountRange.max);
    c.WithinInt("Health", p.Health, kAmountRange.min, kAmountRange.max);
    c.WithinInt("Shield", p.Shield, kAmountRange.min, kAmountRange.max);
    c.WithinInt("Damage", p.Damage, kAmountRange.min, kAmountRange.max);
    // For the kinds that fall to default this is the only test of these three values.
    c.Finite("ExtendParam1", p.ExtendParam1);
    c.Finite("ExtendParam2", p.ExtendParam2);
    c.Finite("ExtendParam3", p.ExtendParam3);
    switch (p.EnemyType) {
        case EnemyType::soldier:
            c.Within("ExtendParam1", p.ExtendParam1, 0, 100);
            c.Within("ExtendParam2", p.ExtendParam2, 0, 100);
            break;
        case EnemyType::tank:
            // A wait of 0 is allowed here, unlike the interval in ExtendParam3, which must be
            // above 0.
            c.AtLeast("ExtendParam1", p.ExtendParam1, 0);
            // A regeneration step of 0 would never bring the shield back; an interval of 0 refills at once.
            c.Require(p.ExtendParam2 >= 1 && p.ExtendParam2 == std::floor(p.ExtendParam2), "ExtendParam2",
                      "a whole shield recovery value of at least 1");
            c.Above("ExtendParam3", p.ExtendParam3, 0);
            break;
        case EnemyType::groupHead:
            c.Above("ExtendParam1", p.ExtendParam1, 0);  // 0 would make a child every frame
            break;
        case EnemyType::shatter:
            c.Within("ExtendParam1", p.ExtendParam1, 0, 20);
            // The value is a float, so 3 passes, while 2.5 is within 0 to 20 but fails here.
            c.Require(p.ExtendParam1 == std::floor(p.ExtendParam1), "ExtendParam1", "a whole number of children");
            break;
        default:
            break;
    }
}

}  // namespace game
