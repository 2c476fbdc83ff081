/*
 * Sets a trap effect at the enemy's position on each attack, handing it the blade speed and
 * duration that UpgradeEntry has scaled so far.
 */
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

bool WeaponTornadeTrap::UpgradeEntry(const LevelUpItemUpgradeData& entry, bool second) {
    // A parameter of 0.2 gives a factor of 1.2, taking a spin rate of 150 to 180 and a duration of
    // 5 to 6 seconds.
    const float grow = 1 + entry.upgradeParamater;
    // Second entries go to the base whatever their type, so they never reach the scaling below.
    if (second) return WeaponBase::UpgradeEntry(entry, second);
    if (entry.upgradeType == LevelUpUpgradeType::spinRate) {
        spinRate = spinRate * grow;
        return true;
    }
    if (entry.upgradeType != LevelUpUpgradeType::lifeTime) return WeaponBase::UpgradeEntry(entry, second);
    // An endless trap stays endless; scaling -1 would make it vanish on its first frame.
    if (duration >= 0) duration = duration * grow;
    return true;
}

}  // namespace game
