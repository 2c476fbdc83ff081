// Scales an interface rectangle so it covers the main camera's viewport, matching the reference
// resolution by width, by height or by a blend of both.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace game {

class RectScalerWithViewport : public eng::Component {
public:
    // The rectangle to scale (scene value); when empty, this object's own.
    eng::Ref<eng::RectTransform> refRect;
    // Reference size in interface units (scene value).
    eng::Vec2 referenceResolution{1080.0f, 1920.0f};
    // 0 matches the width, 1 the height, values between blend the two (scene value).
    float matchWidthOrHeight = 0.0f;

    // Takes this object's rectangle when none is set, then scales it.
    void Awake() override;
    // Scales again whenever the viewport's pixel size has changed.
    void Update() override;

    // Scales the rectangle to the main camera's viewport now.
    void UpdateRect();
    // Scales the rectangle only if the viewport's pixel size differs from the last scaling.
    void UpdateRectWithCheck();

    // Viewport size in pixels at the last scaling (-1 before the first).
    float width() const { return m_width; }
    float height() const { return m_height; }

private:
    static constexpr float kLogBase = 2.0f;

    // The main camera's viewport in pixels; false (logged once) when there is no main camera.
    bool ViewportSize(float& w, float& h);

    float m_width = -1.0f;
    float m_height = -1.0f;
    bool reportedNoCamera_ = false;
};

}  // namespace game
