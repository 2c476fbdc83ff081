// A summoned wolf that lives for a fixed time. It steps out of a portal, looks for the nearest
// enemy, dashes to it trailing after-images and then bites its target at a fixed rate wherever the
// target goes; when the target dies it takes the next nearest enemy. An enemy body that touches
// the wolf while it has no target becomes its target at once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Player/Weapon/MagicEffect/MagicEffectBase.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class AfterImage;
class AudioClip;
class CharacterRig;
class CircleCollider2D;
}  // namespace eng

namespace game {

class EnemyBase;

class MagicEffectFamiliarWolf : public MagicEffectBase {
public:
    // Seconds from the summons until the wolf shows itself and starts hunting.
    static constexpr float kEntryTime = 0.5f;
    // Seconds of dash per unit of distance, whatever the wolf's speed.
    static constexpr float kDashSecondsPerUnit = 0.6f;
    // Seconds of a bite's motion before the wolf stands idle again.
    static constexpr float kBiteMotionTime = 0.3f;

    // ---- template values --------------------------------------------------------------------
    // The rig that draws the wolf, on a child object (its x scale's sign is the facing).
    eng::Ref<eng::CharacterRig> monster;
    // The portal template the wolf comes out of.
    std::string portal;
    // The trail left while searching and dashing.
    eng::Ref<eng::AfterImage> afterImageEffect;
    // Played with every bite.
    std::shared_ptr<eng::AudioClip> hitSE;
    // Bites per minute.
    float attackParMinutes = 60.0f;

    // ---- operations -------------------------------------------------------------------------
    // Places the wolf at `origin` for `lifespan` seconds with a contact reach of `range` and
    // opens its portal; the wolf shows itself half a second later.
    void StartAttack(eng::Vec3 origin, float lifespan, float range, float speed);

    // ---- engine steps -----------------------------------------------------------------------
    // Per frame once out of the portal: dash to a live target, else look for the nearest enemy,
    // else begin a new search.
    void Update() override;
    // An enemy body touching a wolf without a target becomes its target and is bitten at once.
    void ContactHit(eng::Collider2D* other) override;

    // ---- state for the game and the tests ----------------------------------------------------
    // The enemy being hunted (null when none or gone).
    EnemyBase* TargetEnemy() const { return targetEnemy.Get(); }
    // Whether the wolf is out of its portal.
    bool IsObjectActive() const { return isObjectActive; }
    // Whether a search is under way.
    bool IsSearching() const { return isSearching; }
    // Whether a dash at the current target has been started.
    bool IsMove() const { return isMove; }
    // Whether the bite loop runs.
    bool IsBiting() const { return attackLoop.IsRunning(); }
    // The angle the last search drew (-1 before the first).
    float SearchAngle() const { return searchAngle; }
    // Seconds between bites (infinite while the rate is not positive).
    float BiteWait() const;

protected:
    // Faces the rig left (-1) or right (1) by the sign of its x scale.
    void Turn(int direction);
    // Whether the aim from origin to target is below 180 degrees (left or straight up).
    static bool MoveIsRight(eng::Vec3 origin, eng::Vec3 target);

private:
    // Leaves a portal where the wolf stands.
    void OpenPortal();
    // Starts the bite loop unless it runs, and ends the trail (a dash has arrived).
    void DashEnd();
    eng::Routine EntryAction();
    eng::Routine AttackLoop();
    eng::Routine AttackMotion();

    eng::Ref<EnemyBase> targetEnemy;
    bool isSearching = false;
    float searchAngle = -1;
    eng::Ref<eng::CircleCollider2D> circleCollider;
    eng::RoutineHandle attackLoop;
    bool isObjectActive = false;
    bool isMove = false;
    std::vector<eng::RoutineHandle> motionList;
};

}  // namespace game
