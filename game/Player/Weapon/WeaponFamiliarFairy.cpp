#include "Player/Weapon/WeaponFamiliarFairy.h"

#include "Player/PlayerManager.h"
#include "Player/Weapon/MagicEffect/MagicEffectFamiliarFairy.h"
#include "core/LevelUpItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace game {

void WeaponFamiliarFairy::Start() {
    WeaponBase::Start();
    auto* summoned = CreateMagicEffect<MagicEffectFamiliarFairy>("fairy", "fairy");
    if (!summoned) return;
    fairy = summoned;
    summoned->StartAttack(PlayerManager::Instance()->transform()->localPosition(), range);
    summoned->UpgradeRateofFire(rateOfFire);
}

void WeaponFamiliarFairy::Attack(eng::Vec3 /*origin*/, EnemyBase* /*enemy*/) {}

void WeaponFamiliarFairy::DisableAttack() {
    if (MagicEffectFamiliarFairy* f = fairy.Get()) f->StopAttack();
}

void WeaponFamiliarFairy::Upgrade(const LevelUpItemUpgradeData& data1, const LevelUpItemUpgradeData& data2) {
    WeaponBase::Upgrade(data1, data2);
    float p = data1.upgradeParamater;
    switch (data1.upgradeType) {
        case LevelUpUpgradeType::killCount:
        case LevelUpUpgradeType::damage:
            break;
        case LevelUpUpgradeType::range:
            range += range * p;
            if (MagicEffectFamiliarFairy* f = fairy.Get()) f->UpgradeRange(range);
            break;
        case LevelUpUpgradeType::attackRate:
            rateOfFire += p;
            if (MagicEffectFamiliarFairy* f = fairy.Get()) f->UpgradeRateofFire(rateOfFire);
            break;
        default:
            eng::LogError("エラーアイテム");
            break;
    }
}

}  // namespace game
