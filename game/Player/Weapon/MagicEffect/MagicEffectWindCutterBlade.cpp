#include "Player/Weapon/MagicEffect/MagicEffectWindCutterBlade.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace game {

void MagicEffectWindCutterBlade::StartSpin() {
    spin.Kill();
    if (!std::isfinite(spinRate) || spinRate <= 0) {
        // A zero-length turn would jump a whole turn every frame, a negative one cannot be timed.
        eng::LogWarning("{}: blade turn time {} cannot turn the blade; it stands still", name(), spinRate);
        return;
    }
    eng::Vec3 from = transform()->localEulerAngles();
    spin = eng::tween::RotateLocal(transform(), {from.x, from.y, from.z + 360.0f}, spinRate,
                                   eng::RotateMode::FastBeyond360)
               .SetEase(eng::Ease::Linear)
               .SetLoops(-1, eng::LoopType::Restart);
}

}  // namespace game
