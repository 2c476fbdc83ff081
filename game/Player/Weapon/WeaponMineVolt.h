// The volt mine weapon: every attack lays a fan of mines on the enemy that drift apart, 10
// degrees from each other, and burst when an enemy walks into one of their circles.
#pragma once

#include "Player/Weapon/WeaponBase.h"

namespace game {

class MagicEffectMineVolt;

class WeaponMineVolt : public WeaponBase {
public:
    // Degrees between the headings of neighbouring mines of one attack.
    static constexpr float kFanStep = 10.0f;

    // Radius of every mine's trigger circle (template value; upgrades widen it).
    float range = 1.2f;

    // Lays `multiLaunchCount` mines on `enemy`, heading from a random angle on in steps of 10 degrees.
    void Attack(eng::Vec3 origin, EnemyBase* enemy) override;
    // A level-up card's entry: damage and kill count in the base, trigger radius and one more mine here.
    bool UpgradeEntry(const LevelUpItemUpgradeData& entry, bool second) override;

private:
    // Creates one mine; null (logged) when the template gives none.
    MagicEffectMineVolt* CreateMine();
};

}  // namespace game
