/*
 * Puts the explosion at the given point; contact and lifetime are left to MagicEffectBase.
 */
#include "Player/Weapon/MagicEffect/MagicEffectCometExplosion.h"

#include "engine/core/Transform.h"

namespace game {

void MagicEffectCometExplosion::StartAttack(eng::Vec3 origin) { transform()->SetPosition(origin); }

}  // namespace game
