#include "Player/Weapon/WeaponFamiliarWolf.h"

#include "Enemy/EnemyBase.h"
#include "Player/Weapon/MagicEffect/MagicEffectFamiliarWolf.h"
#include "core/LevelUpItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void WeaponFamiliarWolf::Attack(eng::Vec3 /*origin*/, EnemyBase* enemy) {
    if (!eng::IsAlive(enemy)) return;
    int32_t count = IncludeGryphCount(enemy->LastWord());
    eng::Vec3 at = enemy->Position();
    for (int32_t i = 0; i < count; ++i) {
        // A missing template fails the same way for every wolf: one log is enough.
        auto* wolf = CreateMagicEffect<MagicEffectFamiliarWolf>("wolf", "wolf");
        if (!wolf) return;
        wolf->StartAttack(at, lifespan, range, speed);
    }
}

void WeaponFamiliarWolf::Upgrade(const LevelUpItemUpgradeData& data1, const LevelUpItemUpgradeData& data2) {
    WeaponBase::Upgrade(data1, data2);
    float p = data1.upgradeParamater;
    switch (data1.upgradeType) {
        case LevelUpUpgradeType::killCount:
        case LevelUpUpgradeType::damage:
            break;
        case LevelUpUpgradeType::range:
            range += range * p;
            break;
        case LevelUpUpgradeType::lifeTime:
            lifespan += lifespan * p;
            break;
        default:
            eng::LogError("エラーアイテム");
            break;
    }
}

}  // namespace game
