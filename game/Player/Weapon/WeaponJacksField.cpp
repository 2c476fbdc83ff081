#include "Player/Weapon/WeaponJacksField.h"

#include "Enemy/EnemyBase.h"
#include "Player/Weapon/MagicEffect/MagicEffectJacksField.h"
#include "core/LevelUpItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void WeaponJacksField::Attack(eng::Vec3 /*origin*/, EnemyBase* enemy) {
    if (!eng::IsAlive(enemy)) return;
    std::string word = enemy->LastWord();
    if (lastWord && *lastWord == word) return;
    if (MagicEffectJacksField* field = CreateField()) field->StartAttack(enemy->Position(), lifeTime, range);
    lastWord = word;
}

MagicEffectJacksField* WeaponJacksField::CreateField() {
    return CreateMagicEffect<MagicEffectJacksField>("field", "jacks field");
}

void WeaponJacksField::Upgrade(const LevelUpItemUpgradeData& data1, const LevelUpItemUpgradeData& data2) {
    WeaponBase::Upgrade(data1, data2);
    const float p = data1.upgradeParamater;
    switch (data1.upgradeType) {
        case LevelUpUpgradeType::killCount:
        case LevelUpUpgradeType::damage:
            break;
        case LevelUpUpgradeType::lifeTime:
            lifeTime = lifeTime + lifeTime * p;
            break;
        case LevelUpUpgradeType::range:
            range = range + range * p;
            break;
        case LevelUpUpgradeType::chance:
            RaiseEffectChance(AddEffectType::stan, p);
            break;
        default:
            eng::LogError("エラーアイテム");
            break;
    }
}

}  // namespace game
