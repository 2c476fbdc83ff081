// The spinning blade of a wind cutter: it only turns, steadily and endlessly, in its own frame,
// so the cutter's heading does not change it; the two arms on it do the cutting.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class MagicEffectWindCutterBlade : public eng::Component {
public:
    // Seconds per full turn.
    float spinRate = 0.5f;

    // Starts turning the blade one full turn every `spinRate` seconds, over and over (a blade
    // without a positive turn time stands still).
    void StartSpin();

private:
    eng::TweenHandle spin;
};

}  // namespace game
