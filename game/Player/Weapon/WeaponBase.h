// What every weapon kind shares: its kind, name, icon and effect template, the word condition that
// decides whether it attacks an enemy, the damage entries and status effects of a hit with the
// critical values, the kill, upgrade and evolution counters and the damage total behind its damage
// per second. Its effects report hits through EnemyHit; the kinds add their own attack, upgrades
// and timers.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Player/Weapon/AddEffect/AddEffectTypes.h"
#include "Player/Weapon/WeaponTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game {

class EnemyBase;
class EvolutionData;
class EvolutionItemUpgradeData;
class EvolutionTree;
class LevelUpItemUpgradeData;
class WeaponParameter;

class WeaponBase : public eng::Component {
public:
    using WeaponType = ::game::WeaponType;
    using ElementType = ::game::ElementType;
    using ConditionType = ::game::ConditionType;

    // One damage roll of a hit.
    struct DamageData {
        ElementType elementType = ElementType::kinetic;
        float value = 0;  // damage before the roll
    };
    // One status effect rolled after each hit that does not kill.
    struct AddEffectData {
        AddEffectType effectType = AddEffectType::None;
        std::string effect;    // status-effect template
        float chanceValue = 0; // percent chance per hit
    };

    // Kills to exceed for evolution steps 1, 2 and 3.
    static constexpr std::array<int32_t, 3> requiredKillCount{50, 100, 150};
    static constexpr int32_t evolutionMax = 3;
    // Half-width of the random spread of every damage roll.
    static constexpr float powerAmp = 3.0f;

    // ---- template values --------------------------------------------------------------------
    WeaponType type = WeaponType::manaBullet;
    std::string weaponName;
    std::string weaponIcon;
    // The magic effect template the kind copies for its attacks.
    std::string magicEffect;
    // The weapon's evolution routes (may be empty); a shared asset.
    std::shared_ptr<::game::EvolutionTree> evolutionTree;
    ConditionType conditionType = ConditionType::none;
    std::vector<char> conditionChars;
    // Base damage and critical values, copied at the start (may be empty).
    std::shared_ptr<const WeaponParameter> weaponParam;
    std::vector<DamageData> damages;
    std::vector<AddEffectData> addEffects;
    // Seconds between the kind's own timed attacks, and projectiles per attack, where used.
    float attackInterval = 0;
    int32_t multiLaunchCount = 1;
    float criticalChance = 0;      // percent
    float criticalDamage = 0;      // fixed critical damage; 0 uses the multiplier
    float criticalMultiplier = 0;  // percent of the entry's value

    // Invoked with the new upgrade count after every level-up card applied to the weapon, and
    // with the new evolution count after every completed evolution (the weapon list's slot).
    eng::Action<int32_t> OnUpgradeAction;
    eng::Action<int32_t> OnEvolutionAction;

    // ---- engine steps -----------------------------------------------------------------------
    // Copies the parameter asset, clears the counters and opens every step of the tree again.
    void Start() override;

    // ---- operations -------------------------------------------------------------------------
    // Whether the weapon attacks an enemy whose last finished word is `word`.
    bool AttackCheck(const std::string& word) const;
    // The kind's attack from `origin` on `enemy`.
    virtual void Attack(eng::Vec3 origin, EnemyBase* enemy);
    // Stops the kind's own timers (the player has died).
    virtual void DisableAttack();
    // Applies a level-up card: counts it (and shows the count), then hands the first entry and a
    // second one other than `none` to UpgradeEntry. An entry no one handled logs "エラーアイテム"
    // once, here; the result says whether both were handled.
    bool Upgrade(const LevelUpItemUpgradeData& data1, const LevelUpItemUpgradeData& data2);
    // Reached whenever the kill count passes the next evolution step: requests the evolution
    // choice once per step while the tree still offers two routes.
    virtual void Evolution();
    // Applies a chosen evolution step: the counters and the slot's stars, then each entry of the
    // step's upgrade list, in order, through EvolutionEntry.
    void EvolutionComplete(const EvolutionData& data);
    // Deals the weapon's damage to an enemy one of its effects touched; `correction` scales every roll.
    void EnemyHit(EnemyBase* enemy, float correction);
    // Counts one kill and runs the evolution check.
    void EnemyKilled();
    // Whether the kill count exceeds the requirement of the next evolution step.
    bool EvolutionCheck() const;

    // ---- properties -------------------------------------------------------------------------
    // The weapon's kind, display name and icon.
    WeaponType Type() const { return type; }
    const std::string& WeaponName() const { return weaponName; }
    const std::string& Icon() const { return weaponIcon; }
    // Kills since the last evolution.
    int32_t KillCount() const { return killCount; }
    void SetKillCount(int32_t value) { killCount = value; }
    // Level-up cards applied to the weapon.
    int32_t UpgradeCount() const { return upgradeCount; }
    void SetUpgradeCount(int32_t value) { upgradeCount = value; }
    // Evolution steps taken.
    int32_t EvoCount() const { return evoCount; }
    // Damage dealt in the run.
    float TotalDamage() const { return totalDamage; }
    void SetTotalDamage(float value) { totalDamage = value; }
    // The weapon's evolution routes (may be empty).
    const std::shared_ptr<::game::EvolutionTree>& EvolutionTree() const { return evolutionTree; }
    // Kills so far and the kills to exceed for the next step (the last step's once all are taken).
    std::pair<int32_t, int32_t> KillInfo() const;
    // Damage per second of the run; 0 while the run's elapsed time is 0 or less.
    float DPS() const;

protected:
    // Applies one entry of a level-up card (`second`: the card's second entry) and says whether
    // the weapon handled its type. The base handles `damage` and `killCount` as the first entry
    // and ignores every second entry; a kind handles its own types and hands the others to the base.
    virtual bool UpgradeEntry(const LevelUpItemUpgradeData& entry, bool second);
    // Applies one entry of a completed evolution step's upgrade list; the base and most kinds
    // apply none (the mana bullet and the orbit orb do).
    virtual void EvolutionEntry(const EvolutionItemUpgradeData& entry);
    // Number of places in `word` holding one of the condition characters (each listed one counts).
    int32_t IncludeGryphCount(const std::string& word) const;
    // Adds to the first damage entry of the element, or appends one.
    void DamageDataUpgrade(ElementType element, float value);
    // Adds to the chance of the first status effect of the kind, or appends one.
    void AddEffectUpgrade(AddEffectType effectType, const std::string& effectTemplate, float chanceValue);
    // Adds to the chance of the first status effect of the kind; false when the weapon has none.
    bool RaiseEffectChance(AddEffectType effectType, float chanceValue);
    // Adds `amount` to a counter, saturating at the int range.
    static int32_t SaturatingAdd(int32_t counter, float amount);
    // A copy of the weapon's effect template released by this weapon, as its T component; null
    // when the template is missing, or when the copy carries no T (logged as "<kind> template ...
    // carries no <what>", and the copy removed).
    template <class T>
    T* CreateMagicEffect(const char* kind, const char* what) {
        eng::GameObject* clone = InstantiateMagicEffect();
        if (!clone) return nullptr;
        T* effect = clone->GetComponent<T>();
        if (!effect) {
            RejectMagicEffect(clone, kind, what);
            return nullptr;
        }
        effect->weapon = this;
        return effect;
    }

    int32_t killCount = 0;
    int32_t upgradeCount = 0;
    int32_t evoCount = 0;
    float totalDamage = 0;
    // The evolution step whose choice has been requested (-1: none yet).
    int32_t evolutionRequested = -1;

private:
    eng::GameObject* InstantiateMagicEffect();
    void RejectMagicEffect(eng::GameObject* clone, const char* kind, const char* what);
};

}  // namespace game
