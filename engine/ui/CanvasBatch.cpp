#include "engine/ui/CanvasBatch.h"

#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace eng {

void CanvasBatch::TakeTrs(const Transform* t, float out[10]) {
    const Vec3 p = t->localPosition(), s = t->localScale();
    const Quat q = t->localRotation();
    const float v[10] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z};
    std::memcpy(out, v, sizeof v);
}

uint32_t CanvasBatch::PartFlags(const Component* c, bool group, float& alpha) {
    if (group) {
        auto* g = static_cast<const CanvasGroup*>(c);
        alpha = g->alpha;
        return static_cast<uint32_t>(g->blocksRaycasts) | static_cast<uint32_t>(g->ignoreParentGroups) << 1;
    }
    alpha = 0;
    return static_cast<const Canvas*>(c)->overrideSorting ? 1u : 0u;
}

void CanvasBatch::Begin(const Mat4& m, float alpha) {
    built_ = true;
    changed_ = false;
    flat_ = true;
    alpha_ = alpha;
    linear_[0] = m.m[0], linear_[1] = m.m[1], linear_[2] = m.m[4], linear_[3] = m.m[5];
    objects_.clear();
    parts_.clear();
    looks_.clear();
    mesh_.Clear();
    hasBounds_ = false;
    drawn_ = 0;
}

void CanvasBatch::AddObject(const Transform* t, const Transform* parent, uint32_t index) {
    Object& o = objects_.emplace_back();
    o.t = t;
    o.token = t->Token();
    o.parent = parent;
    o.index = index;
    o.children = static_cast<uint32_t>(t->children().size());
    const GameObject* go = t->gameObject();
    o.components = go ? static_cast<uint32_t>(go->components().size()) : 0;
    o.active = go && go->activeSelf();
    TakeTrs(t, o.trs);
}

void CanvasBatch::AddCanvas(const Canvas* c) {
    Part& p = parts_.emplace_back();
    p.c = c;
    p.token = c->Token();
    p.enabled = c->enabled();
    p.flags = PartFlags(c, false, p.alpha);
}

void CanvasBatch::AddGroup(const CanvasGroup* g) {
    Part& p = parts_.emplace_back();
    p.c = g;
    p.token = g->Token();
    p.group = true;
    p.enabled = g->enabled();
    p.flags = PartFlags(g, true, p.alpha);
}

void CanvasBatch::AddGraphic(Graphic* g, const Mat4& toCanvas) {
    Look& l = looks_.emplace_back();
    l.g = g;
    l.token = g->Token();
    l.enabled = g->enabled();
    l.toCanvas[0] = toCanvas.m[0], l.toCanvas[1] = toCanvas.m[1], l.toCanvas[2] = toCanvas.m[4], l.toCanvas[3] = toCanvas.m[5];
}

float CanvasBatch::PixelScale(float ax, float ay, float bx, float by) {
    float sx = std::sqrt(ax * ax + ay * ay);
    float sy = std::sqrt(bx * bx + by * by);
    return std::sqrt(sx * sy);
}

float CanvasBatch::PixelScaleOf(const Look& l, const float m[4]) {
    // The x-y part of (canvas to screen) x (graphic to canvas), columns (a, b).
    const float* g = l.toCanvas;
    return PixelScale(m[0] * g[0] + m[2] * g[1], m[1] * g[0] + m[3] * g[1], m[0] * g[2] + m[2] * g[3],
                      m[1] * g[2] + m[3] * g[3]);
}

void CanvasBatch::Finish() {
    for (Look& l : looks_) {
        l.key = MeshMemo::Key();
        l.text.clear();
        if (!l.enabled) continue;
        l.g->AddLook(l.key, l.text);
        l.layoutScale = l.g->LayoutScaleFor(PixelScaleOf(l, linear_));
    }
    hasBounds_ = mesh_.Bounds(bounds_);
}

bool CanvasBatch::UpToDate(const Mat4& m, float alpha) const {
    if (!built_ || changed_ || !flat_ || alpha != alpha_) return false;
    // In walking order, so a parent is known alive before its children are looked at.
    for (const Object& o : objects_) {
        // Still among its (live) parent's children, so alive; the same object and not a new one
        // made where a freed one was, since the token kept here outlives the old object.
        if (o.parent) {
            const auto& siblings = o.parent->children();
            if (o.index >= siblings.size() || siblings[o.index] != o.t) return false;
        }
        if (o.t->Token().get() != o.token.get()) return false;
        if (o.t->children().size() != o.children) return false;
        const GameObject* go = o.t->gameObject();
        if (!go || go->IsDestroyed() || go->activeSelf() != o.active || go->components().size() != o.components) return false;
        // The canvas's own place is in the matrix it is drawn through, not in the mesh.
        if (!o.parent) continue;
        float trs[10];
        TakeTrs(o.t, trs);
        if (std::memcmp(trs, o.trs, sizeof trs) != 0) return false;
    }
    for (const Part& p : parts_) {
        if (!p.token->target || p.c->enabled() != p.enabled) return false;
        float a = 0;
        if (PartFlags(p.c, p.group, a) != p.flags || a != p.alpha) return false;
    }
    static MeshMemo::Key key;
    static std::string text;
    for (const Look& l : looks_) {
        if (!l.token->target || l.g->enabled() != l.enabled) return false;
        if (!l.enabled) continue;
        key = MeshMemo::Key();
        text.clear();
        l.g->AddLook(key, text);
        if (!(key == l.key) || text != l.text) return false;
        // A text laid out for its size on the screen: the canvas's matrix may not take it to
        // another raster size (images care only about their units, which the matrix places).
        if (l.layoutScale != 0) {
            const float m2[4] = {m.m[0], m.m[1], m.m[4], m.m[5]};
            if (l.g->LayoutScaleFor(PixelScaleOf(l, m2)) != l.layoutScale) return false;
        }
    }
    return true;
}

bool CanvasBatch::Shows(const Mat4& m, Rect screen) const {
    if (!hasBounds_) return false;
    const Rect& b = bounds_;
    const Vec2 corners[4] = {{b.x, b.y}, {b.x + b.width, b.y}, {b.x, b.y + b.height}, {b.x + b.width, b.y + b.height}};
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (int i = 0; i < 4; ++i) {
        const Vec2 c = corners[i];
        const float x = m.m[0] * c.x + m.m[4] * c.y + m.m[12], y = m.m[1] * c.x + m.m[5] * c.y + m.m[13];
        if (i == 0 || x < x0) x0 = x;
        if (i == 0 || x > x1) x1 = x;
        if (i == 0 || y < y0) y0 = y;
        if (i == 0 || y > y1) y1 = y;
    }
    return x1 >= screen.x && x0 <= screen.x + screen.width && y1 >= screen.y && y0 <= screen.y + screen.height;
}

}  // namespace eng
