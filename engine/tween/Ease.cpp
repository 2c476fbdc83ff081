/*
 * Turns a tween's time fraction into its eased value through pure functions that keep no state.
 * Evaluate settles both ends and NaN itself and passes only fractions strictly between 0 and 1 to
 * Curve, which picks the formula; the bounce curves are all built from OutBounce. EaseName is a
 * separate switch over the same enum, so a new enumerator needs a case in both.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace eng {
namespace {

// Four parabolas of equal steepness, each shifted so its lowest point lies mid-bounce. Since n1 is
// d1 squared, the first reaches 1 at t = 1/d1, and the added offsets make the later ones meet at 1
// as well; changing one constant alone opens jumps at the joins.
float OutBounce(float t) {
    constexpr float n1 = 7.5625f;
    constexpr float d1 = 2.75f;
    if (t < 1.0f / d1) return n1 * t * t;
    if (t < 2.0f / d1) {
        // For t = 0.5 the shifted t is about -0.0455, giving 0.0156 + 0.75 = 0.7656.
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

float Curve(Ease e, float t) {
    constexpr float kBack = 1.70158f;
    // kBack makes InBack dip to about -0.1 near t = 0.42. The in-out form squeezes that dip into
    // half the range at half the height, so the larger factor is needed to keep it at about 0.1.
    constexpr float kBackInOut = kBack * 1.525f;
    // Sets the length of one swing: 0.3 of the time range here, 0.225 for the in-out curve below.
    constexpr float kElastic = 2.0f * kPi / 3.0f;
    constexpr float kElasticInOut = 2.0f * kPi / 4.5f;
    switch (e) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        // The in-out power curves scale by 2^(n-1) so that both halves meet at 0.5; for the cubic,
        // 4 * 0.5^3 = 0.5.
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: { float u = 1.0f - t; return 1.0f - u * u * u; }
        case Ease::InOutCubic: { float u = 1.0f - t; return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u; }
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: { float u = 1.0f - t; return 1.0f - u * u * u * u; }
        case Ease::InOutQuart: { float u = 1.0f - t; return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - 8.0f * u * u * u * u; }
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: { float u = 1.0f - t; return 1.0f - u * u * u * u * u; }
        case Ease::InOutQuint: { float u = 1.0f - t; return t < 0.5f ? 16.0f * t * t * t * t * t : 1.0f - 16.0f * u * u * u * u * u; }
        case Ease::InSine: return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine: return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine: return 0.5f * (1.0f - std::cos(kPi * t));
        // Near t = 0 this is still about 0.001, a step that Evaluate's pinned start hides.
        case Ease::InExpo: return std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo: return 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::exp2(20.0f * t - 10.0f) : 1.0f - 0.5f * std::exp2(-20.0f * t + 10.0f);
        // The max keeps rounding from handing sqrt a negative number, which would give NaN.
        case Ease::InCirc: return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
        case Ease::OutCirc: { float u = t - 1.0f; return std::sqrt(std::max(0.0f, 1.0f - u * u)); }
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(std::max(0.0f, 1.0f - 4.0f * t * t)));
            float u = -2.0f * t + 2.0f;
            return 0.5f * (std::sqrt(std::max(0.0f, 1.0f - u * u)) + 1.0f);
        }
        case Ease::InBack: return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Ease::OutBack: { float u = t - 1.0f; return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u; }
        case Ease::InOutBack: {
            if (t < 0.5f) { float u = 2.0f * t; return 0.5f * u * u * ((kBackInOut + 1.0f) * u - kBackInOut); }
            float u = 2.0f * t - 2.0f;
            return 0.5f * (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f);
        }
        case Ease::InElastic: return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElastic);
        case Ease::OutElastic: return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * kElastic) + 1.0f;
        case Ease::InOutElastic: {
            // At t = 0.5 the sine is -1, so both branches give 0.5 and join without a jump.
            float s = std::sin((20.0f * t - 11.125f) * kElasticInOut);
            if (t < 0.5f) return -0.5f * std::exp2(20.0f * t - 10.0f) * s;
            return 0.5f * std::exp2(-20.0f * t + 10.0f) * s + 1.0f;
        }
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        // The first half is a mirrored bounce at half size: t = 0.25 gives 0.5 * (1 -
        // OutBounce(0.5)), about 0.117.
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t)) : 0.5f * (1.0f + OutBounce(2.0f * t - 1.0f));
    }
    // Reached only by a value outside the enum, which then plays as linear.
    return t;
}

}  // namespace

// The negated test also sends NaN to 0. Results between the ends are not clamped, so the values
// handed on can lie below 0 or above 1.
float Evaluate(Ease ease, float t) {
    // The ends are pinned so a finished tween lands exactly on its end value, whatever the
    // curve's rounding (the exponential curves only approach 0 and 1).
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return Curve(ease, t);
}

// Returns string literals, so the pointer stays valid for the whole run and is never null; a value
// outside the enum gives "Unknown".
const char* EaseName(Ease ease) {
    switch (ease) {
        case Ease::Linear: return "Linear";
        case Ease::InQuad: return "InQuad";
        case Ease::OutQuad: return "OutQuad";
        case Ease::InOutQuad: return "InOutQuad";
        case Ease::InCubic: return "InCubic";
        case Ease::OutCubic: return "OutCubic";
        case Ease::InOutCubic: return "InOutCubic";
        case Ease::InQuart: return "InQuart";
        case Ease::OutQuart: return "OutQuart";
        case Ease::InOutQuart: return "InOutQuart";
        case Ease::InQuint: return "InQuint";
        case Ease::OutQuint: return "OutQuint";
        case Ease::InOutQuint: return "InOutQuint";
        case Ease::InSine: return "InSine";
        case Ease::OutSine: return "OutSine";
        case Ease::InOutSine: return "InOutSine";
        case Ease::InExpo: return "InExpo";
        case Ease::OutExpo: return "OutExpo";
        case Ease::InOutExpo: return "InOutExpo";
        case Ease::InCirc: return "InCirc";
        case Ease::OutCirc: return "OutCirc";
        case Ease::InOutCirc: return "InOutCirc";
        case Ease::InBack: return "InBack";
        case Ease::OutBack: return "OutBack";
        case Ease::InOutBack: return "InOutBack";
        case Ease::InElastic: return "InElastic";
        case Ease::OutElastic: return "OutElastic";
        case Ease::InOutElastic: return "InOutElastic";
        case Ease::InBounce: return "InBounce";
        case Ease::OutBounce: return "OutBounce";
        case Ease::InOutBounce: return "InOutBounce";
    }
    return "Unknown";
}

}  // namespace eng
