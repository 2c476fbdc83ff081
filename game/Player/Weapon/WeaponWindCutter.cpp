#include "Player/Weapon/WeaponWindCutter.h"

#include "Enemy/EnemyBase.h"
#include "Player/Weapon/MagicEffect/MagicEffectWindCutter.h"
#include "core/LevelUpItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void WeaponWindCutter::Attack(eng::Vec3 origin, EnemyBase* enemy) {
    if (!eng::IsAlive(enemy)) return;
    eng::Log("attack");
    auto* cutter = CreateMagicEffect<MagicEffectWindCutter>("cutter", "cutter");
    if (!cutter) return;
    cutter->StartAttack(origin, enemy->Position(), spinRate);
    cutter->SetRange(range);
}

void WeaponWindCutter::Upgrade(const LevelUpItemUpgradeData& data1, const LevelUpItemUpgradeData& data2) {
    WeaponBase::Upgrade(data1, data2);
    const float p = data1.upgradeParamater;
    switch (data1.upgradeType) {
        case LevelUpUpgradeType::killCount:
        case LevelUpUpgradeType::damage:
            break;
        case LevelUpUpgradeType::spinRate:
            spinRate = spinRate * (1 + p);
            break;
        case LevelUpUpgradeType::range:
            range = range * (1 + p);
            break;
        case LevelUpUpgradeType::badStatusRate:
            RaiseEffectChance(AddEffectType::bleeding, p);
            break;
        default:
            eng::LogError("エラーアイテム");
            break;
    }
}

}  // namespace game
