/*
 * Starts one field effect per attack with the current lifetime and radius, remembering the enemy's
 * word so that an immediate repeat is skipped. Level-up entries grow those two values or raise the
 * stun chance.
 */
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
    // Only the latest word counts: A, A, B, A lays fields for the first, third and fourth.
    if (lastWord && *lastWord == word) return;
    if (MagicEffectJacksField* field = CreateField()) field->StartAttack(enemy->Position(), lifeTime, range);
    lastWord = word;
}

MagicEffectJacksField* WeaponJacksField::CreateField() {
    return CreateMagicEffect<MagicEffectJacksField>("field", "jacks field");
}

bool WeaponJacksField::UpgradeEntry(const LevelUpItemUpgradeData& entry, bool second) {
    const float p = entry.upgradeParamater;
    // A second entry is treated as none here, so it reaches the base whatever its type.
    const LevelUpUpgradeType type = second ? LevelUpUpgradeType::none : entry.upgradeType;
    if (type == LevelUpUpgradeType::lifeTime) lifeTime = lifeTime + lifeTime * p;
    else if (type == LevelUpUpgradeType::range) range = range + range * p;
    else if (type == LevelUpUpgradeType::chance) RaiseEffectChance(AddEffectType::stan, p);
    else return WeaponBase::UpgradeEntry(entry, second);
    return true;
}

}  // namespace game
