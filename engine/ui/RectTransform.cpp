/*
 * Places a rectangle against its parent's rectangle and finds where it lands on screen. Size and
 * anchored position are computed on demand from the anchors, pivot, size delta and local position,
 * walking up through parent rectangles. Because the local position is what is kept, layout changes
 * go through ChangeLayout, which rewrites it for this rectangle and its dependents so that their
 * anchored positions hold. Screen queries rest on GetScreenCorners, which needs an enabled canvas
 * on the object or above it.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRoles.h"

namespace eng {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

bool SpansAnAxis(const RectTransform* r) {
    return r->anchorMin().x != r->anchorMax().x || r->anchorMin().y != r->anchorMax().y;
}

}  // namespace

bool RectTransform::QuadContains(const Vec2 q[4], Vec2 p) {
    float area2 = 0;
    for (int i = 0; i < 4; ++i) area2 += q[i].x * q[(i + 1) % 4].y - q[(i + 1) % 4].x * q[i].y;
    // With all corners on one point every cross below is zero, which would count as inside, so a
    // quad without area is rejected first.
    if (std::fabs(area2) < 1e-6f) return false;
    bool anyPos = false, anyNeg = false;
    for (int i = 0; i < 4; ++i) {
        Vec2 a = q[i], b = q[(i + 1) % 4];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        // Inside means on one side of every edge, whichever way the quad winds; within the
        // tolerance, a point on an edge counts as inside.
        if (cross > 1e-4f) anyPos = true;
        if (cross < -1e-4f) anyNeg = true;
        if (anyPos && anyNeg) return false;
    }
    return true;
}

RectTransform* RectTransform::Create(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name);
    auto* rt = static_cast<RectTransform*>(go->transform());
    if (parent) {
        rt->SetParent(parent, false);
        // The pivot lands on the parent's origin, which need not be anchored position zero: in a
        // centred parent 100 wide, a left anchor gives anchored x 50.
        rt->SetLocalPosition({});
    }
    return rt;
}

RectTransform* RectTransform::Of(const GameObject* go) {
    return go ? UIRoles::AsRectTransform(go->transform()) : nullptr;
}

Rect RectTransform::parentRect() const {
    if (auto* p = UIRoles::AsRectTransform(parent())) return p->rect();
    // Without a rectangular parent the anchors have nothing to stretch against, and size() comes
    // down to sizeDelta_.
    return {};
}

Vec2 RectTransform::anchorReference(const Rect& pr) const {
    // The anchored position is measured from a point between the anchors, chosen by the pivot: a
    // parent from -100 to 100, anchors 0 and 1 and pivot 0.25 give -50.
    Vec2 blend = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
    return Vec2{pr.x, pr.y} + Mul(Vec2{pr.width, pr.height}, blend);
}

Vec2 RectTransform::size() const {
    Rect pr = parentRect();
    // A parent 200 wide, anchors 0.25 and 0.75 and a delta of 10 give 110.
    return Mul(Vec2{pr.width, pr.height}, anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::anchoredPosition() const { return localPosition().xy() - anchorReference(parentRect()); }

void RectTransform::ApplyAnchoredPosition(Vec2 p) {
    Vec2 local = anchorReference(parentRect()) + p;
    Vec3 lp = localPosition();
    SetLocalPosition({local.x, local.y, lp.z});
}

void RectTransform::SetAnchoredPosition(Vec2 p) { ApplyAnchoredPosition(p); }

void RectTransform::CollectLayoutDependents(std::vector<std::pair<RectTransform*, Vec2>>& out) const {
    for (Transform* c : children()) {
        auto* r = UIRoles::AsRectTransform(c);
        if (!r) continue;  // a plain child sits relative to our pivot, which does not move in our space
        out.emplace_back(r, r->anchoredPosition());
        // A child anchored at a point keeps its size, so nothing inside it moves.
        if (SpansAnAxis(r)) r->CollectLayoutDependents(out);
    }
}

template <class F>
void RectTransform::ChangeLayout(F&& apply) {
    // Positions must be read before apply(), as anchoredPosition() depends on the parent's
    // rectangle. If a centred parent grows from 100 to 200, a child kept 10 inside its right
    // anchor moves from local x 40 to 90.
    std::vector<std::pair<RectTransform*, Vec2>> keep;
    keep.emplace_back(this, anchoredPosition());
    CollectLayoutDependents(keep);
    apply();
    // Parents come before their children in `keep`, so each restore sees its parent's new rect.
    for (auto& [r, ap] : keep) r->ApplyAnchoredPosition(ap);
}

void RectTransform::SetAnchorMin(Vec2 a) {
    if (a == anchorMin_) return;
    ChangeLayout([&] { anchorMin_ = a; });
}

void RectTransform::SetAnchorMax(Vec2 a) {
    if (a == anchorMax_) return;
    ChangeLayout([&] { anchorMax_ = a; });
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    ChangeLayout([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(Vec2 p) {
    if (p == pivot_) return;
    ChangeLayout([&] { pivot_ = p; });
}

void RectTransform::SetSizeDelta(Vec2 s) {
    if (s == sizeDelta_) return;
    ChangeLayout([&] { sizeDelta_ = s; });
}

// Where the lower-left corner sits from the lower anchor point: the anchor span cancels out,
// leaving position and delta.
Vec2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }

Vec2 RectTransform::offsetMax() const { return anchoredPosition() + Mul(sizeDelta_, Vec2{1, 1} - pivot_); }

void RectTransform::SetOffsetMin(Vec2 v) {
    // Moves the lower-left corner and holds the opposite one: with pivot 0.5 and d = 10 the delta
    // drops by 10 and the pivot moves by 5, so offsetMax() is unchanged.
    Vec2 d = v - offsetMin();
    Vec2 ap = anchoredPosition() + Mul(d, Vec2{1, 1} - pivot_);
    SetSizeDelta(sizeDelta_ - d);
    SetAnchoredPosition(ap);
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 d = v - offsetMax();
    Vec2 ap = anchoredPosition() + Mul(d, pivot_);
    SetSizeDelta(sizeDelta_ + d);
    SetAnchoredPosition(ap);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float s) {
    // Solves size() for the delta: 150 wide in a 200 parent with anchors 0 and 0.5 needs 150 - 100
    // = 50.
    Rect pr = parentRect();
    Vec2 sd = sizeDelta_;
    if (axis == Axis::Horizontal)
        sd.x = s - pr.width * (anchorMax_.x - anchorMin_.x);
    else
        sd.y = s - pr.height * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(sd);
}

void RectTransform::GetLocalCorners(Vec3 out[4]) const {
    Rect r = rect();
    out[0] = {r.x, r.y, 0};
    out[1] = {r.x + r.width, r.y, 0};
    out[2] = {r.x + r.width, r.y + r.height, 0};
    out[3] = {r.x, r.y + r.height, 0};
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    GetLocalCorners(out);
    Mat4 m = localToWorldMatrix();
    for (int i = 0; i < 4; ++i) out[i] = m.MultiplyPoint(out[i]);
}

bool RectTransform::GetScreenCorners(Vec2 out[4]) const {
    for (int i = 0; i < 4; ++i) out[i] = {};
    Canvas* c = canvas();
    Canvas* root = c ? c->rootCanvas() : nullptr;
    if (!root) return false;
    // Runs before the matrix and the world corners are read, so that both are taken after the
    // layout update.
    root->UpdateScreenLayout();
    Mat4 toScreen;
    if (!root->WorldToScreenMatrix(toScreen)) return false;
    Vec3 w[4];
    GetWorldCorners(w);
    for (int i = 0; i < 4; ++i) out[i] = toScreen.MultiplyPoint(w[i]).xy();
    return true;
}

Vec2 RectTransform::ScreenCenter() const {
    Vec2 q[4];
    if (!GetScreenCorners(q)) return {};
    return (q[0] + q[1] + q[2] + q[3]) * 0.25f;
}

Rect RectTransform::ScreenRect() const {
    Vec2 q[4];
    if (!GetScreenCorners(q)) return {};
    // The bounds of a tilted rectangle are larger than the rectangle; ContainsScreenPoint tests
    // the quad itself.
    float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, q[i].x);
        x1 = std::max(x1, q[i].x);
        y0 = std::min(y0, q[i].y);
        y1 = std::max(y1, q[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsScreenPoint(Vec2 p) const {
    Vec2 q[4];
    if (!GetScreenCorners(q)) return false;
    return QuadContains(q, p);
}

Canvas* RectTransform::canvas() const {
    for (const Transform* t = this; t; t = t->parent()) {
        if (GameObject* go = t->gameObject())
            for (const auto& comp : go->components())
                if (Canvas* c = UIRoles::AsCanvas(comp.get()); c && !c->IsDestroyed() && c->enabled()) return c;
    }
    return nullptr;
}

}  // namespace eng
