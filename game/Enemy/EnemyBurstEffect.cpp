/*
 * Start launches a coroutine that waits out lifetime, then destroys the object holding this
 * component.
 */
#include "Enemy/EnemyBurstEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

void EnemyBurstEffect::Start() { StartCoroutine(Expire()); }

eng::Routine EnemyBurstEffect::Expire() {
    co_await eng::WaitForSeconds(lifetime);
    eng::Destroy(gameObject());
}

}  // namespace game
