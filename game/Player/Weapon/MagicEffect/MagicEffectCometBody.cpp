/*
 * Flies a comet by tween from its start point to the landing point, then puts an explosion in its
 * place. StartAttack reads startPosition and speed at once, so both have to be set before it is
 * called. The tween's end calls Explosion(), which hands the weapon on to the burst, places it and
 * destroys the comet.
 */
#include "Player/Weapon/MagicEffect/MagicEffectCometBody.h"

#include "Player/Weapon/MagicEffect/MagicEffectCometExplosion.h"
#include "core/SimpleMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"

namespace game {

void MagicEffectCometBody::StartAttack(eng::Vec3 target) {
    float angle = SimpleMath::GetAimAngleForTop(startPosition.xy(), target.xy());
    transform()->SetRotation(eng::Quat::FromZ(angle));
    transform()->SetPosition(startPosition);
    // At speed 5000 the flight takes 5000 / 10000 = 0.5 seconds, whatever the distance.
    eng::tween::Move(transform(), target, FlightTime()).OnComplete([this] { Explosion(); });
}

void MagicEffectCometBody::ContactHit(eng::Collider2D* /*other*/) {}

void MagicEffectCometBody::Explosion() {
    if (eng::GameObject* clone = eng::Templates::Instantiate(explosion)) {
        if (auto* burst = clone->GetComponent<MagicEffectCometExplosion>()) {
            burst->weapon = weapon;
            burst->StartAttack(transform()->position());
        } else {
            eng::LogError("{}: explosion template \"{}\" carries no comet explosion", gameObject()->name, explosion);
            eng::Destroy(clone);
        }
    }
    // Reached even when no explosion could be made, so the comet ends in either case.
    eng::Destroy(gameObject());
}

}  // namespace game
