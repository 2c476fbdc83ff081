/*
 * Aims the shot once at launch and then moves it straight each frame, without homing. On contact
 * the base rule runs first, and touching an enemy hit collider then ends the shot.
 */
#include "Player/Weapon/MagicEffect/MagicEffectFamiliarFairyBullet.h"

#include "Enemy/EnemyBase.h"
#include "core/SimpleMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"

namespace game {

void MagicEffectFamiliarFairyBullet::StartAttack(eng::Vec3 origin, eng::Vec3 target) {
    transform()->SetRotation(eng::Quat::FromZ(SimpleMath::GetAimAngleForTop(origin, target)));
    transform()->SetPosition(origin);
}

void MagicEffectFamiliarFairyBullet::Update() { MoveStraight(); }

void MagicEffectFamiliarFairyBullet::ContactHit(eng::Collider2D* other) {
    MagicEffectBase::ContactHit(other);
    // The base rule may already have ended the shot.
    if (!IsDestroyed() && other->CompareTag(EnemyBase::kHitTag)) eng::Destroy(gameObject());
}

}  // namespace game
