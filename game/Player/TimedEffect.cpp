/*
 * Destroys its own game object once lifetime seconds have passed, through a routine begun in
 * Start.
 */
#include "Player/TimedEffect.h"

#include "engine/core/World.h"

namespace game {

void TimedEffect::Start() { StartCoroutine(RemoveLater()); }

eng::Routine TimedEffect::RemoveLater() {
    co_await eng::WaitForSeconds(lifetime);
    eng::Destroy(gameObject());
}

}  // namespace game
