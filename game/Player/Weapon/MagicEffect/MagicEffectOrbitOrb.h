// The homing orb of the orbit orb weapon. It appears on the attacked enemy, flies on through it,
// swings round once it is 3 units beyond, homes back in and passes through again, hitting by the
// common contact rule every time it enters an enemy's hit collider, until its lifetime ends. When
// its target is gone it takes the nearest enemy; in explosion mode it leaves an explosion behind.
#pragma once

#include <memory>
#include <string>

#include "Player/Weapon/MagicEffect/MagicEffectBase.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class AudioClip;
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace game {

class EnemyBase;

class MagicEffectOrbitOrb : public MagicEffectBase {
public:
    // Distance beyond the target at which the pass-through ends and the orb swings round.
    static constexpr float kTurnDistance = 3.0f;
    // Distance to the target at which homing ends and the next pass-through begins.
    static constexpr float kPassDistance = 0.5f;
    // Share of the remaining turn covered per second and unit of speed.
    static constexpr float kTurnRate = 0.125f;
    // Degrees from the turn's goal at which the swing counts as done.
    static constexpr float kTurnTolerance = 0.5f;
    // Correction from which an orb counts as a super orb (drawn larger).
    static constexpr float kSuperCorrection = 2.0f;

    // ---- template values ----------------------------------------------------------------------
    // Explosion template left behind in explosion mode (it carries a MagicEffectCometExplosion).
    std::string explotion;
    // Sound played on every hit.
    std::shared_ptr<eng::AudioClip> hitSE;
    // The orb's look (grown for a super orb) and the rim shown in explosion mode; both optional.
    eng::Ref<eng::Transform> look;
    eng::Ref<eng::SpriteRenderer> rim;

    // Places the orb on `target` facing away from `origin` and picks the nearest enemy to home on.
    void StartAttack(eng::Vec3 origin, eng::Vec3 target);
    // Starts the lifespan, arms the explosion in explosion mode and hooks up the hit sound.
    void Start() override;
    // One frame of flight: pass through, swing round, home in; re-targets when the target is gone.
    void Update() override;
    // Leaves the explosion of an armed orb, then runs the common destroy step.
    void OnDestroy() override;

    // Sets the seconds the orb lives (read on its first frames).
    void SetLifeTime(float value) { SetLifetime(value); }
    // Makes the orb explode when it is destroyed (set before its first frame).
    void SetIsExplotionMode(bool on) { isExplotionMode = on; }
    // Whether the orb explodes when it is destroyed.
    bool IsExplotionMode() const { return isExplotionMode; }

    // Flight state: passing through, swinging round (neither: homing), the goal of the swing.
    bool IsAttack() const { return isAttack; }
    bool IsTurn() const { return isTurn; }
    float TargetAngle() const { return targetAngle; }
    // The enemy the orb homes on, or null.
    EnemyBase* TargetEnemy() const { return targetEnemy.Get(); }

private:
    // Creates the explosion at the orb's position, reporting to the orb's weapon.
    void Explotion();
    // The nearest enemy to the orb, or null.
    EnemyBase* NearestEnemy() const;
    // Faces the screen-plane angle `deg` (counter-clockwise from straight up).
    void Face(float deg);

    bool isAttack = false;
    bool isTurn = false;
    eng::Ref<EnemyBase> targetEnemy;
    float targetAngle = 0;
    bool isExplotionMode = false;
    // The explosion is armed on the orb's first frame and goes off at most once.
    bool explosionArmed = false;
};

}  // namespace game
