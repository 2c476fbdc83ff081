/*
 * Turns the enemy's last word into a number of effects, created through the base and each started
 * with the current lifespan, range and speed. Level-up entries grow the first two for later
 * attacks; types not handled here go to the base.
 */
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

bool WeaponFamiliarWolf::UpgradeEntry(const LevelUpItemUpgradeData& entry, bool second) {
    float* grown = nullptr;
    if (!second && entry.upgradeType == LevelUpUpgradeType::range) grown = &range;
    if (!second && entry.upgradeType == LevelUpUpgradeType::lifeTime) grown = &lifespan;
    if (!grown) return WeaponBase::UpgradeEntry(entry, second);
    *grown += *grown * entry.upgradeParamater;
    return true;
}

}  // namespace game
