/*
 * Picks a canvas's scale: a fixed factor in constant-pixel mode, otherwise one worked out from the
 * screen and reference sizes, with 1 standing in for unusable inputs.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
bool Positive(Vec2 v) { return v.x > 0 && v.y > 0 && std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

float CanvasScaler::ComputeScaleFactor(Vec2 screen, Vec2 reference, float match, ScreenMatchMode mode) {
    if (!Positive(screen) || !Positive(reference)) return 1.0f;
    float rx = screen.x / reference.x;
    float ry = screen.y / reference.y;
    switch (mode) {
        case ScreenMatchMode::Expand: return std::min(rx, ry);
        case ScreenMatchMode::Shrink: return std::max(rx, ry);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blending logarithms weighs doubling and halving equally: ratios 2 and 0.5 at match 0.5 give
    // 2^0 = 1, where a plain average gives 1.25.
    float t = std::isnan(match) ? 0.0f : Mathf::Clamp01(match);
    float lw = std::log2(rx);
    float lh = std::log2(ry);
    return std::exp2(lw + (lh - lw) * t);
}

float CanvasScaler::ScaleFactorFor(Vec2 screenSize) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 && std::isfinite(scaleFactor) ? scaleFactor : 1.0f;
    return ComputeScaleFactor(screenSize, referenceResolution, matchWidthOrHeight, screenMatchMode);
}

}  // namespace eng
