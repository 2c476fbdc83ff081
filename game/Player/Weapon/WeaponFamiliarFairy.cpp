/*
 * Summons a fairy at the start and passes its settings on. Range and rate of fire live in the
 * weapon's own fields; an upgrade changes the field first, then hands the new total to the fairy
 * if there is one.
 */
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

bool WeaponFamiliarFairy::UpgradeEntry(const LevelUpItemUpgradeData& entry, bool second) {
    // The base accepts every second entry without applying it, so a range upgrade in second place
    // changes nothing.
    if (second) return WeaponBase::UpgradeEntry(entry, second);
    MagicEffectFamiliarFairy* summoned = fairy.Get();
    switch (entry.upgradeType) {
        case LevelUpUpgradeType::range:
            // Range grows by a fraction, 3 with 0.1 becoming 3.3, while the rate below grows by a
            // plain amount, 30 with 10 becoming 40.
            range += range * entry.upgradeParamater;
            if (summoned) summoned->UpgradeRange(range);
            return true;
        case LevelUpUpgradeType::attackRate:
            rateOfFire += entry.upgradeParamater;
            if (summoned) summoned->UpgradeRateofFire(rateOfFire);
            return true;
        default:
            return WeaponBase::UpgradeEntry(entry, second);
    }
}

}  // namespace game
