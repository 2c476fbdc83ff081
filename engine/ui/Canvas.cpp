#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasBatch.h"
#include "engine/ui/CanvasGroup.h"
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

Canvas::Canvas() { UISystem::CanvasesChanged(); }
Canvas::~Canvas() { UISystem::CanvasesChanged(); }

Canvas* Canvas::Above() const {
    AboveCache& c = above_;
    if (c.version == UISystem::canvasVersion()) {
        bool same = true;
        const Transform* t = transform()->parent();
        for (int i = 0; i < c.length && same; ++i, t = t ? t->parent() : nullptr) same = t == c.path[i];
        // Without a canvas above, the chain must still end where it did.
        if (same && !c.above) same = t == nullptr;
        for (int i = 0; i < c.offCount && same; ++i) same = !c.off[i]->IsDestroyed() && !c.off[i]->enabled();
        if (same && c.above) same = !c.above->IsDestroyed() && c.above->enabled();
        if (same) return c.above;
    }
    c.version = UISystem::canvasVersion();
    c.length = 0;
    c.offCount = 0;
    c.above = nullptr;
    c.groupCount = 0;
    c.groupsKnown = true;
    for (const Transform* p = transform()->parent(); p; p = p->parent()) {
        if (c.length == AboveCache::kMaxPath) {
            // Deeper than remembered: searched afresh every time.
            c.version = 0;
            return CanvasAbove(transform());
        }
        c.path[c.length++] = p;
        for (const auto& comp : p->gameObject()->components()) {
            if (CanvasGroup* g = UIRoles::AsCanvasGroup(comp.get()); g && !g->IsDestroyed()) {
                if (c.groupCount == AboveCache::kMaxGroups) {
                    c.groupsKnown = false;
                } else {
                    c.groupLevels[c.groupCount] = c.length - 1;
                    c.groups[c.groupCount++] = g;
                }
            }
            Canvas* cv = UIRoles::AsCanvas(comp.get());
            if (!cv || cv->IsDestroyed()) continue;
            if (cv->enabled()) {
                c.above = cv;
                return cv;
            }
            if (c.offCount == AboveCache::kMaxPath) {
                c.version = 0;
                return CanvasAbove(transform());
            }
            c.off[c.offCount++] = cv;
        }
    }
    return nullptr;
}

CanvasBatch& Canvas::batch() {
    if (!batch_) batch_ = std::make_unique<CanvasBatch>();
    return *batch_;
}

void Canvas::ContentChanged() {
    if (batch_) batch_->MarkChanged();
}

void Canvas::SetWorldCamera(Camera* camera) { worldCamera = camera; }

Camera* Canvas::EffectiveCamera() const {
    if (Camera* c = worldCamera.Get()) return c;
    return Camera::main();
}

RectTransform* Canvas::rectTransform() const { return UIRoles::AsRectTransform(transform()); }

bool Canvas::isRootCanvas() const { return Above() == nullptr; }

bool Canvas::GroupsAbove(CanvasGroup* const*& groups, const int*& levels, int& count) const {
    if (Above() != nullptr || above_.version == 0 || !above_.groupsKnown) return false;
    // A group destroyed since is left out here; the next canvas change drops it for good.
    groups = above_.groups;
    levels = above_.groupLevels;
    count = above_.groupCount;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (Canvas* c = Above(); c; c = c->Above()) root = c;
    return const_cast<Canvas*>(root);
}

bool Canvas::drawsOnItsOwn() const { return overrideSorting || isRootCanvas(); }

int Canvas::renderOrder() const {
    if (drawsOnItsOwn()) return sortingOrder;
    Canvas* above = Above();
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
        // Every world-space canvas (a gauge on each enemy) asks for the same camera's projection
        // in a frame: it is worked out again only when the camera moved or changed its view.
        struct Projection {
            const Camera* camera = nullptr;
            uint64_t seq = 0;
            Vec3 position;
            Rect pixels;
            float size = 0;
            Mat4 matrix;
        };
        static Projection last;
        const Vec3 position = cam->transform()->position();
        const Rect pixels = cam->pixelRect();
        if (last.camera != cam || last.seq != cam->cameraSeq() || !(last.position == position) || !(last.pixels == pixels) ||
            last.size != cam->orthographicSize) {
            // The camera is orthographic, so three points fix its (affine) projection.
            Vec3 o = cam->WorldToScreenPoint({0, 0, 0});
            Vec3 ex = cam->WorldToScreenPoint({1, 0, 0}) - o;
            Vec3 ey = cam->WorldToScreenPoint({0, 1, 0}) - o;
            Mat4 m;
            m.m[0] = ex.x;
            m.m[1] = ex.y;
            m.m[4] = ey.x;
            m.m[5] = ey.y;
            m.m[12] = o.x;
            m.m[13] = o.y;
            m.m[14] = 0;
            last = {cam, cam->cameraSeq(), position, pixels, cam->orthographicSize, m};
        }
        out = last.matrix;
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
    // A canvas nested in another changes what the outer one draws.
    UISystem::ContentChanged(transform()->parent());
}

void Canvas::OnEnable() {
    // Layout waits for the first use (hit test, screen query, frame), so a builder can still
    // switch the render mode after adding the canvas.
    UISystem::Register(this);
    UISystem::ContentChanged(transform());
}

void Canvas::OnDisable() {
    UISystem::Unregister(this);
    UISystem::ContentChanged(transform());
}

void Canvas::OnDestroy() {
    UISystem::Unregister(this);
}

}  // namespace eng
