#include "engine/render/WorldMesh.h"

namespace eng {

void WorldMesh::Pack() {
    packed.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i)
        packed[i] = {vertices[i].pos, Rgba8::From(vertices[i].color), ClampUv(vertices[i].uv)};
}

void WorldMesh::Use(const Texture* tex) {
    packed.clear();
    if (isOpen_ && open_ == tex) return;
    Close();
    open_ = tex;
    openStart_ = static_cast<uint32_t>(vertices.size());
    isOpen_ = true;
}

void WorldMesh::Close() {
    if (!isOpen_) return;
    isOpen_ = false;
    auto end = static_cast<uint32_t>(vertices.size());
    if (end == openStart_) return;
    // Consecutive batches with the same texture merge (fewer draw calls).
    if (!batches.empty() && batches.back().texture == open_ && batches.back().first + batches.back().count == openStart_) {
        batches.back().count += end - openStart_;
        return;
    }
    batches.push_back({open_, openStart_, end - openStart_});
}

void WorldMesh::Add(const std::vector<DrawVertex>& verts, const Texture* tex) {
    if (verts.empty()) return;
    Use(tex);
    vertices.insert(vertices.end(), verts.begin(), verts.end());
}

void WorldMesh::Transform(const Mat4& m, uint32_t fromVertex) {
    packed.clear();
    for (size_t i = fromVertex; i < vertices.size(); ++i) {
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
