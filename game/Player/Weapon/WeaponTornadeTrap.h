// The tornado trap weapon: every attack sets a trap on the enemy whose blades whirl around it for
// a while, cutting every enemy they sweep through.
#pragma once

#include "Player/Weapon/WeaponBase.h"

namespace game {

class WeaponTornadeTrap : public WeaponBase {
public:
    // ---- template values (upgrades change them) ----------------------------------------------
    // Blade speed: one full turn takes 200 / spinRate seconds.
    float spinRate = 150.0f;
    // Seconds a trap lasts (-1: it never ends by itself).
    float duration = 5.0f;

    // Sets one trap on `enemy` with the weapon's blade speed and duration.
    void Attack(eng::Vec3 origin, EnemyBase* enemy) override;
    // A level-up card's entry: damage and kill count in the base, trap duration and blade speed here.
    bool UpgradeEntry(const LevelUpItemUpgradeData& entry, bool second) override;
};

}  // namespace game
