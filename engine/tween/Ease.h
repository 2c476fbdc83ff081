// Easing curves: how a tween's progress (0 to 1 in time) maps to its value's progress.
#pragma once

namespace eng {

// Named easing curves. OutQuad is the default of every tween.
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The curve's value at time fraction t; exactly 0 at t <= 0 and exactly 1 at t >= 1
// (back and elastic curves overshoot in between).
float Evaluate(Ease ease, float t);

// The curve's name as written in code ("OutQuad"), for logs and data files.
const char* EaseName(Ease ease);

}  // namespace eng
