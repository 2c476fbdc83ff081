// Shape meshes fill their outline exactly: every point inside once, nothing outside.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/Shape.h"

namespace {

float Cross(eng::Vec2 a, eng::Vec2 b, eng::Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

bool InTriangle(eng::Vec2 a, eng::Vec2 b, eng::Vec2 c, eng::Vec2 p) {
    float d0 = Cross(a, b, p), d1 = Cross(b, c, p), d2 = Cross(c, a, p);
    return (d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0);
}

// Inside the outline (a convex polygon, in order): on the same side of every edge. Where two arcs
// meet, their end points can differ by a rounding error; such a crumb of an edge has no side.
bool InOutline(const std::vector<eng::Vec2>& rim, eng::Vec2 p) {
    int sign = 0;
    for (size_t i = 0; i < rim.size(); ++i) {
        eng::Vec2 a = rim[i], b = rim[(i + 1) % rim.size()];
        if (std::abs(b.x - a.x) + std::abs(b.y - a.y) < 1e-4f) continue;
        float d = Cross(a, b, p);
        if (d == 0) continue;
        int s = d > 0 ? 1 : -1;
        if (sign && s != sign) return false;
        sign = s;
    }
    return true;
}

// Rounded rects are boxes with a fan in each corner: a point of a fine grid (off every edge) is
// covered by exactly one triangle when it lies inside the outline and by none outside it, so
// nothing is drawn twice (which a translucent shape would show) and nothing is left open.
TEST(ShapeMeshTest, RoundedRectTrianglesCoverItsOutlineOnce) {
    struct Case {
        eng::Vec2 size;
        float roundness;
    };
    const Case cases[] = {{{1.728f, 1.728f}, 0.12f}, {{4, 1}, 0.3f}, {{1, 3}, 0.25f}, {{2, 2}, 0.5f}, {{3, 2}, 0.0f}};
    for (const Case& c : cases) {
        eng::Shape shape{eng::ShapeKind::RoundedRect};
        shape.roundness = c.roundness;
        const eng::Vec2 centre{0.3f, -0.2f};
        std::vector<eng::DrawVertex> verts;
        std::vector<uint32_t> indices;
        eng::ShapeMesh::AppendIndexed(verts, indices, shape, centre, c.size, eng::Color::White());
        ASSERT_EQ(indices.size() % 3, 0u);
        const std::vector<eng::Vec2> rim = eng::ShapeMesh::Outline(shape, centre, c.size);
        const int steps = 97;  // odd, so no grid point falls on the centre lines
        for (int iy = 0; iy < steps; ++iy)
            for (int ix = 0; ix < steps; ++ix) {
                eng::Vec2 p{centre.x + c.size.x * (static_cast<float>(ix) + 0.37f) / steps - c.size.x * 0.5f,
                            centre.y + c.size.y * (static_cast<float>(iy) + 0.61f) / steps - c.size.y * 0.5f};
                int covered = 0;
                for (size_t t = 0; t < indices.size(); t += 3)
                    covered += InTriangle(verts[indices[t]].pos, verts[indices[t + 1]].pos, verts[indices[t + 2]].pos, p);
                EXPECT_EQ(covered, InOutline(rim, p) ? 1 : 0)
                    << "size " << c.size.x << "x" << c.size.y << " roundness " << c.roundness << " at " << p.x << ", " << p.y;
            }
    }
}

}  // namespace
