/*
 * Advances the game clocks, summing in double and narrowing only the per-frame deltas to float; at
 * time scale 0.5 a 0.02 s frame adds 0.01 scaled seconds.
 */
#include "engine/core/Time.h"

namespace eng {

void Time::BeginFrame(double realDelta) {
    ++frameCount_;
    unscaledDeltaTime_ = static_cast<float>(realDelta);
    unscaledTime_ += realDelta;
    double scaled = realDelta * timeScale_;
    deltaTime_ = static_cast<float>(scaled);
    time_ += scaled;
}

void Time::Reset() {
    time_ = unscaledTime_ = 0;
    deltaTime_ = unscaledDeltaTime_ = 0;
    timeScale_ = 1.0f;
    fixedDeltaTime_ = 0.02f;
    frameCount_ = 0;
    targetFrameRate_ = -1;
    vSyncCount_ = 1;
    inFixed_ = false;
}

}  // namespace eng
