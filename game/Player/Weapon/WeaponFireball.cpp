/*
 * Starts one effect per attack, giving it only the enemy's position at that moment, not the enemy
 * itself.
 */
#include "Player/Weapon/WeaponFireball.h"

#include "Enemy/EnemyBase.h"
#include "Player/Weapon/MagicEffect/MagicEffectFireball.h"
#include "engine/core/GameObject.h"

namespace game {

void WeaponFireball::Attack(eng::Vec3 origin, EnemyBase* enemy) {
    if (!eng::IsAlive(enemy)) return;
    auto* fireball = CreateMagicEffect<MagicEffectFireball>("fireball", "fireball");
    if (!fireball) return;
    fireball->StartAttack(origin, enemy->Position());
}

bool WeaponFireball::UpgradeEntry(const LevelUpItemUpgradeData& entry, bool second) {
    // The base's answer is dropped, so the caller gets true for every entry.
    WeaponBase::UpgradeEntry(entry, second);
    return true;
}

}  // namespace game
