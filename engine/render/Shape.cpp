#include "engine/render/Shape.h"

#include <cmath>

namespace eng {
namespace {
constexpr int kDefaultSegments = 32;

void Arc(std::vector<Vec2>& out, Vec2 c, float rx, float ry, float fromDeg, float toDeg, int segs) {
    // Step by rotating the previous point: one sin/cos per arc instead of one per point
    // (rigs draw thousands of small arcs a frame).
    float a0 = fromDeg * kDeg2Rad, step = (toDeg - fromDeg) * kDeg2Rad / static_cast<float>(segs);
    float cx = std::cos(a0), sy = std::sin(a0), cs = std::cos(step), sn = std::sin(step);
    for (int i = 0; i <= segs; ++i) {
        out.push_back({c.x + rx * cx, c.y + ry * sy});
        float nx = cx * cs - sy * sn;
        sy = cx * sn + sy * cs;
        cx = nx;
    }
}
}  // namespace

std::vector<Vec2> ShapeMesh::Outline(const Shape& shape, Vec2 c, Vec2 size) {
    std::vector<Vec2> p;
    float hw = size.x * 0.5f, hh = size.y * 0.5f;
    int segs = shape.segments > 2 ? shape.segments : kDefaultSegments;
    switch (shape.kind) {
        case ShapeKind::None:
            break;
        case ShapeKind::Rect:
            p = {{c.x - hw, c.y - hh}, {c.x + hw, c.y - hh}, {c.x + hw, c.y + hh}, {c.x - hw, c.y + hh}};
            break;
        case ShapeKind::Circle:
        case ShapeKind::Ring:
            Arc(p, c, hw, hh, 90, 90 - 360.0f * static_cast<float>(segs - 1) / static_cast<float>(segs), segs - 1);
            break;
        case ShapeKind::Triangle:
            p = {{c.x - hw, c.y - hh}, {c.x + hw, c.y - hh}, {c.x, c.y + hh}};
            break;
        case ShapeKind::Diamond:
            p = {{c.x, c.y - hh}, {c.x + hw, c.y}, {c.x, c.y + hh}, {c.x - hw, c.y}};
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
            if (r <= 1e-6f) return Outline(Shape{ShapeKind::Rect}, c, size);
            int q = std::max(2, segs / 4);
            Arc(p, {c.x + hw - r, c.y - hh + r}, r, r, -90, 0, q);
            Arc(p, {c.x + hw - r, c.y + hh - r}, r, r, 0, 90, q);
            Arc(p, {c.x - hw + r, c.y + hh - r}, r, r, 90, 180, q);
            Arc(p, {c.x - hw + r, c.y - hh + r}, r, r, 180, 270, q);
            break;
        }
    }
    return p;
}

void ShapeMesh::AppendFan(std::vector<DrawVertex>& out, Vec2 centre, const std::vector<Vec2>& rim, Color color) {
    if (rim.size() < 2) return;
    for (size_t i = 0; i < rim.size(); ++i) {
        const Vec2& a = rim[i];
        const Vec2& b = rim[(i + 1) % rim.size()];
        out.push_back({centre, {}, color});
        out.push_back({a, {}, color});
        out.push_back({b, {}, color});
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
            auto outer = Outline(shape, centre, size);
            float k = 1.0f - Mathf::Clamp01(shape.thickness);
            auto inner = Outline(shape, centre, size * k);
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
        default:
            AppendFan(out, centre, Outline(shape, centre, size), color);
            return;
    }
}

}  // namespace eng
