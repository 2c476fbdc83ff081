// The mana bullet weapon, usually the player's first: every attack fires a burst of bullets from
// the player towards where the enemy stood, one after another in a line or scattered over a fan.
// Evolution turns plain bullets into ricocheting ones, into a shotgun fan, or into both.
#pragma once

#include <cstdint>

#include "Player/Weapon/BulletType.h"
#include "Player/Weapon/WeaponBase.h"
#include "engine/core/Routine.h"

namespace game {

class MagicEffectBullet;

class WeaponBullet : public WeaponBase {
public:
    using BulletType = ::game::BulletType;

    // Turns of a ricocheting bullet after the first and second extension steps.
    static constexpr int32_t kFirstChain = 3;
    static constexpr int32_t kLongChain = 5;

    // ---- template values (evolution changes them) --------------------------------------------
    BulletType bulletType = BulletType::Normal;
    // Width of the fan of the scattered types, in degrees.
    float spread = 30.0f;
    // Turns a ricocheting bullet may make (0 until an evolution step sets it).
    int32_t chain = 0;

    // Fires a burst from `origin` at where `enemy` stands now.
    void Attack(eng::Vec3 origin, EnemyBase* enemy) override;
    // A level-up card's entry: damage and kill count in the base, critical chance as the first entry and critical damage as the second here.
    bool UpgradeEntry(const LevelUpItemUpgradeData& entry, bool second) override;
    // Applies one entry of an evolution step's upgrade list: bullet pattern, chain, damage, status effects, fan, count.
    void EvolutionEntry(const EvolutionItemUpgradeData& entry) override;

    // The fan of the scattered types for `n` bullets: first direction and step between directions.
    static void FanLayout(float aim, float spread, int32_t n, float& start, float& step);

private:
    eng::Routine BulletOut(eng::Vec3 origin, eng::Vec3 target);
    // Creates one bullet of the burst; null (logged) when the template gives none.
    MagicEffectBullet* CreateBullet();
};

}  // namespace game
