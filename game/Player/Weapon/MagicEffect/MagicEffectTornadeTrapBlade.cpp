/*
 * Turns spinRate into a turn time and runs an endless, even rotation tween with it; StartSpin
 * reads the rate once, so a later change needs another call.
 */
#include "Player/Weapon/MagicEffect/MagicEffectTornadeTrapBlade.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace game {

float MagicEffectTornadeTrapBlade::Period() const {
    // A rate of 100 gives 2 seconds. A rate of 0 gives infinity and a negative one a negative
    // time; both become 0.
    float period = 200.0f / spinRate;
    return std::isfinite(period) && period > 0 ? period : 0.0f;
}

void MagicEffectTornadeTrapBlade::StartSpin() {
    // Comes first, so two tweens never turn the blade together and an unusable rate also stops a
    // running spin.
    spin.Kill();
    eng::Vec3 from = transform()->localEulerAngles();
    eng::Vec3 to{from.x, from.y, from.z + 360.0f};
    eng::Log("rotate ({:.2f}, {:.2f}, {:.2f})", to.x, to.y, to.z);
    float period = Period();
    if (period <= 0) {
        // A speed of 0 (or less) would need an endless or backward turn.
        eng::LogWarning("{}: blade speed {} cannot turn the blade; it stands still", name(), spinRate);
        return;
    }
    spin = eng::tween::RotateLocal(transform(), to, period, eng::RotateMode::FastBeyond360)
               .SetEase(eng::Ease::Linear)
               .SetLoops(-1, eng::LoopType::Restart);
}

}  // namespace game
