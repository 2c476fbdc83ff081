#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRoles.h"
#include "engine/ui/UISystem.h"

namespace eng {
namespace {

uint64_t& CanvasCounter() {
    static uint64_t n = 0;
    return n;
}

// The nearest enabled canvas strictly above `t`.
Canvas* CanvasAbove(const Transform* t) {
    for (const Transform* p = t ? t->parent() : nullptr; p; p = p->parent())
        for (const auto& comp : p->gameObject()->components())
            if (Canvas* c = UIRoles::AsCanvas(comp.get()); c && !c->IsDestroyed() && c->enabled()) return c;
    return nullptr;
}

}  // namespace

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

void Canvas::SetWorldCamera(Camera* camera) { worldCamera = camera; }

Camera* Canvas::EffectiveCamera() const {
    if (Camera* c = worldCamera.Get()) return c;
    return Camera::main();
}

RectTransform* Canvas::rectTransform() const { return UIRoles::AsRectTransform(transform()); }

bool Canvas::isRootCanvas() const { return CanvasAbove(transform()) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (Canvas* c = CanvasAbove(transform()); c; c = CanvasAbove(c->transform())) root = c;
    return const_cast<Canvas*>(root);
}

bool Canvas::drawsOnItsOwn() const { return overrideSorting || isRootCanvas(); }

int Canvas::renderOrder() const {
    if (drawsOnItsOwn()) return sortingOrder;
    Canvas* above = CanvasAbove(transform());
    return above ? above->renderOrder() : sortingOrder;
}

Rect Canvas::pixelRect() const {
    Rect screen{0, 0, static_cast<float>(Input::screenWidth()), static_cast<float>(Input::screenHeight())};
    if (renderMode == RenderMode::ScreenSpaceCamera)
        if (Camera* cam = EffectiveCamera()) return cam->pixelRect();
    return screen;
}

void Canvas::UpdateScreenLayout() {
    if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (!rt) {
        if (!warnedNoRect_) LogWarning("Canvas on '{}' has no RectTransform; its UI cannot be laid out", name());
        warnedNoRect_ = true;
        return;
    }
    Rect px = pixelRect();
    // A minimised window has no size to fit; keep the last layout.
    if (!(px.width > 0) || !(px.height > 0)) return;
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        scaleFactor = scaler->ScaleFactorFor({px.width, px.height});
    float s = (scaleFactor > 0 && std::isfinite(scaleFactor)) ? scaleFactor : 1.0f;
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({px.width / s, px.height / s});
    Vec3 scale{s, s, 1};
    if (rt->localScale() != scale) rt->SetLocalScale(scale);
    // As a root object the canvas's world units are then exactly screen pixels.
    if (!rt->parent()) {
        Vec3 centre{px.x + px.width * 0.5f, px.y + px.height * 0.5f, rt->localPosition().z};
        if (rt->localPosition() != centre) rt->SetLocalPosition(centre);
    }
}

bool Canvas::WorldToScreenMatrix(Mat4& out) const {
    Canvas* root = rootCanvas();
    if (root != this) return root->WorldToScreenMatrix(out);
    if (renderMode == RenderMode::WorldSpace) {
        Camera* cam = EffectiveCamera();
        if (!cam) return false;
        // The camera is orthographic, so three points fix its (affine) projection.
        Vec3 o = cam->WorldToScreenPoint({0, 0, 0});
        Vec3 ex = cam->WorldToScreenPoint({1, 0, 0}) - o;
        Vec3 ey = cam->WorldToScreenPoint({0, 1, 0}) - o;
        out = Mat4{};
        out.m[0] = ex.x;
        out.m[1] = ex.y;
        out.m[4] = ey.x;
        out.m[5] = ey.y;
        out.m[12] = o.x;
        out.m[13] = o.y;
        out.m[14] = 0;
        return true;
    }
    RectTransform* rt = rectTransform();
    if (!rt) return false;
    Rect px = pixelRect();
    float s = (scaleFactor > 0 && std::isfinite(scaleFactor)) ? scaleFactor : 1.0f;
    // Screen placement ignores where the canvas object sits in the world: its centre is the
    // covered area's centre and one canvas unit is `s` pixels.
    Mat4 screenFromCanvas = Mat4::TRS({px.x + px.width * 0.5f, px.y + px.height * 0.5f, 0}, Quat::Identity(), {s, s, 1});
    out = screenFromCanvas * rt->localToWorldMatrix().InverseAffine();
    return true;
}

void Canvas::Awake() {
    seq_ = ++CanvasCounter();
    UISystem::Ensure();
}

void Canvas::OnEnable() {
    // Layout waits for the first use (hit test, screen query, frame), so a builder can still
    // switch the render mode after adding the canvas.
    UISystem::Register(this);
}

void Canvas::OnDisable() { UISystem::Unregister(this); }

void Canvas::OnDestroy() { UISystem::Unregister(this); }

}  // namespace eng
