// The fireball weapon: every attack hurls one fireball from the player towards where the enemy
// stands; it burns every enemy in its way. Upgrades are the ones every weapon shares.
#pragma once

#include "Player/Weapon/WeaponBase.h"

namespace game {

class WeaponFireball : public WeaponBase {
public:
    // Hurls one fireball from `origin` at where `enemy` stands now.
    void Attack(eng::Vec3 origin, EnemyBase* enemy) override;
    // A level-up card's entry: only the base's damage and kill count act on the fireball; every
    // other type does nothing, without a word.
    bool UpgradeEntry(const LevelUpItemUpgradeData& entry, bool second) override;
};

}  // namespace game
