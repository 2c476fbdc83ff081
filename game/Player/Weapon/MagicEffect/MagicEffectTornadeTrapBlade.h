// The turning blade of a tornado trap: it only spins, steadily and endlessly; the hit bodies on
// it do the cutting.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class MagicEffectTornadeTrapBlade : public eng::Component {
public:
    // Blade speed: one full turn takes 200 / spinRate seconds.
    float spinRate = 100.0f;

    // Starts turning the blade one full turn per period, over and over (a blade without a
    // positive speed stands still).
    void StartSpin();

    // Seconds per full turn at the current speed; 0 when the blade cannot turn.
    float Period() const;

private:
    eng::TweenHandle spin;
};

}  // namespace game
