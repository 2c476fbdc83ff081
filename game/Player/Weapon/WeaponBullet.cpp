/*
 * Fires bursts as coroutines and changes their pattern through upgrades. Attack starts BulletOut,
 * which creates the bullets one at a time with waits between them. It reads bulletType,
 * multiLaunchCount and chain from the weapon as it goes, so an upgrade can still affect a burst
 * under way.
 */
#include "Player/Weapon/WeaponBullet.h"

#include "Enemy/EnemyBase.h"
#include "Player/Weapon/MagicEffect/MagicEffectBullet.h"
#include "core/EvolutionItem.h"
#include "core/EvolutionTree.h"
#include "core/LevelUpItem.h"
#include "core/SimpleMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace game {

void WeaponBullet::Attack(eng::Vec3 origin, EnemyBase* enemy) {
    if (!enemy) return;
    // The position is taken now, so the burst keeps its aim even if the enemy moves or dies
    // between bullets.
    StartCoroutine(BulletOut(origin, enemy->Position()));
}

// For a spread of 30 and 5 bullets the step is 6 and the start is aim - (6 - 2), so the directions
// are aim - 4, + 2, + 8, + 14 and + 20. A count of 0 gives a step of 0 instead of dividing by
// zero.
void WeaponBullet::FanLayout(float aim, float spread, int32_t n, float& start, float& step) {
    step = n > 0 ? spread / static_cast<float>(n) : 0.0f;
    // The fan starts at aim - (step - n / 2), in whole degrees of the integer half; it is not centred.
    start = aim - (step - static_cast<float>(n / 2));
}

MagicEffectBullet* WeaponBullet::CreateBullet() {
    return CreateMagicEffect<MagicEffectBullet>("bullet", "bullet");
}

eng::Routine WeaponBullet::BulletOut(eng::Vec3 origin, eng::Vec3 target) {
    if (bulletType == BulletType::Shotgun || bulletType == BulletType::Double) {
        float aim = SimpleMath::GetAimAngleForTop(origin, target);
        float start = 0, step = 0;
        FanLayout(aim, spread, multiLaunchCount, start, step);
        for (int32_t i = 0; i < multiLaunchCount; ++i) {
            if (MagicEffectBullet* bullet = CreateBullet()) {
                // Each bullet draws its direction independently, so two can share one while
                // another stays empty.
                int32_t k = eng::Random::Range(0, multiLaunchCount);
                bullet->StartAttackSpread(origin, start + step * static_cast<float>(k));
                bullet->SetBulletType(bulletType);
                bullet->SetBulletID(i);
                if (bulletType == BulletType::Double) bullet->SetChainMax(chain);
            }
            // Scattered bursts wait half as long between bullets as straight ones, and wait even
            // when no bullet was made.
            co_await eng::WaitForSeconds(attackInterval * 0.5f);
        }
    } else {
        for (int32_t i = 0; i < multiLaunchCount; ++i) {
            if (MagicEffectBullet* bullet = CreateBullet()) {
                bullet->StartAttack(origin, target);
                bullet->SetBulletType(bulletType);
                bullet->SetBulletID(i);
                if (bulletType == BulletType::Ricochet) bullet->SetChainMax(chain);
            }
            co_await eng::WaitForSeconds(attackInterval);
        }
    }
}

bool WeaponBullet::UpgradeEntry(const LevelUpItemUpgradeData& entry, bool second) {
    const float p = entry.upgradeParamater;
    if (second) {
        if (entry.upgradeType != LevelUpUpgradeType::criticalDamage) return false;
        // Scales the fixed value: 20 with 0.5 becomes 30, while 0 stays 0 and EnemyHit goes on
        // using the multiplier.
        criticalDamage = criticalDamage * (1 + p);
        return true;
    }
    if (entry.upgradeType != LevelUpUpgradeType::criticalChance) return WeaponBase::UpgradeEntry(entry, second);
    criticalChance += p;
    return true;
}

void WeaponBullet::EvolutionEntry(const EvolutionItemUpgradeData& u) {
    switch (u.Type) {
        case EvolutionUpgradeType::extension:
            // Parameters 1 and 10 together lead from Normal to Double in either order, by way of
            // Ricochet or Shotgun. Parameter 2 changes only chain, which BulletOut passes on for
            // Ricochet and Double alone.
            if (u.Paramater == 1) {
                if (bulletType == BulletType::Normal) bulletType = BulletType::Ricochet;
                else if (bulletType == BulletType::Shotgun) bulletType = BulletType::Double;
                chain = kFirstChain;
            } else if (u.Paramater == 2) {
                chain = kLongChain;
            } else if (u.Paramater == 10) {
                if (bulletType == BulletType::Normal) bulletType = BulletType::Shotgun;
                else if (bulletType == BulletType::Ricochet) bulletType = BulletType::Double;
            }
            break;
        case EvolutionUpgradeType::damage:
            DamageDataUpgrade(u.ElementType, u.Paramater);
            break;
        case EvolutionUpgradeType::chance:
            AddEffectUpgrade(u.AddEffectType, u.AddEffect, u.Paramater);
            break;
        case EvolutionUpgradeType::range:
            // Here the parameter is a percentage, not a fraction: 50 widens 30 degrees to 45.
            spread = spread * (1 + u.Paramater / 100.0f);
            break;
        case EvolutionUpgradeType::attackCount:
            multiLaunchCount = SaturatingAdd(multiLaunchCount, u.Paramater);
            break;
        case EvolutionUpgradeType::none:
        case EvolutionUpgradeType::speed:
        case EvolutionUpgradeType::duration:
            break;
    }
}

}  // namespace game
