// The fairy weapon: summons one fairy at the player's place when the weapon starts. The fairy
// shoots at enemies in its range by itself, so the weapon does nothing on the attack tick; its
// upgrades widen the fairy's range and quicken its fire.
#pragma once

#include "Player/Weapon/WeaponBase.h"
#include "engine/core/Object.h"

namespace game {

class MagicEffectFamiliarFairy;

class WeaponFamiliarFairy : public WeaponBase {
public:
    // ---- template values --------------------------------------------------------------------
    // The summoned fairy (the start step sets it to the fairy it creates).
    eng::Ref<MagicEffectFamiliarFairy> fairy;
    // The fairy's range radius.
    float range = 3.0f;
    // The fairy's shots per minute.
    float rateOfFire = 30.0f;

    // Summons the fairy at the player's place with the weapon's range and rate of fire.
    void Start() override;
    // The fairy fights by itself: nothing happens on the attack tick.
    void Attack(eng::Vec3 origin, EnemyBase* enemy) override;
    // Stops the fairy's shooting (the player has died); it still turns to its targets.
    void DisableAttack() override;
    // A level-up card's entry: damage and kill count in the base, range and rate of fire here (also given to the summoned fairy).
    bool UpgradeEntry(const LevelUpItemUpgradeData& entry, bool second) override;
};

}  // namespace game
