// Triangles in world (or local) units, grouped by texture, before the camera projects them.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace eng {

class WorldMesh {
public:
    struct Batch {
        const Texture* texture = nullptr;
        uint32_t first = 0;   // vertices [first, first + count)
        uint32_t count = 0;
        // Indexed batches: triangles as indices[firstIndex, firstIndex + indexCount), three a
        // triangle, each into `vertices` (inside the batch's range). None: a triangle list.
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };
    // Positions are world units until projected; colours and uvs pass through.
    std::vector<DrawVertex> vertices;
    // Triangles of the indexed batches (shapes and rigs share each vertex between triangles).
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
    // The vertices as the frame's draw list takes them (colour packed, texture coordinates
    // clamped), positions still the mesh's own: made once by Pack for a mesh that is kept and
    // drawn again (a word, a shape, a rig's painting), so placing it each frame only moves the
    // positions. Empty until then; the mesh's own calls that change it drop it.
    std::vector<ScreenVertex> packed;

    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
        packed.clear();
    }
    // Fills `packed` from the vertices (call once the mesh is built and closed).
    void Pack();
    // Whether `packed` matches the vertices.
    bool isPacked() const { return !vertices.empty() && packed.size() == vertices.size(); }
    // Starts (or continues) a triangle-list batch with this texture; following vertices belong to it.
    void Use(const Texture* tex);
    // The same for an indexed batch: whoever adds vertices also adds their triangles to `indices`.
    void UseIndexed(const Texture* tex);
    // Appends a copy of another mesh's batch (vertices and, when indexed, its triangles).
    void CopyBatch(const WorldMesh& src, const Batch& b);
    // Closes the open batch over the vertices added since Use (called by Use and before reading).
    void Close();
    // Appends a triangle list drawn with `tex`.
    void Add(const std::vector<DrawVertex>& verts, const Texture* tex = nullptr);
    // Maps every position through a matrix (local to world).
    void Transform(const Mat4& m, uint32_t fromVertex = 0);
    // Multiplies every vertex colour (tint and fade).
    void Tint(Color c, uint32_t fromVertex = 0);

private:
    const Texture* open_ = nullptr;
    uint32_t openStart_ = 0;
    uint32_t openIndexStart_ = 0;
    bool isOpen_ = false;
    bool openIndexed_ = false;

    void Open(const Texture* tex, bool indexed);
};

}  // namespace eng
