/*
 * Stretches a textured line from its own position to one enemy and hits that enemy on a timer.
 * StartAttack builds the line, stores the enemy and starts the coroutine that deals the hits, so
 * the template values must be in place before it is called. From then on FixedUpdate moves and
 * animates the line, and Update takes everything down once the enemy reference turns null. Drawing
 * and hitting run independently: both fetch the enemy afresh from enemy1 each time, because it can
 * vanish between two steps.
 */
#include "Player/Weapon/MagicEffect/MagicEffectJacksFieldBeam.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Enemy/EnemyBase.h"
#include "Player/Weapon/WeaponBase.h"
#include "core/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"

namespace game {

void MagicEffectJacksFieldBeam::StartAttack(eng::Vec3 origin, EnemyBase* enemy) {
    SpawnBeam();
    eng::LineRenderer* l = line.Get();
    // Without a line no enemy is stored and no hits start. beam is unset in that case too, so
    // Update does not remove the object either.
    if (!l) return;
    // Captured here because FixedUpdate later overwrites the line's width on each step. An own
    // width of 0.2 with a multiplier of 1.5 gives a peak of 0.3.
    originalWidth = l->startWidth;
    customWidth = originalWidth * widthMultiplier;
    transform()->SetPosition(origin);
    enemy1 = enemy;
    // Until the first fixed step lays it, the line already spans the field centre and the enemy.
    l->SetPosition(0, origin);
    l->SetPosition(1, enemy ? enemy->Position() : origin);
    attackRoutine = StartCoroutine(AttackLoop());
}

void MagicEffectJacksFieldBeam::SpawnBeam() {
    if (beamLineRendererPrefab.empty()) {
        eng::LogError("A template with a line renderer must be assigned to the beamLineRendererPrefab field. {}",
                      gameObject()->name);
        return;
    }
    eng::GameObject* lineObject = eng::Templates::Instantiate(beamLineRendererPrefab);
    if (!lineObject) return;
    eng::Transform* lt = lineObject->transform();
    lt->SetPosition(transform()->position());
    lt->SetParent(transform());
    lt->SetRotation(transform()->rotation());
    // Set after parenting, so the scale counts relative to the beam.
    lt->SetLocalScale(scale);
    auto* renderer = lineObject->GetComponent<eng::LineRenderer>();
    if (!renderer) {
        eng::LogError("{}: line template \"{}\" carries no line renderer; the beam stays inert", gameObject()->name,
                      beamLineRendererPrefab);
        // beam is not set yet, so DespawnBeam could not find this object later.
        eng::Destroy(lineObject);
        return;
    }
    // Must be set before the decorations are made: SpawnDecoration refuses to work without beam
    // and parents its copies to it.
    beam = lineObject;
    line = renderer;
    // Both end points are given as world positions, so the parent's transform must not be applied
    // to them again.
    renderer->useWorldSpace = true;
    renderer->SetPositionCount(2);
    beamStart = SpawnDecoration(beamStartPrefab);
    beamEnd = SpawnDecoration(beamEndPrefab);
}

eng::GameObject* MagicEffectJacksFieldBeam::SpawnDecoration(const std::string& templateName) {
    if (templateName.empty() || !beam) return nullptr;
    eng::GameObject* deco = eng::Templates::Instantiate(templateName);
    if (!deco) return nullptr;
    deco->transform()->SetParent(beam->transform(), false);
    deco->transform()->SetLocalScale(scale);
    return deco;
}

void MagicEffectJacksFieldBeam::DespawnBeam() {
    if (eng::GameObject* go = beam.Get()) eng::Destroy(go);
    if (eng::GameObject* go = beamEnd.Get()) eng::Destroy(go);
    if (eng::GameObject* go = beamStart.Get()) eng::Destroy(go);
    if (!IsDestroyed()) eng::Destroy(gameObject());
}

void MagicEffectJacksFieldBeam::Start() { MagicEffectBase::Start(); }

void MagicEffectJacksFieldBeam::Update() {
    // The check on beam spares an object whose attack has not started, where enemy1 is null as
    // well. An attack started with a null enemy is removed here on the next update.
    if (beam && !enemy1) DespawnBeam();
}

void MagicEffectJacksFieldBeam::FixedUpdate() {
    const float t = eng::Time::fixedDeltaTime();
    EnemyBase* enemy = enemy1.Get();
    eng::LineRenderer* l = line.Get();
    if (l && enemy) {
        eng::Vec3 from = transform()->position();
        eng::Vec3 to = enemy->Position();
        l->SetPosition(0, from);
        l->SetPosition(1, to);
        // The start decoration is placed before the end one, which turns towards the start's new
        // position.
        if (eng::GameObject* s = beamStart.Get()) {
            s->transform()->SetPosition(from);
            s->transform()->LookAt(to);
        }
        if (eng::GameObject* e = beamEnd.Get()) {
            // Without a start decoration the end one faces the field's centre.
            eng::Vec3 back = beamStart ? beamStart->transform()->position() : from;
            e->transform()->SetPosition(to);
            e->transform()->LookAt(back);
        }
        // A length scale of 0 or less would divide the repeats by zero; one unit per repeat then.
        float perRepeat = textureLengthScale > 0 ? textureLengthScale : 1.0f;
        // Repeats follow the length, so the pattern keeps its size while the enemy moves: 6 units
        // at a scale of 2 give 3 repeats.
        l->textureScale = {eng::Vec3::Distance(from, to) / perRepeat, 1};
        l->textureOffset.x -= t * textureScrollSpeed;
    }

    // The phase runs back and forth between 0 and 1, turning round at the clamped ends. At a
    // pulseSpeed of 1 each direction takes one second.
    lerpValue += pulseExpanding ? t * pulseSpeed : -t * pulseSpeed;
    if (lerpValue >= 1) {
        lerpValue = 1;
        pulseExpanding = false;
    } else if (lerpValue <= 0) {
        lerpValue = 0;
        pulseExpanding = true;
    }

    if (l) {
        // The sine is 0 at both ends of the phase and 1 in its middle, so the width peaks once per
        // direction. With widths 0.2 and 0.3, a phase of 0.25 gives about 0.27. The clamp also
        // removes the tiny negative value that rounding can give at a phase of 1.
        float s = std::clamp(std::sin(lerpValue * std::numbers::pi_v<float>), 0.0f, 1.0f);
        l->SetWidth(originalWidth + (customWidth - originalWidth) * s);
    }
}

eng::Routine MagicEffectJacksFieldBeam::AttackLoop() {
    co_await eng::NextFrame();
    while (true) {
        EnemyBase* enemy = enemy1.Get();
        if (!enemy) co_return;
        // With the weapon gone the hit is skipped, but the sound and the loop carry on until the
        // enemy is gone.
        if (WeaponBase* w = weapon.Get()) w->EnemyHit(enemy, 1.0f);
        if (attackSE) SoundManager::Instance()->PlaySE(attackSE, false);
        co_await eng::WaitForSeconds(attackInterval);
    }
}

}  // namespace game
