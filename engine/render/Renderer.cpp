#include "engine/render/Renderer.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"

namespace eng {

void RenderContext::Submit(const WorldMesh& mesh) const {
    if (!out) return;
    std::vector<DrawVertex>& dst = out->vertices;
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

void RenderContext::SubmitLocal(const WorldMesh& mesh, const Mat4& m, const Color* tint) const {
    if (!out) return;
    std::vector<DrawVertex>& dst = out->vertices;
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
        dst.resize(dst.size() + cmd.vertexCount);
        DrawVertex* d = dst.data() + cmd.firstVertex;
        const DrawVertex* src = mesh.vertices.data() + b.first;
        // Local to world, then world to screen, in one pass (the same steps as building the
        // world mesh and submitting it).
        for (uint32_t i = 0; i < cmd.vertexCount; ++i) {
            d[i].uv = src[i].uv;
            const Color& c = src[i].color;
            d[i].color = tint ? Color{c.r * tint->r, c.g * tint->g, c.b * tint->b, c.a * tint->a} : c;
            Vec3 p = m.MultiplyPoint({src[i].pos.x, src[i].pos.y, 0});
            d[i].pos = {p.x * pixelsPerUnit + ox, p.y * pixelsPerUnit + oy};
        }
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
