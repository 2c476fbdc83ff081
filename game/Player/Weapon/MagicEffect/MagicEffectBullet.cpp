/*
 * Flies a bullet straight and decides after each enemy hit whether it ends, turns or flies on.
 * Both start methods go through Place, which sets the heading and clears the hit memory.
 * ContactHit filters the contact, lets the base class deal the hit and only then acts on the
 * bullet type.
 */
#include "Player/Weapon/MagicEffect/MagicEffectBullet.h"

#include <vector>

#include "Enemy/EnemyBase.h"
#include "Enemy/EnemyManager.h"
#include "core/SimpleMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void MagicEffectBullet::StartAttack(eng::Vec3 origin, eng::Vec3 target) {
    Place(origin, SimpleMath::GetAimAngleForTop(origin, target));
}

void MagicEffectBullet::StartAttackSpread(eng::Vec3 origin, float angle) { Place(origin, angle); }

void MagicEffectBullet::Place(eng::Vec3 origin, float angle) {
    transform()->SetRotation(eng::Quat::FromZ(angle));
    transform()->SetPosition(origin);
    targetEnemyID = -1;
    damageCorrection = 1;
}

void MagicEffectBullet::Update() { MoveStraight(); }

void MagicEffectBullet::ContactHit(eng::Collider2D* other) {
    // Only enemies count: kill zones and everything else leave the bullet flying.
    EnemyBase* enemy = HitEnemy(other);
    if (!enemy || enemy->EnemyID() == targetEnemyID) return;
    // Stored before the hit is dealt, since the enemy may be gone afterwards. Further contacts
    // with the same enemy are ignored until a different one is hit.
    targetEnemyID = enemy->EnemyID();
    MagicEffectBase::ContactHit(other);
    // The hit action run by the base rule may already have destroyed the bullet, which must then
    // neither end again nor turn.
    if (IsDestroyed()) return;

    switch (bulletType) {
        case BulletType::Normal:
        case BulletType::Shotgun:
            eng::Destroy(gameObject());
            break;
        case BulletType::Ricochet:
        case BulletType::Double:
            // With chainMax 2, the first two hits deal full damage and each turns the bullet; the
            // second turn sets the correction to 0.5. The third hit deals half, and the bullet
            // then flies on without turning or ending.
            if (chain >= chainMax) break;
            damageCorrection = chain == 0 ? 1.0f : kChainCorrection;
            ++chain;
            Redirect();
            break;
    }
}

void MagicEffectBullet::Redirect() {
    std::vector<EnemyBase*> near = EnemyManager::Instance()->GetNearEnemyMulti(transform(), kRicochetChoices);
    // Enemies that are no longer alive are dropped before the draw, so the bullet never aims at
    // one.
    std::erase_if(near, [](EnemyBase* e) { return !eng::IsAlive(e); });
    if (near.empty()) return;
    EnemyBase* next = near[static_cast<size_t>(eng::Random::Range(0, static_cast<int32_t>(near.size())))];
    transform()->SetRotation(eng::Quat::FromZ(SimpleMath::GetAimAngleForTop(transform()->position(), next->Position())));
}

}  // namespace game
