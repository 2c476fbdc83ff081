// The jacks field: a circle laid at an enemy for a limited time. Every enemy body that enters
// the circle is linked to the centre by a beam that damages it; the beam ends when that body
// leaves. The field deals no damage itself, and its beams are not its children: its own end
// leaves them running.
#pragma once

#include <string>
#include <vector>

#include "Player/Weapon/MagicEffect/MagicEffectBase.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class CircleCollider2D;
class Transform;
}  // namespace eng

namespace game {

class EnemyBase;
class MagicEffectJacksFieldBeam;

class MagicEffectJacksField : public MagicEffectBase {
public:
    // An enemy inside the field and the beam that holds it.
    struct Entry {
        eng::Ref<EnemyBase> enemy;
        eng::Ref<MagicEffectJacksFieldBeam> beam;
    };

    // ---- template values --------------------------------------------------------------------
    // The beam template copied for every enemy that enters.
    std::string beam;
    // The trigger whose radius is the field's range.
    eng::Ref<eng::CircleCollider2D> circleCollider;
    // The drawn circle, one unit in radius, scaled to the range (may be empty).
    eng::Ref<eng::Transform> area;

    // Lays the field at `target` with a radius of `range` for `lifetime` seconds.
    void StartAttack(eng::Vec3 target, float lifetime, float range);
    // Starts the lifespan and makes sure the trigger is known.
    void Start() override;
    // Links an enemy body that enters to the centre with a new beam; everything else is ignored.
    void ContactHit(eng::Collider2D* other) override;
    // Ends the beam of an enemy body that leaves.
    void OnTriggerExit2D(eng::Collider2D* other) override;

    // ---- state for the game and the tests ----------------------------------------------------
    // The enemies inside the field with their beams.
    const std::vector<Entry>& Enemies() const { return enemies; }
    // The beam linking `enemy`, or null when it has none.
    MagicEffectJacksFieldBeam* BeamOf(const EnemyBase* enemy) const;

    // Seconds the circle takes to open, and to close before the field ends.
    static constexpr float kOpenSeconds = 0.18f;
    static constexpr float kCloseSeconds = 0.22f;

private:
    // The enemy whose body collider `other` is, or null.
    static EnemyBase* BodyEnemy(eng::Collider2D* other);
    // Opens the drawn circle to the range and closes it again just before the field ends.
    void PlayAreaMotion();

    std::vector<Entry> enemies;
    float radius = 0;
};

}  // namespace game
