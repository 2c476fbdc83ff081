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
