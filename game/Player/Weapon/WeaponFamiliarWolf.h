// The wolf weapon: for every accepted word it summons wolves at the enemy, one for each place in
// the word holding one of the weapon's condition characters. Each wolf hunts and bites enemies
// for a limited time; upgrades reach the wolves summoned afterwards.
#pragma once

#include "Player/Weapon/WeaponBase.h"

namespace game {

class WeaponFamiliarWolf : public WeaponBase {
public:
    // ---- template values --------------------------------------------------------------------
    // Seconds each wolf lives.
    float lifespan = 4.0f;
    // Radius of each wolf's contact collider.
    float range = 0.6f;
    // Handed to each wolf (its dash does not depend on it).
    float speed = 50.0f;

    // Summons the wolves for `enemy`'s last word at the enemy's position (`origin` is not used).
    void Attack(eng::Vec3 origin, EnemyBase* enemy) override;
    // A level-up card's entry: damage and kill count in the base, range and lifespan here.
    bool UpgradeEntry(const LevelUpItemUpgradeData& entry, bool second) override;
};

}  // namespace game
