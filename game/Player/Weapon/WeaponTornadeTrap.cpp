#include "Player/Weapon/WeaponTornadeTrap.h"

#include "Enemy/EnemyBase.h"
#include "Player/Weapon/MagicEffect/MagicEffectTornadeTrap.h"
#include "core/LevelUpItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void WeaponTornadeTrap::Attack(eng::Vec3 /*origin*/, EnemyBase* enemy) {
    if (!eng::IsAlive(enemy)) return;
    auto* trap = CreateMagicEffect<MagicEffectTornadeTrap>("trap", "trap");
    if (!trap) return;
    trap->StartAttack(enemy->Position(), spinRate, duration);
}

void WeaponTornadeTrap::Upgrade(const LevelUpItemUpgradeData& data1, const LevelUpItemUpgradeData& data2) {
    WeaponBase::Upgrade(data1, data2);
    switch (data1.upgradeType) {
        case LevelUpUpgradeType::killCount:
        case LevelUpUpgradeType::damage:
            break;
        case LevelUpUpgradeType::lifeTime:
            // An endless trap stays endless; scaling -1 would make it vanish on its first frame.
            if (duration >= 0) duration = duration * (1 + data1.upgradeParamater);
            break;
        case LevelUpUpgradeType::spinRate:
            spinRate = spinRate * (1 + data1.upgradeParamater);
            break;
        default:
            eng::LogError("エラーアイテム");
            break;
    }
}

}  // namespace game
