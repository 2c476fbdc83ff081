#include "Player/Weapon/WeaponJacksField.h"

#include "Enemy/EnemyBase.h"
#include "Player/Weapon/MagicEffect/MagicEffectJacksField.h"
#include "core/LevelUpItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"

namespace game {

void WeaponJacksField::Attack(eng::Vec3 /*origin*/, EnemyBase* enemy) {
    if (!eng::IsAlive(enemy)) return;
    std::string word = enemy->LastWord();
    if (lastWord && *lastWord == word) return;
    if (MagicEffectJacksField* field = CreateField()) field->StartAttack(enemy->Position(), lifeTime, range);
    lastWord = word;
}

MagicEffectJacksField* WeaponJacksField::CreateField() {
    eng::GameObject* clone = eng::Templates::Instantiate(magicEffect);
    if (!clone) return nullptr;
    auto* field = clone->GetComponent<MagicEffectJacksField>();
    if (!field) {
        eng::LogError("{}: field template \"{}\" carries no jacks field", name(), magicEffect);
        eng::Destroy(clone);
        return nullptr;
    }
    field->weapon = this;
    return field;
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
            for (AddEffectData& add : addEffects)
                if (add.effectType == AddEffectType::stan) {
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
