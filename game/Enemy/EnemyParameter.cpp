#include "Enemy/EnemyParameter.h"

#include <cmath>

namespace game {

void EnemyParameter::Read(eng::DataReader& r, EnemyParameter& out) {
    r.Field("WordLevel", out.WordLevel);
    r.Field("Speed", out.Speed);
    r.Field("Exp", out.Exp);
    r.Optional("ExtendParam1", out.ExtendParam1);
    r.Optional("ExtendParam2", out.ExtendParam2);
    r.Optional("ExtendParam3", out.ExtendParam3);
    DataCheck::ReadEnum(r, "EnemyType", out.EnemyType);
    r.Field("Health", out.Health);
    r.Field("Shield", out.Shield);
    r.Field("Damage", out.Damage);
    out.name = DataCheck::AssetName(r.file());
    Check(out, DataCheck(r.file()));
}

void EnemyParameter::Check(const EnemyParameter& p, const DataCheck& c) {
    c.WithinInt("WordLevel", p.WordLevel, 0, 6);
    c.Above("Speed", p.Speed, 0);  // a walk of 0 seconds or less never reaches the player as a walk
    c.WithinInt("Exp", p.Exp, 0, 1000000);
    c.WithinInt("Health", p.Health, 0, 1000000);
    c.WithinInt("Shield", p.Shield, 0, 1000000);
    c.WithinInt("Damage", p.Damage, 0, 1000000);
    c.Finite("ExtendParam1", p.ExtendParam1);
    c.Finite("ExtendParam2", p.ExtendParam2);
    c.Finite("ExtendParam3", p.ExtendParam3);
    switch (p.EnemyType) {
        case EnemyType::soldier:
            c.Within("ExtendParam1", p.ExtendParam1, 0, 100);
            c.Within("ExtendParam2", p.ExtendParam2, 0, 100);
            break;
        case EnemyType::tank:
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
            c.Require(p.ExtendParam1 == std::floor(p.ExtendParam1), "ExtendParam1", "a whole number of children");
            break;
        default:
            break;
    }
}

}  // namespace game
