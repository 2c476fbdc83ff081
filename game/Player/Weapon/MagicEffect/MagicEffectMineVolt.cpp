/*
 * Moves a mine along its heading, counts down to arming and swaps the mine for an explosion on the
 * first enemy contact after that. StartAttack resets the countdown and applies one radius to
 * collider, outline and sparks. Update flips isHitActive when the timer runs out, and ContactHit
 * checks that flag before it calls Explode.
 */
#include "Player/Weapon/MagicEffect/MagicEffectMineVolt.h"

#include <algorithm>

#include "Enemy/EnemyBase.h"
#include "Player/Weapon/MagicEffect/LineCircleDraw.h"
#include "Player/Weapon/MagicEffect/MagicEffectMineVoltExplosion.h"
#include "Player/Weapon/WeaponBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void MagicEffectMineVolt::StartAttack(eng::Vec3 origin, float angle, float range) {
    transform()->SetRotation(eng::Quat::FromZ(angle));
    transform()->SetPosition(origin);
    if (!circleCollider) circleCollider = GetComponent<eng::CircleCollider2D>();
    // A negative radius has no meaning for a circle; such a mine simply has no reach.
    float radius = std::max(0.0f, range);
    // Collider and outline get the same clamped radius, so the drawn circle matches the trigger: a
    // range of -1 gives 0 for both.
    if (eng::CircleCollider2D* c = circleCollider.Get()) c->radius = radius;
    if (LineCircleDraw* outline = circleDraw.Get()) outline->ChangeRadius(radius);
    isHitActive = false;
    timer = forActiveTime;
    if (eng::ParticleSystem* ring = circleParticle.Get()) {
        // An endless mine keeps the ring's own lifetime: sparks cannot live forever.
        if (lifetime > 0) ring->startLifetime = lifetime;
        // The margin is added, not multiplied: a radius of 2 gives a scale of 3.5, and a radius of
        // 0 still shows a ring of 1.5.
        float s = radius + kRingMargin;
        ring->transform()->SetLocalScale({s, s, s});
    }
    if (eng::SpriteRenderer* body = bodyRenderer.Get()) body->color = idleColor;
}

void MagicEffectMineVolt::Update() {
    MoveStraight();
    // Placed after the movement, so an armed mine keeps drifting while the arming steps below run
    // once.
    if (isHitActive) return;
    timer -= eng::Time::deltaTime();
    // With frames of 0.2 seconds the timer goes 0.3, 0.1, -0.1, so the mine is armed on the third
    // update.
    if (timer > 0) return;
    isHitActive = true;
    if (eng::SpriteRenderer* body = bodyRenderer.Get()) body->color = armedColor;
    if (LineCircleDraw* outline = circleDraw.Get())
        if (eng::LineRenderer* line = outline->lineRenderer.Get()) line->SetColor(line->startColor.WithAlpha(0.85f));
}

void MagicEffectMineVolt::ContactHit(eng::Collider2D* other) {
    // A contact reported before arming is dropped, not remembered for later.
    if (!isHitActive || !other->CompareTag(EnemyBase::kBodyTag)) return;
    Explode();
}

void MagicEffectMineVolt::Explode() {
    eng::Vec3 at = transform()->position();
    if (eng::GameObject* clone = eng::Templates::Instantiate(explosion)) {
        if (auto* blast = clone->GetComponent<MagicEffectMineVoltExplosion>()) {
            clone->transform()->SetPosition(at);
            blast->weapon = weapon;
        } else {
            eng::LogError("{}: explosion template \"{}\" carries no explosion", name(), explosion);
            eng::Destroy(clone);
        }
    }
    // Reached even when no explosion could be made, so the mine is used up either way.
    eng::Destroy(gameObject());
}

}  // namespace game
