/*
 * Creates a cutter effect per attack, aimed from the origin at the enemy's current position, with
 * the turn time and arm length that UpgradeEntry has scaled so far.
 */
#include "Player/Weapon/WeaponWindCutter.h"

#include "Enemy/EnemyBase.h"
#include "Player/Weapon/MagicEffect/MagicEffectWindCutter.h"
#include "core/LevelUpItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void WeaponWindCutter::Attack(eng::Vec3 origin, EnemyBase* enemy) {
    if (!eng::IsAlive(enemy)) return;
    eng::Log("attack");
    auto* cutter = CreateMagicEffect<MagicEffectWindCutter>("cutter", "cutter");
    if (!cutter) return;
    cutter->StartAttack(origin, enemy->Position(), spinRate);
    cutter->SetRange(range);
}

bool WeaponWindCutter::UpgradeEntry(const LevelUpItemUpgradeData& entry, bool second) {
    const float p = entry.upgradeParamater;
    // Turning a second entry into none sends it to the default branch, so the base handles it
    // whatever its type.
    switch (second ? LevelUpUpgradeType::none : entry.upgradeType) {
        // This is seconds per turn, so a faster blade needs a negative p: -0.2 takes 0.5 to 0.4.
        case LevelUpUpgradeType::spinRate: spinRate = spinRate * (1 + p); return true;
        case LevelUpUpgradeType::range: range = range * (1 + p); return true;
        case LevelUpUpgradeType::badStatusRate: RaiseEffectChance(AddEffectType::bleeding, p); return true;
        default: return WeaponBase::UpgradeEntry(entry, second);
    }
}

}  // namespace game
