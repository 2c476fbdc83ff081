/*
 * Lays a circular trigger and ties enemy bodies inside it to beams. The enemies list pairs an
 * enemy with its current beam: ContactHit adds a pair or replaces its beam, and OnTriggerExit2D
 * removes the pair and ends the beam. StartAttack has to come before Start, because
 * PlayAreaMotion, called there, sizes and times the drawn circle from the range and lifetime it
 * stores.
 */
#include "Player/Weapon/MagicEffect/MagicEffectJacksField.h"

#include <algorithm>

#include "Enemy/EnemyBase.h"
#include "Player/Weapon/MagicEffect/MagicEffectJacksFieldBeam.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/tween/Tween.h"

namespace game {

void MagicEffectJacksField::StartAttack(eng::Vec3 target, float lifetimeSeconds, float range) {
    transform()->SetPosition(target);
    if (!circleCollider) circleCollider = GetComponent<eng::CircleCollider2D>();
    if (eng::CircleCollider2D* c = circleCollider.Get()) c->radius = range;
    radius = range;
    lifetime = lifetimeSeconds;
}

void MagicEffectJacksField::Start() {
    MagicEffectBase::Start();
    if (!circleCollider) circleCollider = GetComponent<eng::CircleCollider2D>();
    if (!circleCollider) eng::LogError("{}: a jacks field needs a circle trigger; it links no enemy", gameObject()->name);
    PlayAreaMotion();
}

// The circle closes only if the lifetime exceeds 0.18 + 0.22 = 0.4 seconds, so opening and closing
// never overlap. With a lifetime of 3 the closing starts after 2.78 seconds.
void MagicEffectJacksField::PlayAreaMotion() {
    eng::Transform* t = area.Get();
    if (!t) return;
    // The drawn circle is one unit across its radius; the trigger's radius is what it shows.
    float r = circleCollider ? circleCollider->radius : radius;
    // Opening starts at 15 percent of the range: a radius of 4 grows from 0.6 to 4.
    t->SetLocalScale({r * 0.15f, r * 0.15f, 1});
    eng::tween::Scale(t, {r, r, 1}, kOpenSeconds).SetEase(eng::Ease::OutBack);
    eng::tween::RotateLocal(t, {0, 0, 360}, 6.0f, eng::RotateMode::FastBeyond360)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1);
    // The lifespan waits one frame before its lifetime; the circle closes over the last moments.
    if (lifetime > kOpenSeconds + kCloseSeconds)
        eng::tween::Scale(t, {0, 0, 1}, kCloseSeconds).SetEase(eng::Ease::InQuad).SetDelay(lifetime - kCloseSeconds);
}

EnemyBase* MagicEffectJacksField::BodyEnemy(eng::Collider2D* other) {
    if (!other || !other->CompareTag(EnemyBase::kBodyTag)) return nullptr;
    return other->gameObject()->GetComponent<EnemyBase>();
}

MagicEffectJacksFieldBeam* MagicEffectJacksField::BeamOf(const EnemyBase* enemy) const {
    // Without this check a null argument would match an entry whose enemy is gone.
    if (!enemy) return nullptr;
    for (const Entry& e : enemies)
        if (e.enemy.Get() == enemy) return e.beam.Get();
    return nullptr;
}

void MagicEffectJacksField::ContactHit(eng::Collider2D* other) {
    EnemyBase* enemy = BodyEnemy(other);
    if (!enemy) return;
    // Entries of enemies that are gone can never leave again.
    std::erase_if(enemies, [](const Entry& e) { return !e.enemy; });

    eng::GameObject* clone = eng::Templates::Instantiate(beam);
    // Leaving here or below keeps the list unchanged, so an entry is never stored without a beam
    // having been made for it.
    if (!clone) return;
    auto* created = clone->GetComponent<MagicEffectJacksFieldBeam>();
    if (!created) {
        eng::LogError("{}: beam template \"{}\" carries no beam", gameObject()->name, beam);
        eng::Destroy(clone);
        return;
    }
    created->weapon = weapon;
    created->StartAttack(transform()->position(), enemy);

    auto it = std::find_if(enemies.begin(), enemies.end(), [&](const Entry& e) { return e.enemy.Get() == enemy; });
    if (it == enemies.end()) {
        enemies.push_back({enemy, created});
        return;
    }
    // A body entering twice without leaving would otherwise leave a beam nobody can end.
    if (MagicEffectJacksFieldBeam* old = it->beam.Get()) old->DespawnBeam();
    it->beam = created;
}

void MagicEffectJacksField::OnTriggerExit2D(eng::Collider2D* other) {
    EnemyBase* enemy = BodyEnemy(other);
    if (!enemy) return;
    auto it = std::find_if(enemies.begin(), enemies.end(), [&](const Entry& e) { return e.enemy.Get() == enemy; });
    // An enemy whose beam could not be created has no entry to end.
    if (it == enemies.end()) return;
    eng::Log("destroy beam");
    // The beam is copied out because erasing the entry invalidates the iterator. The entry goes
    // first, so the list no longer holds the pair when the beam is told to end.
    eng::Ref<MagicEffectJacksFieldBeam> ending = it->beam;
    enemies.erase(it);
    if (MagicEffectJacksFieldBeam* b = ending.Get()) b->DespawnBeam();
}

}  // namespace game
