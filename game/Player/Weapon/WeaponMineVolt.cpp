/*
 * Lays a batch of mines per attack, all at the enemy's position and differing only in heading.
 * multiLaunchCount sets the batch size and range the trigger radius; level-up entries raise both
 * here, and the rest go to the base.
 */
#include "Player/Weapon/WeaponMineVolt.h"

#include "Enemy/EnemyBase.h"
#include "Player/Weapon/MagicEffect/MagicEffectMineVolt.h"
#include "core/LevelUpItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

void WeaponMineVolt::Attack(eng::Vec3 /*origin*/, EnemyBase* enemy) {
    if (!eng::IsAlive(enemy)) return;
    eng::Vec3 at = enemy->Position();
    float angle = eng::Random::Range(0.0f, 360.0f);
    for (int32_t i = 0; i < multiLaunchCount; ++i) {
        MagicEffectMineVolt* mine = CreateMine();
        // A template that builds no mine would fail the same way for every mine of the fan.
        if (!mine) return;
        // From a random angle of 355, three mines get 355, 365 and 375; no wrapping is done here.
        mine->StartAttack(at, angle + kFanStep * static_cast<float>(i), range);
    }
}

MagicEffectMineVolt* WeaponMineVolt::CreateMine() {
    return CreateMagicEffect<MagicEffectMineVolt>("mine", "mine");
}

bool WeaponMineVolt::UpgradeEntry(const LevelUpItemUpgradeData& entry, bool second) {
    if (!second && entry.upgradeType == LevelUpUpgradeType::range) {
        // A parameter of 0.25 widens 1.2 to 1.5.
        range = range * (1 + entry.upgradeParamater);
        return true;
    }
    if (!second && entry.upgradeType == LevelUpUpgradeType::unique) {
        multiLaunchCount = SaturatingAdd(multiLaunchCount, 1.0f);
        return true;
    }
    return WeaponBase::UpgradeEntry(entry, second);
}

}  // namespace game
