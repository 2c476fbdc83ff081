#include "Player/Weapon/MagicEffect/MagicEffectTornadeTrap.h"

#include "Player/Weapon/MagicEffect/MagicEffectTornadeTrapBlade.h"
#include "Player/Weapon/MagicEffect/MagicEffectTornadeTrapBladeBody.h"
#include "engine/core/Transform.h"

namespace game {

void MagicEffectTornadeTrap::StartAttack(eng::Vec3 target, float spinrate, float duration) {
    transform()->SetPosition(target);
    lifetime = duration;
    if (MagicEffectTornadeTrapBlade* b = blade.Get()) {
        b->spinRate = spinrate;
        b->StartSpin();
    }
    // The bodies have no start step of their own, so the trap hands them everything they need.
    for (const eng::Ref<MagicEffectTornadeTrapBladeBody>& r : body) {
        if (MagicEffectTornadeTrapBladeBody* b = r.Get()) {
            b->weapon = weapon;
            b->damageCorrection = 1;
        }
    }
}

}  // namespace game
