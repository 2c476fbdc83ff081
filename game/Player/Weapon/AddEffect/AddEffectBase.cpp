#include "Player/Weapon/AddEffect/AddEffectBase.h"

#include <cmath>
#include <limits>

#include "Enemy/EnemyBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void AddEffectBase::StartAttack(EnemyBase* target) {
    enemy = target;
    if (target) {
        // The clone comes from the template at the scene root; it bleeds on its enemy, keeping
        // its own size whatever the enemy's scale.
        transform()->SetParent(target->transform(), true);
        transform()->SetPosition(target->transform()->position());
    }
    if (lifeSpan == -1) return;
    lifespanRoutine = StartCoroutine(LifespanControl());
    attackRoutine = StartCoroutine(AttaackLoop());
}

void AddEffectBase::OnDestroy() {
    if (!OnDestroyAction.HasSubscribers()) return;
    OnDestroyAction.Invoke();
    eng::Log("destroy");
}

eng::Routine AddEffectBase::LifespanControl() {
    co_await eng::NextFrame();
    co_await eng::WaitForSeconds(lifeSpan);
    eng::Destroy(gameObject());
}

eng::Routine AddEffectBase::AttaackLoop() {
    for (;;) {
        if (EnemyBase* e = enemy.Get()) e->Damage(false, damage);
        // A rate of 0 or less would never tick again; the wait then never ends rather than spinning.
        float wait = attackParMinutes > 0 ? 60.0f / attackParMinutes : std::numeric_limits<float>::infinity();
        co_await eng::WaitForSeconds(wait);
    }
}

}  // namespace game
