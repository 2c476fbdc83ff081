// The player character: health, level, experience and word counters, the owned weapons, and the
// target queue that finished words fill. Its attack tick hands the oldest queued enemy to every
// weapon whose word condition accepts the enemy's word. It answers an enemy's contact, takes
// damage and dies, turns kills into experience and level-up requests, applies the chosen level-up
// card and evolution step, and supplies the result screens' figures.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Player/Weapon/WeaponTypes.h"
#include "core/SceneSingleton.h"
#include "core/SoundManager.h"
#include "engine/core/Action.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class CharacterRig;
class Collider2D;
class Image;
}  // namespace eng

namespace game {

class EnemyBase;
class EvolutionData;
class LevelUpItem;
class WeaponBase;

class PlayerManager : public SceneSingleton<PlayerManager> {
public:
    // Seconds of scaled time between two attack ticks.
    static constexpr float attackInterval = 0.2f;
    // Seconds of scaled time the damage flash stays up.
    static constexpr float damageFlashTime = 0.1f;
    // Alpha of the full-screen cover while the damage flash is up.
    static constexpr float kFlashAlpha = 0.3f;
    // Experience requirement at creation and its growth per completed level-up.
    static constexpr float kFirstRequiredExp = 100.0f;
    static constexpr float kRequiredExpStep = 10.0f;
    // Height step and number of steps of the point enemies aim at above the player.
    static constexpr float kAimStep = 0.5f;
    static constexpr int32_t kAimSteps = 4;

    // ---- scene values -----------------------------------------------------------------------
    // The player's display (shown by UIDisp, hidden at death) and a second display nothing uses.
    eng::Ref<eng::GameObject> playerUI;
    eng::Ref<eng::GameObject> playerUISub;
    // The rig that draws the mage: Idle and Dead states, blink, animator trigger "Attack".
    eng::Ref<eng::CharacterRig> character;
    // Template created at every hit the player survives, and its sound.
    std::string damageEffect;
    SoundManager::Clip damageSE;
    // Full-screen flash cover; only its alpha changes.
    eng::Ref<eng::Image> damageEffectCover;
    // Template created where the player dies.
    std::string deadEffect;
    // Health at creation.
    int32_t maxHealth = 100;
    // Kept for the designers; nothing reads it.
    int32_t shield = 0;
    // Template of the weapon the player starts with.
    std::string firstWeapon;

    // ---- state ------------------------------------------------------------------------------
    // The target queue, oldest first; entries may name enemies destroyed since they were queued.
    std::vector<eng::Ref<EnemyBase>> targetEnemys;

    // Invoked with every weapon the player creates, for the on-screen weapon list.
    eng::Action<WeaponBase*> OnWeaponAddedAction;

    // ---- engine steps -----------------------------------------------------------------------
    // Registers the player (a duplicate removes its own object) and resets every counter.
    void Awake() override;
    // Creates the first weapon and starts the attack tick.
    void Start() override;
    // An enemy's hit collider touching the player starts that enemy's contact attack.
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    // Forgets the registered player when it is this one.
    void OnDestroy() override;

    // ---- operations -------------------------------------------------------------------------
    // Takes a hit; at 0 health or less the player dies into game over.
    void Damage(int32_t hitDamage, eng::Vec3 position);
    // Credits a killed enemy's experience and requests at most one level-up for it.
    void EnemyKilled(int32_t getExp);
    // One level up and a level-up request (the experience is settled when the card is chosen).
    void LevelUp();
    // Applies the chosen level-up card, resumes play and settles the experience.
    void LevelupComplete(const LevelUpItem& item);
    // Resumes play and settles the experience of a level-up that had no card to offer.
    void LevelupResume();
    // Applies a chosen evolution step to the first owned weapon of the type and resumes play.
    void EvolutionComplete(WeaponType type, const EvolutionData& data);
    // Shows or hides the player's display.
    void UIDisp(bool enable);
    // Name of the owned weapon of a type; empty when the type is not owned.
    std::string GetWeaponName(WeaponType type) const;
    // Icon of the owned weapon of a type; empty when the type is not owned.
    std::string GetWeaponIcon(WeaponType type) const;
    // The debug weapon manager's add and reset requests; they do nothing.
    void AddWeapon(const std::string& weaponTemplate);
    void ResetWeapon();

    // ---- properties -------------------------------------------------------------------------
    // The player's world position: where every weapon attack starts.
    eng::Vec3 BasePosition() const;
    // The point enemies aim at: the player's position raised by 0, 0.5, 1.0 or 1.5, drawn anew each read.
    eng::Vec3 position() const;
    // Current and maximum health.
    std::pair<int32_t, int32_t> Health() const { return {health, maxHealth}; }
    // Current health.
    int32_t NowHealth() const { return health; }
    // Current level (1 at the start).
    int32_t Level() const { return level; }
    // Experience and its requirement, truncated to whole points.
    int32_t Exp() const;
    int32_t RequiredExp() const;
    // Exact experience and requirement (the gauges and the tests read these).
    float ExpValue() const { return exp; }
    float RequiredExpValue() const { return reqiredExp; }
    // The owned weapons in order of creation.
    const std::vector<eng::Ref<WeaponBase>>& WeaponList() const { return weapons; }
    // Number of owned weapons.
    int32_t WeaponCount() const { return static_cast<int32_t>(weapons.size()); }
    // The owned weapons' icons in list order.
    std::vector<std::string> WeaponIconList() const;
    // Killed enemies whose word was typed without a miss; setting it refreshes the total.
    int32_t PerfectInputCount() const { return perfectInputWordCount; }
    void SetPerfectInputCount(int32_t value);
    // Killed enemies whose word had a miss; setting it refreshes the total.
    int32_t MissInputCount() const { return missInputWordCount; }
    void SetMissInputCount(int32_t value);
    // Perfect plus missed words.
    int32_t TotalInputCount() const { return totalInputWordCount; }
    // Percent of counted words typed without a miss; 0 with no counted words.
    float Accuracy() const;
    // The owned weapon with the highest damage per second (the earlier one on ties); the first
    // owned weapon when none dealt any; null when the player owns none.
    WeaponBase* BestWeapon() const;
    // Whether the player has died.
    bool IsDead() const { return isDead; }
    // Whether the attack tick is running.
    bool IsAttacking() const { return attackRoutine.IsRunning(); }

private:
    // Creates a weapon from a template under the player, unless a weapon of its type is owned.
    void CreateWeapon(const std::string& weaponTemplate);
    eng::Routine AttackTick();
    eng::Routine DamageFlash();
    // Creates an effect template at the player's local position.
    void PlayEffect(const std::string& effectTemplate);
    // The first owned weapon of a type, or null.
    WeaponBase* FindWeapon(WeaponType type) const;

    int32_t health = 0;
    int32_t level = 1;
    float exp = 0;
    float reqiredExp = kFirstRequiredExp;
    std::vector<eng::Ref<WeaponBase>> weapons;
    int32_t totalInputWordCount = 0;
    int32_t perfectInputWordCount = 0;
    int32_t missInputWordCount = 0;
    bool isDead = false;
    eng::RoutineHandle attackRoutine;
    eng::RoutineHandle flashRoutine;
};

}  // namespace game
