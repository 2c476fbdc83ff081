// What every enemy kind shares: its word, taking hits (shield first, then health) with a damage
// number and a shake, the half-second death that pays out experience, the one contact attack on
// the player, dimming its word behind other enemies and leaving no-entry areas.
//
// Layout of an enemy object (built by the enemy templates):
//   root      the kind's component, its InputWordControl, a body collider tagged "EnemyFull"
//   child     the hit collider (hitAreaCollider), tagged "Enemy"; effects and the player find
//             the enemy as the EnemyBase on the parent of that collider
//   child     the CharacterRig (monster) that draws it
//   child     a world-space canvas (canvas) with the health gauge (healthGauge)
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Enemy/EnemyParameter.h"
#include "Enemy/EnemyTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class Canvas;
class CharacterRig;
class CircleCollider2D;
class Collider2D;
class Slider;
}  // namespace eng

namespace game {

class InputWordControl;

class EnemyBase : public eng::Component {
public:
    using EnemyType = ::game::EnemyType;

    // Tags of the enemy's colliders and of the areas enemies must leave.
    static constexpr const char* kHitTag = "Enemy";
    static constexpr const char* kBodyTag = "EnemyFull";
    static constexpr const char* kNoEntryTag = "NoEntryArea";
    // How far an enemy is pushed down when it enters a no-entry area.
    static constexpr float kNoEntryPush = 10.0f;
    // Seconds between the start of the death and the reward.
    static constexpr float kDeadTime = 0.5f;
    // Seconds between the start of a contact attack and the player's hit, then until it leaves.
    static constexpr float kAttackHitTime = 0.5f;
    static constexpr float kAttackLeaveTime = 1.0f;

    // ---- template values --------------------------------------------------------------------
    // The enemy's kind; keys the enemy manager's live counters.
    EnemyType enemyType = EnemyType::soldier;
    // The rig that draws the enemy (on a child object, so the shake moves only the picture).
    eng::Ref<eng::CharacterRig> monster;
    // The hit collider on the child object tagged "Enemy".
    eng::Ref<eng::CircleCollider2D> hitAreaCollider;
    // Templates of the effect left where the enemy dies, the hit effect and the damage number.
    std::string deadEffect;
    std::string damageEffect;
    std::string damagePopup;
    // The world-space canvas that carries the health gauge.
    eng::Ref<eng::Canvas> canvas;
    // The health bar; may start hidden and shows up at the first hit on the health.
    eng::Ref<eng::Slider> healthGauge;
    // The designers' record for the kind (the values below are the enemy's own).
    std::shared_ptr<const EnemyParameter> baseParam;
    // The template the enemy was built from (spawn reports count enemies by it).
    std::string templateName;
    int32_t level = 1;
    int32_t health = 1;
    int32_t shield = 0;
    int32_t damage = 1;
    float speed = 10.0f;
    int32_t exp = 1;

    // ---- callbacks --------------------------------------------------------------------------
    // Invoked when the enemy object is destroyed (creators unregister its word here).
    eng::Action<> OnDestroyAction;
    // Invoked when the death starts.
    eng::Action<> OnDeadAction;
    // Invoked after every hit that reached the shield or the health.
    eng::Action<> OnDamageAction;

    // ---- engine steps -----------------------------------------------------------------------
    // Takes its word state, hands it the word level, picks its priority and fills its gauge.
    void Start() override;
    // Runs the hit shake of the rig.
    void Update() override;
    // Dims its word behind a higher-priority enemy; leaves a no-entry area.
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    // Restores its word when it stops touching another enemy's body.
    void OnTriggerExit2D(eng::Collider2D* other) override;
    // Tells the creators (OnDestroyAction) that the enemy is gone.
    void OnDestroy() override;

    // ---- operations -------------------------------------------------------------------------
    // One hit of a weapon or status effect; true when the enemy's health is below zero after it.
    bool Damage(bool critical, float damage);
    // Shows the hit effect at a world position (nothing while invincible).
    void PlayHitEffect(eng::Vec3 pos);
    // Starts the contact attack on the player once.
    void Attack();
    // Stops the enemy where it stands (end of the run).
    virtual void MoveStop();
    // Starts the death once.
    void DeadOut();
    // Faces the rig right (direction >= 0) or left.
    void Turn(int direction);
    // Whether the walk from origin to target counts as "the player is to the left or straight up".
    static bool MoveIsRight(eng::Vec3 origin, eng::Vec3 target);
    // Takes health, shield, contact damage, walk time and experience from another enemy.
    void ParamaterCopy(const EnemyBase& enemy);
    // Resets the per-word state (run again whenever a new word is set).
    void Init();
    // Registers the enemy's word with the keyboard and unregisters it when the enemy is destroyed;
    // every creator of an enemy calls this once, right after creating it.
    void RegisterTypingTarget();

    // ---- properties -------------------------------------------------------------------------
    // The enemy's kind.
    EnemyType Type() const { return enemyType; }
    // The running number the enemy manager gave this enemy.
    int32_t EnemyID() const { return enemyID; }
    // Gives the enemy its number (spawners, before its first frame).
    void SetEnemyID(int32_t id) { enemyID = id; }
    // The word state on the enemy's own object (found and kept on first use).
    InputWordControl* WordControl();
    // The last word finished on this enemy (empty until one is).
    std::string LastWord();
    // The enemy's world position.
    eng::Vec3 Position() const;
    // Whether the enemy has been stopped for the end of the run.
    bool StopFlag() const { return stopFlag; }
    // Marks the enemy stopped or not.
    void SetStopFlag(bool on) { stopFlag = on; }
    // Decides which of two overlapping enemies dims its word (the lower one does).
    int32_t Priority() const { return priority; }
    // Damage the contact attack deals to the player.
    int32_t AttackDamage() const { return damage; }
    // Whether hits do nothing (a supporter's link protects it).
    bool Invincible() const { return invincibleFlag; }
    // Makes hits do nothing, or count again.
    void SetInvincible(bool on) { invincibleFlag = on; }
    // Hit points left (below zero: dead).
    int32_t Health() const { return health; }
    // Shield points left (absorbs hits while above zero).
    int32_t Shield() const { return shield; }
    // Seconds the whole walk to the player takes.
    float Speed() const { return speed; }
    // Experience paid at death.
    int32_t Exp() const { return exp; }
    // Whether a hit shake is running.
    bool IsHit() const { return isHit; }
    // Whether the death is under way.
    bool IsDead() const { return deadRoutine.IsRunning(); }
    // Whether the contact attack is under way.
    bool IsAttacking() const { return attackRoutine.IsRunning(); }

    // Seconds of the hit shake and of the walk's pause after a hit; amplitude of the shake.
    static constexpr float shakeDuration = 0.5f;
    static constexpr float magnitude = 0.1f;

protected:
    // The walk of the walking kinds: a linear move to the player's aim point over `speed`
    // seconds, facing the player, with the stop-move steps that end the move and the word's tweens.
    void Walk();
    // The walking kinds' stop: stop flag, stop-move callbacks, then every tween on the enemy ends.
    void StopWalking();
    // Kills every tween on the enemy's transform (the walk).
    void KillMoveTweens();
    // Calls up another enemy from a template at a world position, with its word begun, joined to
    // the enemy manager (with a new id when `takeNewId`, else keeping its template's) and to the
    // keyboard; null (logged) when the template builds no enemy. The child is drawn with this
    // enemy's look at its own template's size (a spider's shots are small spiders of its colour).
    EnemyBase* CreateChildEnemy(const std::string& templateName, eng::Vec3 position, bool takeNewId);

    int32_t enemyID = 0;
    eng::Ref<InputWordControl> wordControl;
    bool stopFlag = false;
    int32_t priority = 0;
    eng::Vec3 originalPos{};
    float startTime = 0;
    bool isHit = false;
    bool invincibleFlag = false;
    // The stop-move callbacks the kinds subscribe; run by MoveStop and by the contact attack.
    eng::Action<> disableMoveAction;

private:
    eng::Routine DeadAction();
    eng::Routine AttackAction();
    eng::Routine HitRecovery();
    // Shows the health gauge at the current health.
    void ShowHealthGauge();
    // Lowers the kind's live count and destroys the enemy, once whichever routine ends first.
    void Leave();

    eng::RoutineHandle deadRoutine;
    eng::RoutineHandle attackRoutine;
    bool hasLeft = false;
};

}  // namespace game
