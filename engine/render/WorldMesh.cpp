/*
 * Collects vertices into batches by texture and kind, and moves, tints or packs them for drawing.
 * Use or UseIndexed opens a batch, the caller appends vertices (and indices), and Close records
 * the range, so the last batch is missing from `batches` until Close runs. Methods that add, move
 * or tint vertices clear `packed`, so Pack belongs after the last change.
 */
#include "engine/render/WorldMesh.h"

namespace eng {

// isPacked compares only counts, so a mesh whose vertices are edited directly after this still
// counts as packed, with the old values.
void WorldMesh::Pack() {
    packed.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i)
        packed[i] = {vertices[i].pos, Rgba8::From(vertices[i].color), ClampUv(vertices[i].uv)};
}

void WorldMesh::Use(const Texture* tex) { Open(tex, false); }

void WorldMesh::UseIndexed(const Texture* tex) { Open(tex, true); }

void WorldMesh::Open(const Texture* tex, bool indexed) {
    // Cleared even when the open batch goes on, because new vertices are about to follow.
    packed.clear();
    if (isOpen_ && open_ == tex && openIndexed_ == indexed) return;
    // Close reads the open batch's texture and starts, so it must run before they are overwritten.
    Close();
    open_ = tex;
    openStart_ = static_cast<uint32_t>(vertices.size());
    openIndexStart_ = static_cast<uint32_t>(indices.size());
    openIndexed_ = indexed;
    isOpen_ = true;
}

void WorldMesh::CopyBatch(const WorldMesh& src, const Batch& b) {
    if (b.count == 0) return;
    if (b.indexCount > 0) {
        UseIndexed(b.texture);
        const auto base = static_cast<uint32_t>(vertices.size());
        const uint32_t* from = src.indices.data() + b.firstIndex;
        // Indices count from the start of the whole mesh's vertices, so they are rebased: index 12
        // of a batch starting at 10 becomes 6 when the copy starts at 4.
        for (uint32_t i = 0; i < b.indexCount; ++i) indices.push_back(from[i] - b.first + base);
    } else {
        Use(b.texture);
    }
    vertices.insert(vertices.end(), src.vertices.begin() + b.first, src.vertices.begin() + b.first + b.count);
}

void WorldMesh::Close() {
    if (!isOpen_) return;
    isOpen_ = false;
    auto end = static_cast<uint32_t>(vertices.size());
    auto indexEnd = static_cast<uint32_t>(indices.size());
    if (end == openStart_) return;
    // An indexed batch without triangles draws nothing.
    if (openIndexed_ && indexEnd == openIndexStart_) return;
    const uint32_t indexCount = openIndexed_ ? indexEnd - openIndexStart_ : 0;
    // Consecutive batches of one kind with the same texture merge (fewer draw calls).
    if (!batches.empty()) {
        Batch& last = batches.back();
        // Merging needs vertices and indices that follow on without a gap, since a batch is one
        // range of each.
        if (last.texture == open_ && last.first + last.count == openStart_ && (last.indexCount > 0) == openIndexed_ &&
            (!openIndexed_ || last.firstIndex + last.indexCount == openIndexStart_)) {
            last.count += end - openStart_;
            last.indexCount += indexCount;
            return;
        }
    }
    batches.push_back({open_, openStart_, end - openStart_, openIndexed_ ? openIndexStart_ : 0, indexCount});
}

void WorldMesh::Add(const std::vector<DrawVertex>& verts, const Texture* tex) {
    if (verts.empty()) return;
    Use(tex);
    vertices.insert(vertices.end(), verts.begin(), verts.end());
}

void WorldMesh::Transform(const Mat4& m, uint32_t fromVertex) {
    packed.clear();
    for (size_t i = fromVertex; i < vertices.size(); ++i) {
        // The mesh is flat: z goes in as 0 and the resulting z is dropped.
        Vec3 p = m.MultiplyPoint({vertices[i].pos.x, vertices[i].pos.y, 0});
        vertices[i].pos = {p.x, p.y};
    }
}

void WorldMesh::Tint(Color c, uint32_t fromVertex) {
    packed.clear();
    for (size_t i = fromVertex; i < vertices.size(); ++i) {
        Color& v = vertices[i].color;
        v = {v.r * c.r, v.g * c.g, v.b * c.b, v.a * c.a};
    }
}

}  // namespace eng
