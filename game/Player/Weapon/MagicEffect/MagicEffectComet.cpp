/*
 * Runs a comet marker from placement to removal. AttackReady sets its position, range and rate;
 * Start registers its word for typing and begins the time limit. From there one of two paths leads
 * to Finish: the limit runs out with the word untyped, or WordComplete starts the shower and
 * AttackMain ends it. The isComplete flag decides between them, and finished keeps the weapon from
 * being told twice.
 */
#include "Player/Weapon/MagicEffect/MagicEffectComet.h"

#include <limits>

#include "Player/Weapon/MagicEffect/LineCircleDraw.h"
#include "Player/Weapon/MagicEffect/MagicEffectCometBody.h"
#include "Player/Weapon/WeaponComet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "typing/InputWordControl.h"
#include "typing/PlayerKeyTypeControl.h"

namespace game {

void MagicEffectComet::AttackReady(eng::Vec3 origin, float range, float rate) {
    transform()->SetPosition(origin);
    isComplete = false;
    // Start also finds the collider, but the marker may be sized before Start has run, and without
    // it the range would be lost.
    if (!circleCollider) circleCollider = GetComponent<eng::CircleCollider2D>();
    if (eng::CircleCollider2D* circle = circleCollider.Get()) circle->radius = range;
    spawnRate = rate;
    if (LineCircleDraw* outline = circleDraw.Get()) outline->ChangeRadius(range);
    const eng::Vec3 scale{range, range, range};
    if (eng::GameObject* wait = circleEffectWait.Get()) wait->transform()->SetLocalScale(scale);
    if (eng::GameObject* active = circleEffectActive.Get()) active->transform()->SetLocalScale(scale);
}

void MagicEffectComet::Start() {
    MagicEffectBase::Start();
    wordControl = GetComponent<InputWordControl>();
    if (InputWordControl* word = wordControl.Get()) {
        word->OnCompleteAction += [this] { WordComplete(); };
        // Markers always carry three-letter words.
        word->SetWordLevel(0);
        // Comes after the handler and the level are in place, so the word begins with both already
        // set.
        word->Setup();
        PlayerKeyTypeControl::Instance()->AddCheckTarget(gameObject());
    } else {
        eng::LogError("{}: comet marker without a word state; it cannot be typed and ends at its time limit",
                      gameObject()->name);
    }
    circleCollider = GetComponent<eng::CircleCollider2D>();
    spriteRenderer = GetComponent<eng::SpriteRenderer>();
    ShowCircleEffects(true);
    StartCoroutine(AttackTimeWait());
}

void MagicEffectComet::ContactHit(eng::Collider2D* /*other*/) {}

void MagicEffectComet::StartAttack() {
    // One shower per marker: a second start would end the marker twice and let its weapon run two cycles.
    if (isComplete || finished) return;
    // Also disarms the time limit: AttackTimeWait checks this flag when it wakes and leaves the
    // ending to AttackMain.
    isComplete = true;
    if (!spriteRenderer) spriteRenderer = GetComponent<eng::SpriteRenderer>();
    if (eng::SpriteRenderer* icon = spriteRenderer.Get()) {
        icon->sprite = completeIcon.sprite;
        icon->shape = completeIcon.shape;
        icon->color = completeIcon.color;
    }
    ShowCircleEffects(false);
    StartCoroutine(AttackMain());
}

float MagicEffectComet::Range() const {
    eng::CircleCollider2D* circle = circleCollider.Get();
    // Without a collider the range reads as 0, which puts every comet of the shower at the
    // marker's centre.
    return circle ? circle->radius : 0.0f;
}

float MagicEffectComet::SpawnInterval(float rate) {
    // A rate that is not positive sends the shower's first comet only (instead of one every frame).
    if (!(rate > 0)) return std::numeric_limits<float>::infinity();
    // For example, 40 comets a minute gives one every 1.5 seconds.
    return 60.0f / rate;
}

eng::Routine MagicEffectComet::AttackTimeWait() {
    co_await eng::WaitForSeconds(timeLimit);
    // The word was typed in time, so the marker has already left the typing targets and the shower
    // will finish it.
    if (isComplete) co_return;
    // The reader may already be gone while the scene is unloaded; there is nothing to leave then.
    if (PlayerKeyTypeControl::Existing()) PlayerKeyTypeControl::Instance()->RemoveCheckTarget(gameObject());
    Finish();
}

eng::Routine MagicEffectComet::AttackMain() {
    // SummonComet loops without an end of its own, so its handle is kept to stop it after 6.5
    // seconds. At 40 comets a minute it sends them at about 0, 1.5, 3, 4.5 and 6 seconds, five in
    // all, and the marker ends at 7.
    spawner = StartCoroutine(SummonComet());
    co_await eng::WaitForSeconds(attackTime - kQuietTime);
    StopCoroutine(spawner);
    co_await eng::WaitForSeconds(kQuietTime);
    Finish();
}

eng::Routine MagicEffectComet::SummonComet() {
    for (;;) {
        eng::Vec2 u = eng::Random::insideUnitCircle();
        eng::Log("Random Point > ({:.2f}, {:.2f})", u.x, u.y);
        eng::Vec3 p = transform()->position();
        float r = Range();
        if (eng::GameObject* clone = eng::Templates::Instantiate(cometBody)) {
            if (auto* body = clone->GetComponent<MagicEffectCometBody>()) {
                body->weapon = weapon;
                // The random point lies within the unit circle and is scaled by half the range:
                // with a range of 4, a comet is aimed at most 2 units from the marker's centre.
                body->StartAttack({p.x + u.x * r * 0.5f, p.y + u.y * r * 0.5f, 0});
            } else {
                eng::LogError("{}: comet template \"{}\" carries no comet", gameObject()->name, cometBody);
                // A clone without the comet component would never be started, so it is removed at
                // once and the loop carries on.
                eng::Destroy(clone);
            }
        }
        // For a rate that is not positive this wait is endless, and the routine rests here until
        // AttackMain stops it.
        co_await eng::WaitForSeconds(SpawnInterval(spawnRate));
    }
}

void MagicEffectComet::WordComplete() {
    // The marker is taken off the typing targets here because AttackTimeWait skips that step for a
    // completed marker.
    if (PlayerKeyTypeControl::Existing()) PlayerKeyTypeControl::Instance()->RemoveCheckTarget(gameObject());
    StartAttack();
}

void MagicEffectComet::Finish() {
    if (finished) return;
    finished = true;
    // The weapon is told before the marker is destroyed. If the weapon is already gone, or carries
    // no WeaponComet, the marker is simply removed.
    if (WeaponBase* w = weapon.Get())
        if (auto* comet = w->gameObject()->GetComponent<WeaponComet>()) comet->AttackEnd();
    eng::Destroy(gameObject());
}

// Exactly one of the two visuals is switched on at a time; either may be unset on the template.
void MagicEffectComet::ShowCircleEffects(bool waiting) {
    if (eng::GameObject* wait = circleEffectWait.Get()) wait->SetActive(waiting);
    if (eng::GameObject* active = circleEffectActive.Get()) active->SetActive(!waiting);
}

}  // namespace game
