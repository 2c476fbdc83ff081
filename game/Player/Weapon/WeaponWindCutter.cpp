#include "Player/Weapon/WeaponWindCutter.h"

#include "Enemy/EnemyBase.h"
#include "Player/Weapon/MagicEffect/MagicEffectWindCutter.h"
#include "core/LevelUpItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"

namespace game {

void WeaponWindCutter::Attack(eng::Vec3 origin, EnemyBase* enemy) {
    if (!eng::IsAlive(enemy)) return;
    eng::Log("attack");
    eng::GameObject* clone = eng::Templates::Instantiate(magicEffect);
    if (!clone) return;
    auto* cutter = clone->GetComponent<MagicEffectWindCutter>();
    if (!cutter) {
        eng::LogError("{}: cutter template \"{}\" carries no cutter", name(), magicEffect);
        eng::Destroy(clone);
        return;
    }
    cutter->weapon = this;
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
            for (AddEffectData& add : addEffects)
                if (add.effectType == AddEffectType::bleeding) {
                    add.chanceValue += p;
                    break;
                }
            break;
        default:
            eng::LogError("エラーアイテム");
            break;
    }
}

}  // namespace game
