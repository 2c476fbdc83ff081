/*
 * Replaces the inherited start step with an empty one.
 */
#include "Player/Weapon/MagicEffect/MagicEffectTornadeTrapBladeBody.h"

namespace game {

void MagicEffectTornadeTrapBladeBody::Start() {}

}  // namespace game
