// The fairy: a turret the fairy weapon summons once at the player's place. It collects the enemies
// that come into its circular range, turns its pivot towards the first of them and, on a fixed
// clock, fires straight shots at it until that enemy is gone; then it turns to the next one. The
// fairy itself never deals damage; its shots do.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Player/Weapon/MagicEffect/MagicEffectBase.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class CharacterRig;
class CircleCollider2D;
class GameObject;
class ParticleSystem;
}  // namespace eng

namespace game {

class EnemyBase;
class LineCircleDraw;

class MagicEffectFamiliarFairy : public MagicEffectBase {
public:
    // What the fairy is doing: waiting for a target, turning to one, or firing at it.
    enum class Status : int32_t { searching = 0, moveing = 1, shooting = 2 };

    // ---- template values --------------------------------------------------------------------
    // The part that turns to aim (its local rotation about the screen normal is tweened).
    eng::Ref<eng::GameObject> pivot;
    // The muzzle: shots start at its world position.
    eng::Ref<eng::GameObject> triggerPoint;
    // The shot template (a MagicEffectFamiliarFairyBullet).
    std::string bullet;
    // The outline of the range.
    eng::Ref<LineCircleDraw> circleDraw;
    // The range effect; its scale follows the range.
    eng::Ref<eng::ParticleSystem> circleEffect;
    // The fairy's own picture; it looks towards each new target.
    eng::Ref<eng::CharacterRig> monster;
    // Shots per minute (set by the weapon from its rate of fire).
    float attackInterval = 0;

    // ---- operations -------------------------------------------------------------------------
    // Moves the fairy to `origin` and sets its range.
    void StartAttack(eng::Vec3 origin, float range);
    // Sets the range of the trigger, the outline and the range effect at once.
    void UpgradeRange(float range);
    // Sets the shots per minute; the clock takes it from its next wait.
    void UpgradeRateofFire(float rate);
    // Ends the shooting for good (the fairy still turns to its targets).
    void StopAttack();

    // ---- engine steps -----------------------------------------------------------------------
    // Starts searching with no target and starts the shooting clock.
    void Start() override;
    // Follows the first enemy in the list: notices a lost target, turns to a new one, drops the gone.
    void Update() override;
    // Lists every enemy whose hit collider enters the range; deals no damage, ignores kill zones.
    void ContactHit(eng::Collider2D* other) override;

    // ---- state for the game and the tests ----------------------------------------------------
    // What the fairy is doing now.
    Status CurrentStatus() const { return status; }
    // The enemy being aimed at (null when none or gone).
    EnemyBase* TargetEnemy() const { return targetEnemy.Get(); }
    // The enemies that entered the range, in order of entry (gone ones until the next frame).
    const std::vector<eng::Ref<EnemyBase>>& Enemies() const { return enemies; }
    // Whether the shooting clock runs.
    bool IsShooting() const { return shootingRoutine.IsRunning(); }
    // Seconds between shots at the current rate (infinite while the rate is not positive).
    float ShotWait() const;

private:
    eng::Routine AttackTarget();
    // Fires one shot from the muzzle at the target.
    void Shoot();
    // Starts the turn of the pivot towards the new target.
    void TurnTo(EnemyBase* enemy);

    std::vector<eng::Ref<EnemyBase>> enemies;
    Status status = Status::searching;
    eng::Ref<EnemyBase> targetEnemy;
    eng::Ref<eng::CircleCollider2D> circleCollider;
    eng::RoutineHandle shootingRoutine;
    bool missingBulletLogged = false;
};

}  // namespace game
