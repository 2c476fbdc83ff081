// Scales a screen-space canvas to the screen from a reference layout size (1080 x 1920 portrait).
//
// ScaleWithScreenSize blends the width and height ratios logarithmically: with w = log2(screen
// width / reference width) and h = log2(screen height / reference height), the scale factor is
// 2^(w + (h - w) * matchWidthOrHeight), so 0 matches the width, 1 the height.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    // The layout size the canvas is designed for, in canvas units.
    Vec2 referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 matches the width, 1 the height, values between blend (clamped to 0..1).
    float matchWidthOrHeight = 0.0f;
    // The scale used in ConstantPixelSize mode.
    float scaleFactor = 1.0f;

    // The canvas scale factor for a screen (or viewport) of `screenSize` pixels.
    float ScaleFactorFor(Vec2 screenSize) const;
    // The ScaleWithScreenSize factor; 1 when a size is not positive and finite.
    static float ComputeScaleFactor(Vec2 screenSize, Vec2 reference, float match,
                                    ScreenMatchMode mode = ScreenMatchMode::MatchWidthOrHeight);
};

}  // namespace eng
