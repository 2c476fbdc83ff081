/*
 * Turns a textured sprite or a procedural shape into triangles around the object's origin. Render
 * and BuildWorldMesh both go through BuildLocal, so their pivot, size and flips are worked out in
 * one place; Render submits the local mesh with a matrix, while BuildWorldMesh moves the new
 * vertices into world units itself. Shape meshes are kept in a memo shared by all sprite
 * renderers, and anything else is rebuilt in a shared scratch mesh on every Render.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/render/MeshMemo.h"

namespace eng {

Vec2 SpriteRenderer::drawSize() const {
    const Vec2 sz = size;
    // One non-zero component is enough for `size` to win whole: {3, 0} is returned as it stands,
    // and Render and BuildLocal then skip it for its zero height.
    if (sz.x != 0 || sz.y != 0) return sz;
    if (sprite) return sprite->worldSize();
    return {1, 1};
}

void SpriteRenderer::GetWorldCorners(Vec3 out[4]) const {
    Vec2 sz = drawSize();
    Vec2 pv = sprite ? sprite->pivot : shapePivot;
    Vec2 mn{-pv.x * sz.x, -pv.y * sz.y};
    Vec2 q[4] = {mn, {mn.x + sz.x, mn.y}, {mn.x + sz.x, mn.y + sz.y}, {mn.x, mn.y + sz.y}};
    Mat4 m = transform()->localToWorldMatrix();
    for (int i = 0; i < 4; ++i) out[i] = m.MultiplyPoint({q[i].x, q[i].y, 0});
}

void SpriteRenderer::BuildLocal(WorldMesh& out) const {
    if (color.a <= 0) return;
    Vec2 sz = drawSize();
    if (sz.x == 0 || sz.y == 0) return;
    uint32_t first = static_cast<uint32_t>(out.vertices.size());
    if (sprite && sprite->texture) {
        Vec2 mn{-sprite->pivot.x * sz.x, -sprite->pivot.y * sz.y};
        Vec2 mx = mn + sz;
        Rect uv = sprite->uvRect();
        // Texture rows run downwards while y runs upwards, so the lower corners take the larger v.
        float u0 = uv.x, u1 = uv.x + uv.width, vTop = uv.y, vBottom = uv.y + uv.height;
        DrawVertex bl{{mn.x, mn.y}, {u0, vBottom}, color}, br{{mx.x, mn.y}, {u1, vBottom}, color};
        DrawVertex tr{{mx.x, mx.y}, {u1, vTop}, color}, tl{{mn.x, mx.y}, {u0, vTop}, color};
        out.UseIndexed(sprite->texture.get());
        const auto base = static_cast<uint32_t>(out.vertices.size());
        out.vertices.insert(out.vertices.end(), {bl, br, tr, tl});
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) out.indices.push_back(base + i);
    } else if (shape.kind != ShapeKind::None) {
        const Vec2 pv = shapePivot;
        Vec2 centre{(0.5f - pv.x) * sz.x, (0.5f - pv.y) * sz.y};
        out.UseIndexed(nullptr);
        ShapeMesh::AppendIndexed(out.vertices, out.indices, shape, centre, sz, color);
    }
    out.Close();
    // Flips mirror about the pivot at x = 0 or y = 0, not the box centre, and start at `first` so
    // vertices already in the mesh stay put.
    if (flipX || flipY)
        for (size_t i = first; i < out.vertices.size(); ++i) {
            if (flipX) out.vertices[i].pos.x = -out.vertices[i].pos.x;
            if (flipY) out.vertices[i].pos.y = -out.vertices[i].pos.y;
        }
}

void SpriteRenderer::BuildWorldMesh(WorldMesh& out, float /*pixelsPerUnit*/) {
    uint32_t first = static_cast<uint32_t>(out.vertices.size());
    BuildLocal(out);
    out.Transform(transform()->localToWorldMatrix(), first);
}

void SpriteRenderer::Render(const RenderContext& ctx) {
    if (color.a <= 0) return;
    Vec2 sz = drawSize();
    if (sz.x == 0 || sz.y == 0) return;
    const WorldMesh* local = nullptr;
    if (!(sprite && sprite->texture) && shape.kind != ShapeKind::None) {
        // Shapes cost a fan of triangles each; the same shape in the same colour (bullets,
        // sparks) is built once and then only placed.
        static MeshMemo shapes(256);
        // The key must hold every value that BuildLocal reads for a shape; one left out would let
        // two different shapes share a mesh. Position is absent because the matrix supplies it.
        MeshMemo::Key key;
        key.Add(static_cast<uint32_t>(shape.kind));
        key.Add(shape.thickness), key.Add(shape.roundness), key.Add(shape.points), key.Add(shape.innerRatio);
        key.Add(shape.segments);
        key.Add(shapePivot), key.Add(sz), key.Add(color), key.Add(flipX), key.Add(flipY);
        local = shapes.Find(key);
        if (!local)
            if (WorldMesh* fresh = shapes.Add(key)) {
                BuildLocal(*fresh);
                fresh->Close();
                fresh->Pack();
                local = fresh;
            }
    }
    // Reached for textured sprites, for ShapeKind::None and when the memo gives no entry.
    if (!local) {
        static WorldMesh scratch;
        scratch.Clear();
        BuildLocal(scratch);
        local = &scratch;
    }
    ctx.SubmitLocal(*local, DrawMatrix(ctx));
}

bool SpriteRenderer::GetLocalBounds(Rect& out) const {
    // Sprites and shapes both fill the draw box (flips mirror it about the origin).
    Vec2 sz = drawSize();
    Vec2 pv = sprite ? sprite->pivot : shapePivot;
    float x0 = -pv.x * sz.x, x1 = x0 + sz.x, y0 = -pv.y * sz.y, y1 = y0 + sz.y;
    // Swapping before negating keeps the width positive: 0..2 becomes -2..0.
    if (flipX) std::swap(x0, x1), x0 = -x0, x1 = -x1;
    if (flipY) std::swap(y0, y1), y0 = -y0, y1 = -y1;
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

}  // namespace eng
