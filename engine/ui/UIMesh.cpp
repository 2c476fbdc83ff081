/*
 * Collects coloured, textured vertices into runs and later copies them into a draw list.
 * Neighbouring additions share a run when both texture and kind (indexed or plain triangles)
 * match, which keeps drawing order while saving runs. Stored positions stay in canvas units;
 * Submit maps them to the screen without changing the mesh.
 */
#include "engine/ui/UIMesh.h"

namespace eng {

ScreenVertex* UIMesh::AppendTriangles(uint32_t count, const Texture* tex) {
    if (count == 0) return nullptr;
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.resize(vertices.size() + count);
    // Only the last run can grow, since a run's vertices must be contiguous and later runs draw
    // over earlier ones.
    if (!runs.empty() && runs.back().texture == tex && runs.back().indexCount == 0)
        runs.back().vertexCount += count;
    else
        runs.push_back({tex, first, count, 0, 0});
    return vertices.data() + first;
}

void UIMesh::AddQuad(const Vec2 corners[4], Color c, const Texture* tex, Rect uv) {
    // An index count of zero marks a triangle list, so a quad cannot join it and opens a new run.
    if (runs.empty() || runs.back().texture != tex || runs.back().indexCount == 0)
        runs.push_back({tex, static_cast<uint32_t>(vertices.size()), 0, static_cast<uint32_t>(indices.size()), 0});
    Run& run = runs.back();
    // Indices count from the run's first vertex: the second quad in a run starts at 4, wherever
    // the run lies in the mesh.
    const auto base = static_cast<int32_t>(run.vertexCount);
    ScreenVertex quad[4];
    QuadVertices(corners, c, uv, quad);
    vertices.insert(vertices.end(), quad, quad + 4);
    for (int32_t i : kQuadIndices) indices.push_back(base + i);
    run.vertexCount += 4;
    run.indexCount += 6;
}

bool UIMesh::Bounds(Rect& out) const {
    if (vertices.empty()) return false;
    // Seeded from a real vertex, so the box does not take in the origin by accident.
    float x0 = vertices[0].pos.x, x1 = x0, y0 = vertices[0].pos.y, y1 = y0;
    for (const ScreenVertex& v : vertices) {
        x0 = v.pos.x < x0 ? v.pos.x : x0, x1 = v.pos.x > x1 ? v.pos.x : x1;
        y0 = v.pos.y < y0 ? v.pos.y : y0, y1 = v.pos.y > y1 ? v.pos.y : y1;
    }
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

void UIMesh::Submit(DrawList& out, const Mat4& m) const {
    // The list stores rows from the top of the screen, so y is flipped as it is placed.
    const float h = out.height();
    // The matrix is read by columns: x axis, y axis, then translation. With height 1080, scale 2
    // and a y translation of 100, a vertex at y 50 lands at 980 - 100 = 880 from the top.
    const float ax = m.m[0], ay = m.m[1], bx = m.m[4], by = m.m[5], tx = m.m[12], ty = h - m.m[13];
    for (const Run& run : runs) {
        const ScreenVertex* src = vertices.data() + run.firstVertex;
        ScreenVertex* d = nullptr;
        if (run.indexCount > 0) {
            int32_t* idx = nullptr;
            int32_t base = 0;
            d = out.AppendIndexed(run.vertexCount, run.indexCount, run.texture, &idx, &base);
            if (!d) continue;
            const int32_t* from = indices.data() + run.firstIndex;
            // Shifts run-relative indices to where the list placed this run's vertices.
            for (uint32_t i = 0; i < run.indexCount; ++i) idx[i] = base + from[i];
        } else {
            d = out.AppendTriangles(run.vertexCount, run.texture);
            if (!d) continue;
        }
        for (uint32_t i = 0; i < run.vertexCount; ++i) {
            const ScreenVertex& v = src[i];
            d[i] = {{ax * v.pos.x + bx * v.pos.y + tx, ty - (ay * v.pos.x + by * v.pos.y)}, v.color, v.uv};
        }
    }
}

}  // namespace eng
