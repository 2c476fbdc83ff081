// The orbit orb weapon: every attack releases one homing orb per occurrence of the weapon's
// letters in the finished word, so long words rich in them give many orbs. The weapon keeps a
// list of its orbs, prunes it every 5 seconds and clears the field of them when the player dies.
// Evolution makes every twentieth orb a super orb, makes the orbs explode when they end, or both.
#pragma once

#include <cstdint>
#include <vector>

#include "Player/Weapon/WeaponBase.h"
#include "core/EnumNames.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game {

class MagicEffectOrbitOrb;

class WeaponOrbitOrb : public WeaponBase {
public:
    // What the orbs of an attack become.
    ENG_MEMBER_ENUM(ModeType, int32_t,
        Normal,     // plain orbs
        Super,      // every twentieth orb is a super orb
        Explotion,  // orbs explode when they end
        Double,     // super orbs and explosions together
    );

    // Every this many orbs (counted across attacks) one is a super orb.
    static constexpr int32_t kSuperOrbEvery = 20;
    // A super orb's damage correction, and the factor on its speed and lifetime.
    static constexpr float kSuperCorrection = 2.0f;
    static constexpr float kSuperFactor = 1.5f;
    // Words longer than this give the extra orb once the weapon has it.
    static constexpr size_t kExtendLength = 6;
    // Seconds between two prunings of the orb list.
    static constexpr float kListCheckInterval = 5.0f;

    // ---- template values (upgrades and evolution change them) ---------------------------------
    // Seconds every orb lives.
    float lifeTime = 5.0f;
    // Base of a super orb's speed (plain orbs keep their template's).
    float speed = 40.0f;

    // ---- state ------------------------------------------------------------------------------
    // One extra orb for words longer than six letters.
    bool isExtend = false;
    ModeType modeType = ModeType::Normal;
    // Orbs released since the last super orb.
    int32_t orbCount = 0;

    // Clears the extra orb and the super orb count and starts pruning the orb list.
    void Start() override;
    // Releases the orbs of one attack on `enemy`, one per occurrence of the weapon's letters.
    void Attack(eng::Vec3 origin, EnemyBase* enemy) override;
    // Stops the pruning and destroys every orb still on the field (the player has died).
    void DisableAttack() override;
    // A level-up card's entry: damage and kill count in the base, orb lifetime and the extra orb here.
    bool UpgradeEntry(const LevelUpItemUpgradeData& entry, bool second) override;
    // Applies one entry of an evolution step's upgrade list: orb mode, damage, super orb speed, orb lifetime.
    void EvolutionEntry(const EvolutionItemUpgradeData& entry) override;

    // The orbs released so far; destroyed ones stay until the next pruning.
    const std::vector<eng::Ref<MagicEffectOrbitOrb>>& OrbList() const { return orbList; }
    // Whether the orb list is being pruned.
    bool IsListChecking() const { return listCheckRoutine.IsRunning(); }

private:
    // Endless: drops destroyed orbs from the list, then waits 5 seconds.
    eng::Routine ListCheck();
    // Creates one orb of the weapon; null (logged) when the template gives none.
    MagicEffectOrbitOrb* CreateOrb();

    std::vector<eng::Ref<MagicEffectOrbitOrb>> orbList;
    eng::RoutineHandle listCheckRoutine;
};

}  // namespace game
