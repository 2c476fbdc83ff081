// Base of every magic effect a weapon releases: the owning weapon, speed, lifetime and damage
// correction, the end of the effect when its lifetime runs out, and the common contact rule
// through which an effect touching an enemy's hit collider asks its weapon to damage that enemy.
#pragma once

#include <cstdint>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class Collider2D;
}

namespace game {

class EnemyBase;
class WeaponBase;

class MagicEffectBase : public eng::Component {
public:
    // Tag of the areas that end effects using the common contact rule.
    static constexpr const char* kKillZoneTag = "KillZone";

    // The weapon that released the effect; all damage goes through it.
    eng::Ref<WeaponBase> weapon;
    // Run whenever any magic effect is destroyed (one for all effects).
    inline static eng::Action<> OnDestroyAction;
    // Run on every enemy hit of the common contact rule, before the damage is dealt.
    eng::Action<> OnHitAction;
    // Factor on every damage roll of a hit; 0 reads as 1 at the start.
    float damageCorrection = 0;

    // Starts the lifespan (unless the lifetime is -1) and defaults the correction.
    // Collision category every effect collider joins: no rule reads a contact between two
    // effects, and with hundreds on the field those pairs would cost more than all the others.
    static constexpr uint32_t kEffectCategory = 1u << 1;

    // Puts every collider of the effect (children included) in the effect category.
    void Awake() override;
    void Start() override;
    // Trigger contacts go to the contact rule.
    void OnTriggerEnter2D(eng::Collider2D* other) final;
    // Runs the class-wide destroy callback when anything listens.
    void OnDestroy() override;

    // The common contact rule: "KillZone" destroys the effect; an enemy's hit collider is hit.
    virtual void ContactHit(eng::Collider2D* other);

    // Movement speed (a straight mover advances speed / 10 units per second).
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    // Seconds until the effect ends by itself; -1 for no limit.
    float Lifetime() const { return lifetime; }
    void SetLifetime(float value) { lifetime = value; }

    // The enemy whose hit collider `other` is (its parent carries the enemy), or null.
    static EnemyBase* HitEnemy(eng::Collider2D* other);

protected:
    // Starts the lifespan unless the lifetime is -1.
    void Init();
    // Waits a frame and then the lifetime, then destroys the effect.
    eng::Routine LifespanControl();
    // One frame of straight flight along the facing.
    void MoveStraight();

    float speed = 0;
    float lifetime = -1;
};

}  // namespace game
