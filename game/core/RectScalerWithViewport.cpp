/*
 * Turns the main camera's pixel viewport into one uniform scale and resizes the rectangle by the
 * inverse, so its scaled size still equals the viewport. Awake scales once; afterwards Update
 * compares the viewport with the size stored by UpdateRect and recomputes only on a difference.
 * Without a main camera both paths return before touching the rectangle or the stored size.
 */
#include "core/RectScalerWithViewport.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace game {

void RectScalerWithViewport::Awake() {
    if (!refRect) refRect = eng::RectTransform::Of(gameObject());
    UpdateRect();
}

void RectScalerWithViewport::Update() { UpdateRectWithCheck(); }

bool RectScalerWithViewport::ViewportSize(float& w, float& h) {
    eng::Camera* camera = eng::Camera::main();
    if (!camera) {
        if (!reportedNoCamera_) eng::LogError("RectScalerWithViewport: no main camera for \"{}\"", name());
        reportedNoCamera_ = true;
        return false;
    }
    reportedNoCamera_ = false;
    w = camera->rect.width * static_cast<float>(eng::Input::screenWidth());
    h = camera->rect.height * static_cast<float>(eng::Input::screenHeight());
    return true;
}

void RectScalerWithViewport::UpdateRectWithCheck() {
    if (!refRect) return;
    float w = 0, h = 0;
    if (!ViewportSize(w, h)) return;
    if (w != m_width || h != m_height) UpdateRect();
}

void RectScalerWithViewport::UpdateRect() {
    eng::RectTransform* rt = refRect.Get();
    if (!rt) return;
    float w = 0, h = 0;
    if (!ViewportSize(w, h)) return;
    // Stored before the empty-size check, so an empty viewport is not retried each frame.
    m_width = w;
    m_height = h;
    // An empty viewport (a minimised window) or reference has no scale: leave the rectangle until
    // the size check sees a real viewport again.
    if (!(w > 0 && h > 0 && referenceResolution.x > 0 && referenceResolution.y > 0)) return;
    float a = static_cast<float>(std::log(static_cast<double>(w / referenceResolution.x)) / std::log(static_cast<double>(kLogBase)));
    float b = static_cast<float>(std::log(static_cast<double>(h / referenceResolution.y)) / std::log(static_cast<double>(kLogBase)));
    float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms averages ratios, not differences: ratios 2 and 1 give a=1, b=0, and a
    // match of 0.5 scales by about 1.41.
    float l = a + (b - a) * t;
    float s = std::pow(kLogBase, l);
    rt->SetLocalScale(eng::Vec3{s, s, s});
    // At scale 2 a 2160 pixel width becomes 1080 units.
    rt->SetSizeDelta(eng::Vec2{w * (1.0f / s), h * (1.0f / s)});
}

}  // namespace game
