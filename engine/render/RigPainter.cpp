#include "engine/render/RigPainter.h"

#include <cmath>

namespace eng {

RigPainter::RigPainter(std::vector<DrawVertex>& out, float pixel, Color outline)
    : out_(out), pixel_(pixel), outline_(outline) {}

void RigPainter::Push(Vec2 pivot, float angleDeg, Vec2 offset) {
    float a = angleDeg * kDeg2Rad;
    stack_.push_back({pivot, std::cos(a), std::sin(a), offset});
}

void RigPainter::Pop() {
    if (!stack_.empty()) stack_.pop_back();
}

Vec2 RigPainter::Map(Vec2 p) const {
    // Innermost frame first: a hand turns about the elbow, then the arm about the shoulder.
    for (size_t i = stack_.size(); i-- > 0;) {
        const Frame& f = stack_[i];
        Vec2 d = p - f.pivot;
        p = f.pivot + Vec2{d.x * f.c - d.y * f.s, d.x * f.s + d.y * f.c} + f.offset;
    }
    return p * pixel_;
}

Color RigPainter::Final(Color c) const {
    Color o = flashAmount_ > 0 ? Color::Lerp(c, flash_.WithAlpha(c.a), flashAmount_) : c;
    o.a *= alpha_;
    return o;
}

Color RigPainter::Shade(Color c, float k) { return {c.r * (1 - k), c.g * (1 - k), c.b * (1 - k) * 0.9f + 0.1f * k * c.b, c.a}; }
Color RigPainter::Light(Color c, float k) { return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a}; }

void RigPainter::Emit(const std::vector<Vec2>& rim, Vec2 centre, Color c) {
    if (rim.size() < 3) return;
    Color fc = Final(c);
    Vec2 mc = Map(centre);
    Vec2 prev = Map(rim.back());
    for (const Vec2& r : rim) {
        Vec2 cur = Map(r);
        out_.push_back({mc, {}, fc});
        out_.push_back({prev, {}, fc});
        out_.push_back({cur, {}, fc});
        prev = cur;
    }
}

void RigPainter::Flat(ShapeKind kind, float x, float y, float w, float h, Color fill) {
    Shape sh{kind};
    // Few sides: at a character's size a dozen reads as round and keeps the pixel-art edge.
    sh.segments = kind == ShapeKind::Ring ? 16 : 12;
    Vec2 c{x + w * 0.5f, y + h * 0.5f};
    if (kind == ShapeKind::Ring) {
        // Rings are thin bands: paint as an outer disc with a see-through middle is not possible
        // with flat triangles, so build the band itself.
        std::vector<DrawVertex> tmp;
        ShapeMesh::Append(tmp, sh, c, {w, h}, fill);
        Color fc = Final(fill);
        for (auto& v : tmp) out_.push_back({Map(v.pos), {}, fc});
        return;
    }
    Emit(ShapeMesh::Outline(sh, c, {w, h}), c, fill);
}

void RigPainter::Part(ShapeKind kind, float x, float y, float w, float h, Color fill, bool outlined) {
    if (outlined) Flat(kind, x - 1, y - 1, w + 2, h + 2, outline_.WithAlpha(fill.a * outline_.a));
    Flat(kind, x, y, w, h, fill);
}

void RigPainter::ShadedPart(ShapeKind kind, float x, float y, float w, float h, Color fill, bool outlined) {
    Part(kind, x, y, w, h, fill, outlined);
    if (kind == ShapeKind::Circle || kind == ShapeKind::Capsule) {
        // A lit disc up and to the front leaves a shadow crescent at the back and bottom.
        Flat(kind, x + w * 0.12f, y + h * 0.2f, w * 0.78f, h * 0.78f, Light(fill, 0.12f));
        Flat(ShapeKind::Circle, x + w * 0.55f, y + h * 0.62f, w * 0.18f, h * 0.18f, Light(fill, 0.55f));
        return;
    }
    float band = std::max(1.0f, std::round(h * 0.28f));
    if (kind == ShapeKind::RoundedRect || kind == ShapeKind::Rect) {
        Flat(ShapeKind::Rect, x + 1, y, w - 2, band, Shade(fill, 0.25f));
        Flat(ShapeKind::Rect, x + 1, y + h - 1, w - 2, 1, Light(fill, 0.35f));
    } else {
        Flat(kind, x + w * 0.2f, y + h * 0.35f, w * 0.6f, h * 0.5f, Light(fill, 0.18f));
    }
}

void RigPainter::Bar(Vec2 a, Vec2 b, float width, Color fill, bool outlined) {
    Vec2 d = (b - a).Normalized();
    Vec2 n{-d.y, d.x};
    auto quad = [&](float half, float ext, Color c) {
        Vec2 e = d * ext;
        std::vector<Vec2> rim{a - e + n * half, a - e - n * half, b + e - n * half, b + e + n * half};
        Emit(rim, (a + b) * 0.5f, c);
    };
    if (outlined) quad(width * 0.5f + 1, 1, outline_.WithAlpha(fill.a * outline_.a));
    quad(width * 0.5f, 0, fill);
}

void RigPainter::Poly(const std::vector<Vec2>& pts, Color fill, bool outlined) {
    if (pts.size() < 3) return;
    Vec2 c;
    for (auto& p : pts) c += p;
    c = c / static_cast<float>(pts.size());
    if (outlined) {
        std::vector<Vec2> grown;
        for (auto& p : pts) {
            Vec2 d = (p - c).Normalized();
            grown.push_back(p + d * 1.2f);
        }
        Emit(grown, c, outline_.WithAlpha(fill.a * outline_.a));
    }
    Emit(pts, c, fill);
}

}  // namespace eng
