#include "Player/Weapon/WeaponPulseWaveIterator.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace game {

void WeaponPulseWaveIterator::Start() { StartIteration(); }

void WeaponPulseWaveIterator::UpgradeSpread(float value) {
    spreadRange = spreadRange * (1 + value);
    StartIteration();
}

void WeaponPulseWaveIterator::StartIteration() {
    eng::Transform* t = transform();
    eng::tween::Kill(t);
    // The sweep always swings about the angle it rested at when it first started (the weapon's
    // facing unless the template turns the emitter): a restart in mid-swing, or after the weapon
    // has turned, must not shift the arc to one side.
    if (!centreTaken) {
        centre = t->localEulerAngles().z;
        centreTaken = true;
    }
    t->SetLocalEulerAngles({0, 0, centre - spreadRange});
    // A relative turn of exactly twice the range: the angle reads back wrapped into [0, 360), and
    // a swing wider than half a turn must not take the short way round.
    sweep = eng::tween::RotateLocal(t, {0, 0, 2 * spreadRange}, kLegSeconds, eng::RotateMode::FastBeyond360)
                .SetRelative(true)
                .SetEase(eng::Ease::Linear)
                .SetLoops(-1, eng::LoopType::Yoyo);
}

}  // namespace game
