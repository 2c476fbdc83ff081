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

namespace {
// A fan around `centre`: the centre, then the rim, one triangle a rim edge.
void IndexedFan(std::vector<DrawVertex>& verts, std::vector<uint32_t>& indices, Vec2 centre, const Vec2* rim, size_t n,
                Color color) {
    if (n < 2) return;
    const auto base = static_cast<uint32_t>(verts.size());
    verts.resize(verts.size() + n + 1);
    DrawVertex* d = verts.data() + base;
    *d++ = {centre, {}, color};
    for (size_t i = 0; i < n; ++i) *d++ = {rim[i], {}, color};
    const size_t at = indices.size();
    indices.resize(at + n * 3);
    uint32_t* t = indices.data() + at;
    for (uint32_t i = 0; i < n; ++i) {
        *t++ = base;
        *t++ = base + 1 + i;
        *t++ = base + 1 + (i + 1 < n ? i + 1 : 0);
    }
}

// A rounded rect as a cross of three boxes and a small fan in each corner, around the corner's
// centre: the same outline as a fan from the middle, but no long slivers meeting in the middle,
// which a rasteriser walks (and a software one shades) block by block, each block once per
// sliver crossing it.
void IndexedRoundedRect(std::vector<DrawVertex>& verts, std::vector<uint32_t>& indices, const Shape& shape,
                        Vec2 centre, Vec2 size, float r, Color color) {
    static std::vector<Vec2> rim;
    ShapeMesh::OutlineInto(rim, shape, centre, size);
    const auto arcPoints = static_cast<uint32_t>(rim.size() / 4);  // the outline is four arcs
    // Corner centres in the outline's arc order (bottom-right, top-right, top-left, bottom-left),
    // worked out as the outline does, to the last bit: the boxes meet the fans on their edges.
    const float hw = size.x * 0.5f, hh = size.y * 0.5f, cx = centre.x, cy = centre.y;
    const Vec2 corners[4] = {{cx + hw - r, cy - hh + r}, {cx + hw - r, cy + hh - r},
                             {cx - hw + r, cy + hh - r}, {cx - hw + r, cy - hh + r}};
    const auto base = static_cast<uint32_t>(verts.size());
    for (const Vec2& p : corners) verts.push_back({p, {}, color});
    for (const Vec2& p : rim) verts.push_back({p, {}, color});
    auto rimAt = [&](uint32_t arc, uint32_t i) { return base + 4 + arc * arcPoints + i; };
    auto quad = [&](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        for (uint32_t v : {a, b, c, a, c, d}) indices.push_back(v);
    };
    const uint32_t last = arcPoints - 1;
    // Middle column (bottom edge to top edge), then the right and left sides between the corners.
    quad(rimAt(3, last), rimAt(0, 0), rimAt(1, last), rimAt(2, 0));
    quad(base + 0, rimAt(0, last), rimAt(1, 0), base + 1);
    quad(rimAt(3, 0), base + 3, base + 2, rimAt(2, last));
    for (uint32_t arc = 0; arc < 4; ++arc)
        for (uint32_t i = 0; i < last; ++i)
            for (uint32_t v : {base + arc, rimAt(arc, i), rimAt(arc, i + 1)}) indices.push_back(v);
}

void IndexedBox(std::vector<DrawVertex>& verts, std::vector<uint32_t>& indices, Vec2 mn, Vec2 mx, Color color) {
    const auto base = static_cast<uint32_t>(verts.size());
    verts.insert(verts.end(), {{{mn.x, mn.y}, {}, color}, {{mx.x, mn.y}, {}, color}, {{mx.x, mx.y}, {}, color},
                               {{mn.x, mx.y}, {}, color}});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
}

// Indexed geometry spelled out as a triangle list, for callers that take one.
void Expand(std::vector<DrawVertex>& out, const std::vector<DrawVertex>& verts, const std::vector<uint32_t>& indices) {
    size_t at = out.size();
    out.resize(at + indices.size());
    DrawVertex* d = out.data() + at;
    for (uint32_t i : indices) *d++ = verts[i];
}

struct Scratch {
    std::vector<DrawVertex> verts;
    std::vector<uint32_t> indices;
};
// Shapes are built thousands of times a frame: scratch storage kept between calls.
Scratch& ListScratch() {
    static Scratch s;
    s.verts.clear();
    s.indices.clear();
    return s;
}
}  // namespace

void ShapeMesh::AppendFan(std::vector<DrawVertex>& out, Vec2 centre, const std::vector<Vec2>& rim, Color color) {
    Scratch& s = ListScratch();
    IndexedFan(s.verts, s.indices, centre, rim.data(), rim.size(), color);
    Expand(out, s.verts, s.indices);
}

void ShapeMesh::AppendBox(std::vector<DrawVertex>& out, Vec2 mn, Vec2 mx, Color color) {
    Scratch& s = ListScratch();
    IndexedBox(s.verts, s.indices, mn, mx, color);
    Expand(out, s.verts, s.indices);
}

void ShapeMesh::Append(std::vector<DrawVertex>& out, const Shape& shape, Vec2 centre, Vec2 size, Color color) {
    Scratch& s = ListScratch();
    AppendIndexed(s.verts, s.indices, shape, centre, size, color);
    Expand(out, s.verts, s.indices);
}

void ShapeMesh::AppendIndexed(std::vector<DrawVertex>& verts, std::vector<uint32_t>& indices, const Shape& shape,
                              Vec2 centre, Vec2 size, Color color) {
    switch (shape.kind) {
        case ShapeKind::None:
            return;
        case ShapeKind::Rect:
            IndexedBox(verts, indices, {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f},
                       {centre.x + size.x * 0.5f, centre.y + size.y * 0.5f}, color);
            return;
        case ShapeKind::Ring: {
            // Scratch outlines: shapes are appended thousands of times a frame.
            static std::vector<Vec2> outer, inner;
            OutlineInto(outer, shape, centre, size);
            float k = 1.0f - Mathf::Clamp01(shape.thickness);
            OutlineInto(inner, shape, centre, size * k);
            const auto n = static_cast<uint32_t>(outer.size());
            if (n == 0) return;
            // The outer rim, then the inner one; two triangles a band piece.
            const auto base = static_cast<uint32_t>(verts.size());
            for (const Vec2& p : outer) verts.push_back({p, {}, color});
            for (const Vec2& p : inner) verts.push_back({p, {}, color});
            for (uint32_t i = 0; i < n; ++i) {
                uint32_t j = (i + 1) % n;
                for (uint32_t v : {i, j, n + j, i, n + j, n + i}) indices.push_back(base + v);
            }
            return;
        }
        case ShapeKind::RoundedRect: {
            float r = std::min(size.x, size.y) * Mathf::Clamp(shape.roundness, 0.0f, 0.5f);
            if (r > 1e-6f) {
                IndexedRoundedRect(verts, indices, shape, centre, size, r, color);
                return;
            }
            [[fallthrough]];
        }
        default: {
            static std::vector<Vec2> rim;
            OutlineInto(rim, shape, centre, size);
            IndexedFan(verts, indices, centre, rim.data(), rim.size(), color);
            return;
        }
    }
}

}  // namespace eng
