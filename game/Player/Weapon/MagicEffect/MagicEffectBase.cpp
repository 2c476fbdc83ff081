/*
 * Handles the life and contacts that weapon effects share. The trigger callback is final and hands
 * each non-null collider to the virtual ContactHit, which is where a derived effect changes the
 * rule. The default rule finds the enemy, plays its hit effect, runs OnHitAction and leaves the
 * damage to the weapon. The lifetime has to be set before Start, where Init decides whether a
 * countdown runs at all.
 */
#include "Player/Weapon/MagicEffect/MagicEffectBase.h"

#include "Enemy/EnemyBase.h"
#include "Player/Weapon/WeaponBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"

namespace game {

void MagicEffectBase::Awake() {
    for (auto* c : gameObject()->GetComponentsInChildren<eng::Collider2D>(true))
        c->SetCollisionFilter(kEffectCategory, ~kEffectCategory);
}

void MagicEffectBase::Start() {
    Init();
    // A correction set before Start, such as the 1 a bullet gets when it is placed, is kept.
    if (damageCorrection == 0) damageCorrection = 1;
}

void MagicEffectBase::OnTriggerEnter2D(eng::Collider2D* other) {
    if (other) ContactHit(other);
}

void MagicEffectBase::OnDestroy() {
    if (!OnDestroyAction.HasSubscribers()) return;
    OnDestroyAction.Invoke();
    eng::Log("destroy");
}

void MagicEffectBase::ContactHit(eng::Collider2D* other) {
    if (other->CompareTag(kKillZoneTag)) {
        eng::Destroy(gameObject());
        return;
    }
    EnemyBase* enemy = HitEnemy(other);
    if (!enemy) return;
    enemy->PlayHitEffect(enemy->Position());
    if (OnHitAction.HasSubscribers()) OnHitAction.Invoke();
    // The hit action may have ended the effect or the enemy; the weapon still deals the hit it reported.
    if (WeaponBase* w = weapon.Get(); w && eng::IsAlive(enemy)) w->EnemyHit(enemy, damageCorrection);
}

// Looks exactly one level up: the tagged collider must sit on a direct child of the object that
// carries EnemyBase, and a collider without a parent gives null.
EnemyBase* MagicEffectBase::HitEnemy(eng::Collider2D* other) {
    if (!other || !other->CompareTag(EnemyBase::kHitTag)) return nullptr;
    eng::Transform* parent = other->transform()->parent();
    if (!parent) return nullptr;
    return parent->gameObject()->GetComponent<EnemyBase>();
}

void MagicEffectBase::Init() {
    if (lifetime != -1) StartCoroutine(LifespanControl());
}

eng::Routine MagicEffectBase::LifespanControl() {
    co_await eng::NextFrame();
    co_await eng::WaitForSeconds(lifetime);
    eng::Log("life over");
    eng::Destroy(gameObject());
}

void MagicEffectBase::MoveStraight() {
    eng::Transform* t = transform();
    // Speed counts tenths of a unit per second: at speed 50, a frame of 0.02 seconds moves the
    // effect 0.1 units.
    t->SetLocalPosition(t->localPosition() + t->up() * (speed / 10.0f * eng::Time::deltaTime()));
}

}  // namespace game
