// The wind cutter weapon: every attack throws a spinning two-armed blade from the player towards
// the enemy that cuts every enemy its arms sweep through, and can make them bleed.
#pragma once

#include "Player/Weapon/WeaponBase.h"

namespace game {

class WeaponWindCutter : public WeaponBase {
public:
    // ---- template values (upgrades change them) ----------------------------------------------
    // Length of each of the blade's two arms.
    float range = 1.0f;
    // Seconds per full turn of the blade (a larger value spins slower).
    float spinRate = 0.5f;

    // Throws one cutter from `origin` at where `enemy` stands now.
    void Attack(eng::Vec3 origin, EnemyBase* enemy) override;
    // A level-up card's entry: damage and kill count in the base, blade turn time, arm length and bleeding chance here.
    bool UpgradeEntry(const LevelUpItemUpgradeData& entry, bool second) override;
};

}  // namespace game
