#include "engine/render/Renderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"

namespace eng {

namespace {
// Room in the list for one batch of a mesh, `n` vertices for the caller to fill. A triangle list
// keeps whole triangles; an indexed batch appends its vertices once and its indices here, moved
// onto the new vertices. Null when the batch draws nothing.
ScreenVertex* ReserveBatch(DrawList& out, const WorldMesh& mesh, const WorldMesh::Batch& b, uint32_t& n) {
    if (b.indexCount == 0) {
        if (b.count < 3) return nullptr;
        n = b.count - b.count % 3;
        return out.AppendTriangles(n, b.texture);
    }
    n = b.count;
    const uint32_t ni = b.indexCount - b.indexCount % 3;
    int32_t* idx = nullptr;
    int32_t base = 0;
    ScreenVertex* d = out.AppendIndexed(n, ni, b.texture, &idx, &base);
    if (!d) return nullptr;
    const uint32_t* src = mesh.indices.data() + b.firstIndex;
    const int32_t shift = base - static_cast<int32_t>(b.first);
    for (uint32_t i = 0; i < ni; ++i) idx[i] = static_cast<int32_t>(src[i]) + shift;
    return d;
}
}  // namespace

void RenderContext::Submit(const WorldMesh& mesh) const {
    if (!out) return;
    // The camera's projection is a scale and an offset (orthographic, unrotated); the list's
    // rows run downwards from the top of the screen.
    const float ox = viewport.x + viewport.width * 0.5f - cameraPos.x * pixelsPerUnit;
    const float oy = out->height() - (viewport.y + viewport.height * 0.5f - cameraPos.y * pixelsPerUnit);
    const float ppu = pixelsPerUnit;
    for (const WorldMesh::Batch& b : mesh.batches) {
        uint32_t n = 0;
        ScreenVertex* d = ReserveBatch(*out, mesh, b, n);
        if (!d) continue;
        const DrawVertex* src = mesh.vertices.data() + b.first;
        for (uint32_t i = 0; i < n; ++i)
            d[i] = {{src[i].pos.x * ppu + ox, oy - src[i].pos.y * ppu}, Rgba8::From(src[i].color), ClampUv(src[i].uv)};
    }
}

bool RenderContext::Shows(const Rect& b) const {
    float ppu = pixelsPerUnit;
    if (!culling || !(ppu > 0)) return true;
    // One pixel of slack for rounding at the edges.
    float hw = (viewport.width * 0.5f + 1.0f) / ppu, hh = (viewport.height * 0.5f + 1.0f) / ppu;
    return !(b.x > cameraPos.x + hw || b.x + b.width < cameraPos.x - hw || b.y > cameraPos.y + hh ||
             b.y + b.height < cameraPos.y - hh);
}

namespace {
// Local to world, then world to screen, in one pass over the vertices: the same steps as
// building the world mesh and submitting it, minus the z terms (local meshes are flat). Each
// vertex is written once, in the list's own layout.
template <bool kTint>
void Place(ScreenVertex* d, const DrawVertex* src, uint32_t n, const Mat4& m, Color tint, float ppu, float ox,
           float oy) {
    const float m0 = m.m[0], m1 = m.m[1], m4 = m.m[4], m5 = m.m[5], m12 = m.m[12], m13 = m.m[13];
    for (uint32_t i = 0; i < n; ++i) {
        const DrawVertex& v = src[i];
        float wx = m0 * v.pos.x + m4 * v.pos.y + m12;
        float wy = m1 * v.pos.x + m5 * v.pos.y + m13;
        Color col = v.color;
        if constexpr (kTint) col = {col.r * tint.r, col.g * tint.g, col.b * tint.b, col.a * tint.a};
        d[i] = {{wx * ppu + ox, oy - wy * ppu}, Rgba8::From(col), ClampUv(v.uv)};
    }
}
// The same placing for a packed mesh: colours and texture coordinates are copied as they are.
void PlacePacked(ScreenVertex* d, const ScreenVertex* src, uint32_t n, const Mat4& m, float ppu, float ox, float oy) {
    const float m0 = m.m[0], m1 = m.m[1], m4 = m.m[4], m5 = m.m[5], m12 = m.m[12], m13 = m.m[13];
    for (uint32_t i = 0; i < n; ++i) {
        const ScreenVertex& v = src[i];
        float wx = m0 * v.pos.x + m4 * v.pos.y + m12;
        float wy = m1 * v.pos.x + m5 * v.pos.y + m13;
        d[i] = {{wx * ppu + ox, oy - wy * ppu}, v.color, v.uv};
    }
}
}  // namespace

void RenderContext::SubmitLocal(const WorldMesh& mesh, const Mat4& m, const Color* tint) const {
    if (!out) return;
    // The camera's projection is a scale and an offset (orthographic, unrotated).
    const float ox = viewport.x + viewport.width * 0.5f - cameraPos.x * pixelsPerUnit;
    const float oy = out->height() - (viewport.y + viewport.height * 0.5f - cameraPos.y * pixelsPerUnit);
    // A packed mesh only has its positions placed; a tint other than white needs the colours.
    const bool packed = mesh.isPacked() && (!tint || *tint == Color::White());
    for (const WorldMesh::Batch& b : mesh.batches) {
        uint32_t n = 0;
        // Grown unset (the list's allocator fills nothing) and written in place.
        ScreenVertex* d = ReserveBatch(*out, mesh, b, n);
        if (!d) continue;
        const DrawVertex* src = mesh.vertices.data() + b.first;
        if (packed) PlacePacked(d, mesh.packed.data() + b.first, n, m, pixelsPerUnit, ox, oy);
        else if (tint) Place<true>(d, src, n, m, *tint, pixelsPerUnit, ox, oy);
        else Place<false>(d, src, n, m, Color{}, pixelsPerUnit, ox, oy);
    }
}

Rect WorldBoxOf(const Mat4& m, float x0, float y0, float x1, float y1) {
    const Vec2 q[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    float bx0 = 0, bx1 = 0, by0 = 0, by1 = 0;
    for (int i = 0; i < 4; ++i) {
        Vec3 p = m.MultiplyPoint({q[i].x, q[i].y, 0});
        if (i == 0 || p.x < bx0) bx0 = p.x;
        if (i == 0 || p.x > bx1) bx1 = p.x;
        if (i == 0 || p.y < by0) by0 = p.y;
        if (i == 0 || p.y > by1) by1 = p.y;
    }
    return {bx0, by0, bx1 - bx0, by1 - by0};
}

Renderer::Renderer() : seq_(RenderSystem::NextSeq()) {
    watch_.owner = this;
    RenderSystem::Register(this);
}
Renderer::~Renderer() { RenderSystem::Unregister(this); }

void Renderer::BoundsChanged() {
    if (!queued_) RenderSystem::Queue(this);
}

bool Renderer::GetWorldBounds(Rect& out, Mat4& m) const {
    Rect b;
    if (!GetLocalBounds(b)) return false;
    m = transform()->localToWorldMatrix();
    out = WorldBoxOf(m, b.x, b.y, b.x + b.width, b.y + b.height);
    return std::isfinite(out.width) && std::isfinite(out.height);
}

Mat4 Renderer::DrawMatrix(const RenderContext& ctx) const {
    return ctx.localToWorld ? *ctx.localToWorld : transform()->localToWorldMatrix();
}

const std::string& Renderer::sortingLayerName() const { return SortingLayers::IDToName(sortingLayerID); }
void Renderer::SetSortingLayerName(const std::string& name) { sortingLayerID = SortingLayers::NameToID(name); }

void Renderer::Render(const RenderContext& ctx) {
    // One scratch mesh for every renderer: drawing allocates nothing once it has grown.
    static WorldMesh scratch;
    scratch.Clear();
    BuildWorldMesh(scratch, ctx.pixelsPerUnit);
    scratch.Close();
    ctx.Submit(scratch);
}

}  // namespace eng
