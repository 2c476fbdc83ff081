#include "engine/render/Shape.h"

#include <cmath>
#include <utility>

namespace eng {
namespace {
constexpr int kDefaultSegments = 32;

// The unit points of an arc (cos, sin pairs), stepped by rotating the previous point: one
// sin/cos per arc instead of one per point. Shapes use a handful of arcs over and over (rigs
// draw thousands of small ones a frame), so each sequence is worked out once and kept.
const std::vector<Vec2>& UnitArc(float fromDeg, float toDeg, int segs) {
    struct Entry {
        float from, to;
        int segs;
        std::vector<Vec2> pts;
    };
    static std::vector<Entry> known;
    for (const Entry& e : known)
        if (e.from == fromDeg && e.to == toDeg && e.segs == segs) return e.pts;
    Entry e{fromDeg, toDeg, segs, {}};
    float a0 = fromDeg * kDeg2Rad, step = (toDeg - fromDeg) * kDeg2Rad / static_cast<float>(segs);
    float cx = std::cos(a0), sy = std::sin(a0), cs = std::cos(step), sn = std::sin(step);
    e.pts.reserve(static_cast<size_t>(segs) + 1);
    for (int i = 0; i <= segs; ++i) {
        e.pts.push_back({cx, sy});
        float nx = cx * cs - sy * sn;
        sy = cx * sn + sy * cs;
        cx = nx;
    }
    // Odd segment counts from game data could grow this without bound; past a few dozen
    // sequences the newest simply replaces the oldest.
    if (known.size() >= 64) known.erase(known.begin());
    known.push_back(std::move(e));
    return known.back().pts;
}

void Arc(std::vector<Vec2>& out, Vec2 c, float rx, float ry, float fromDeg, float toDeg, int segs) {
    const std::vector<Vec2>& unit = UnitArc(fromDeg, toDeg, segs);
    size_t at = out.size();
    out.resize(at + unit.size());
    Vec2* d = out.data() + at;
    for (const Vec2& u : unit) *d++ = {c.x + rx * u.x, c.y + ry * u.y};
}
}  // namespace

std::vector<Vec2> ShapeMesh::Outline(const Shape& shape, Vec2 c, Vec2 size) {
    std::vector<Vec2> p;
    OutlineInto(p, shape, c, size);
    return p;
}

void ShapeMesh::OutlineInto(std::vector<Vec2>& p, const Shape& shape, Vec2 c, Vec2 size) {
    p.clear();
    float hw = size.x * 0.5f, hh = size.y * 0.5f;
    int segs = shape.segments > 2 ? shape.segments : kDefaultSegments;
    switch (shape.kind) {
        case ShapeKind::None:
            break;
        case ShapeKind::Rect:
            p.insert(p.end(), {{c.x - hw, c.y - hh}, {c.x + hw, c.y - hh}, {c.x + hw, c.y + hh}, {c.x - hw, c.y + hh}});
            break;
        case ShapeKind::Circle:
        case ShapeKind::Ring:
            Arc(p, c, hw, hh, 90, 90 - 360.0f * static_cast<float>(segs - 1) / static_cast<float>(segs), segs - 1);
            break;
        case ShapeKind::Triangle:
            p.insert(p.end(), {{c.x - hw, c.y - hh}, {c.x + hw, c.y - hh}, {c.x, c.y + hh}});
            break;
        case ShapeKind::Diamond:
            p.insert(p.end(), {{c.x, c.y - hh}, {c.x + hw, c.y}, {c.x, c.y + hh}, {c.x - hw, c.y}});
            break;
        case ShapeKind::Star: {
            int n = shape.points < 2 ? 2 : shape.points;
            for (int i = 0; i < n * 2; ++i) {
                float r = (i % 2 == 0) ? 1.0f : shape.innerRatio;
                float a = (90.0f - 180.0f * static_cast<float>(i) / static_cast<float>(n)) * kDeg2Rad;
                p.push_back({c.x + hw * r * std::cos(a), c.y + hh * r * std::sin(a)});
            }
            break;
        }
        case ShapeKind::Capsule: {
            int q = std::max(2, segs / 2);
            if (hw >= hh) {
                float r = hh;
                Arc(p, {c.x + hw - r, c.y}, r, r, -90, 90, q);
                Arc(p, {c.x - hw + r, c.y}, r, r, 90, 270, q);
            } else {
                float r = hw;
                Arc(p, {c.x, c.y + hh - r}, r, r, 0, 180, q);
                Arc(p, {c.x, c.y - hh + r}, r, r, 180, 360, q);
            }
            break;
        }
        case ShapeKind::RoundedRect: {
            float r = std::min(hw, hh) * 2.0f * Mathf::Clamp(shape.roundness, 0.0f, 0.5f);
            if (r <= 1e-6f) {
                OutlineInto(p, Shape{ShapeKind::Rect}, c, size);
                return;
            }
            int q = std::max(2, segs / 4);
            Arc(p, {c.x + hw - r, c.y - hh + r}, r, r, -90, 0, q);
            Arc(p, {c.x + hw - r, c.y + hh - r}, r, r, 0, 90, q);
            Arc(p, {c.x - hw + r, c.y + hh - r}, r, r, 90, 180, q);
            Arc(p, {c.x - hw + r, c.y - hh + r}, r, r, 180, 270, q);
            break;
        }
    }
}

void ShapeMesh::AppendFan(std::vector<DrawVertex>& out, Vec2 centre, const std::vector<Vec2>& rim, Color color) {
    if (rim.size() < 2) return;
    size_t n = rim.size(), at = out.size();
    out.resize(at + n * 3);
    DrawVertex* d = out.data() + at;
    for (size_t i = 0; i < n; ++i) {
        const Vec2& a = rim[i];
        const Vec2& b = rim[i + 1 < n ? i + 1 : 0];
        *d++ = {centre, {}, color};
        *d++ = {a, {}, color};
        *d++ = {b, {}, color};
    }
}

void ShapeMesh::AppendBox(std::vector<DrawVertex>& out, Vec2 mn, Vec2 mx, Color color) {
    Vec2 q[4] = {{mn.x, mn.y}, {mx.x, mn.y}, {mx.x, mx.y}, {mn.x, mx.y}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    for (int i : idx) out.push_back({q[i], {}, color});
}

void ShapeMesh::Append(std::vector<DrawVertex>& out, const Shape& shape, Vec2 centre, Vec2 size, Color color) {
    switch (shape.kind) {
        case ShapeKind::None:
            return;
        case ShapeKind::Rect:
            AppendBox(out, {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f},
                      {centre.x + size.x * 0.5f, centre.y + size.y * 0.5f}, color);
            return;
        case ShapeKind::Ring: {
            // Scratch outlines: shapes are appended thousands of times a frame.
            static std::vector<Vec2> outer, inner;
            OutlineInto(outer, shape, centre, size);
            float k = 1.0f - Mathf::Clamp01(shape.thickness);
            OutlineInto(inner, shape, centre, size * k);
            size_t n = outer.size();
            for (size_t i = 0; i < n; ++i) {
                size_t j = (i + 1) % n;
                out.push_back({outer[i], {}, color});
                out.push_back({outer[j], {}, color});
                out.push_back({inner[j], {}, color});
                out.push_back({outer[i], {}, color});
                out.push_back({inner[j], {}, color});
                out.push_back({inner[i], {}, color});
            }
            return;
        }
        default: {
            static std::vector<Vec2> rim;
            OutlineInto(rim, shape, centre, size);
            AppendFan(out, centre, rim, color);
            return;
        }
    }
}

}  // namespace eng
