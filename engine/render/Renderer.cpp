#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"

namespace eng {

void RenderContext::Submit(const WorldMesh& mesh) const {
    if (!out) return;
    auto& dst = out->vertices;
    for (const WorldMesh::Batch& b : mesh.batches) {
        if (b.count < 3) continue;
        DrawCommand cmd;
        cmd.kind = DrawKind::Triangles;
        cmd.texture = b.texture;
        cmd.firstVertex = static_cast<uint32_t>(dst.size());
        cmd.vertexCount = b.count - b.count % 3;
        dst.resize(dst.size() + cmd.vertexCount);
        DrawVertex* d = dst.data() + cmd.firstVertex;
        const DrawVertex* src = mesh.vertices.data() + b.first;
        // The camera's projection is a scale and an offset (orthographic, unrotated).
        const float ox = viewport.x + viewport.width * 0.5f - cameraPos.x * pixelsPerUnit;
        const float oy = viewport.y + viewport.height * 0.5f - cameraPos.y * pixelsPerUnit;
        for (uint32_t i = 0; i < cmd.vertexCount; ++i) {
            d[i] = src[i];
            d[i].pos = {src[i].pos.x * pixelsPerUnit + ox, src[i].pos.y * pixelsPerUnit + oy};
        }
        // Same texture as the command before: extend it instead of adding a draw call.
        if (!out->commands.empty()) {
            DrawCommand& last = out->commands.back();
            if (last.kind == DrawKind::Triangles && last.texture == cmd.texture &&
                last.firstVertex + last.vertexCount == cmd.firstVertex) {
                last.vertexCount += cmd.vertexCount;
                continue;
            }
        }
        out->commands.push_back(cmd);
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
// building the world mesh and submitting it, minus the z terms (local meshes are flat).
template <bool kTint>
void Place(DrawVertex* d, const DrawVertex* src, uint32_t n, const Mat4& m, Color tint, float ppu, float ox,
           float oy) {
    const float m0 = m.m[0], m1 = m.m[1], m4 = m.m[4], m5 = m.m[5], m12 = m.m[12], m13 = m.m[13];
    for (uint32_t i = 0; i < n; ++i) {
        const DrawVertex& v = src[i];
        float wx = m0 * v.pos.x + m4 * v.pos.y + m12;
        float wy = m1 * v.pos.x + m5 * v.pos.y + m13;
        Color c = v.color;
        if constexpr (kTint) c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
        d[i] = {{wx * ppu + ox, wy * ppu + oy}, v.uv, c};
    }
}
}  // namespace

void RenderContext::SubmitLocal(const WorldMesh& mesh, const Mat4& m, const Color* tint) const {
    if (!out) return;
    auto& dst = out->vertices;
    // The camera's projection is a scale and an offset (orthographic, unrotated).
    const float ox = viewport.x + viewport.width * 0.5f - cameraPos.x * pixelsPerUnit;
    const float oy = viewport.y + viewport.height * 0.5f - cameraPos.y * pixelsPerUnit;
    for (const WorldMesh::Batch& b : mesh.batches) {
        if (b.count < 3) continue;
        DrawCommand cmd;
        cmd.kind = DrawKind::Triangles;
        cmd.texture = b.texture;
        cmd.firstVertex = static_cast<uint32_t>(dst.size());
        cmd.vertexCount = b.count - b.count % 3;
        // Grown unset (the list's allocator fills nothing) and written in place.
        dst.resize(dst.size() + cmd.vertexCount);
        DrawVertex* d = dst.data() + cmd.firstVertex;
        const DrawVertex* src = mesh.vertices.data() + b.first;
        if (tint) Place<true>(d, src, cmd.vertexCount, m, *tint, pixelsPerUnit, ox, oy);
        else Place<false>(d, src, cmd.vertexCount, m, Color{}, pixelsPerUnit, ox, oy);
        if (!out->commands.empty()) {
            DrawCommand& last = out->commands.back();
            if (last.kind == DrawKind::Triangles && last.texture == cmd.texture &&
                last.firstVertex + last.vertexCount == cmd.firstVertex) {
                last.vertexCount += cmd.vertexCount;
                continue;
            }
        }
        out->commands.push_back(cmd);
    }
}

Renderer::Renderer() : seq_(RenderSystem::NextSeq()) { RenderSystem::Register(this); }
Renderer::~Renderer() { RenderSystem::Unregister(this); }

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
