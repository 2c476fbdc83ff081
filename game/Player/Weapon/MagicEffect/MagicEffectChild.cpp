/*
 * Reads the weapon from the parent effect on each call, so no copy can go stale.
 */
#include "Player/Weapon/MagicEffect/MagicEffectChild.h"

#include "Player/Weapon/MagicEffect/MagicEffectBase.h"
#include "Player/Weapon/WeaponBase.h"

namespace game {

WeaponBase* MagicEffectChild::weapon() const {
    MagicEffectBase* parent = parentEffect.Get();
    return parent ? parent->weapon.Get() : nullptr;
}

}  // namespace game
