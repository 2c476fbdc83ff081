#include "Enemy/EnemySupporterLinkArea.h"

#include "Enemy/EnemyBase.h"
#include "Enemy/EnemySupporter.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace game {

void EnemySupporterLinkArea::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!other || !other->CompareTag(EnemyBase::kBodyTag)) return;
    EnemySupporter* owner = supporter.Get();
    EnemyBase* enemy = other->GetComponent<EnemyBase>();
    if (owner && enemy) owner->AddLinkList(enemy);
}

void EnemySupporterLinkArea::OnTriggerExit2D(eng::Collider2D* other) {
    // Also heard while the leaving enemy is being destroyed (it can still be read then).
    if (!other || !other->CompareTag(EnemyBase::kBodyTag)) return;
    EnemySupporter* owner = supporter.Get();
    EnemyBase* enemy = other->GetComponent<EnemyBase>();
    if (owner && enemy) owner->RemoveLinkList(enemy);
}

}  // namespace game
