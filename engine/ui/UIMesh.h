// What a canvas's graphics draw, in the canvas's own units (y up) with colours as the renderer
// takes them. A canvas keeps its mesh until something in it changes and places it on the screen
// each frame through its one matrix.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace eng {

class UIMesh {
public:
    // Consecutive vertices drawn with one texture: indexed (quads) or a triangle list (glyphs,
    // shapes, fills).
    struct Run {
        const Texture* texture = nullptr;
        uint32_t firstVertex = 0, vertexCount = 0;
        uint32_t firstIndex = 0, indexCount = 0;  // none: a triangle list
    };
    std::vector<ScreenVertex> vertices;  // positions in canvas units, y up
    std::vector<int32_t> indices;        // relative to their run's first vertex
    std::vector<Run> runs;

    void Clear() {
        vertices.clear();
        indices.clear();
        runs.clear();
    }
    bool empty() const { return vertices.empty(); }
    // Room for a triangle list of `count` vertices, every one for the caller to fill (null when
    // count is 0). Valid until the mesh grows.
    ScreenVertex* AppendTriangles(uint32_t count, const Texture* tex);
    // A quad from its corners in order bottom-left, bottom-right, top-right, top-left; `uv` as
    // DrawList::AddQuad takes it (x, y from the texture's top-left).
    void AddQuad(const Vec2 corners[4], Color c, const Texture* tex, Rect uv);
    // The box around every vertex, in canvas units (false when the mesh is empty).
    bool Bounds(Rect& out) const;
    // Appends the mesh to the frame's list, each position mapped through `canvasToScreen` (canvas
    // units to y-up screen pixels; only its x-y part is used, the mesh being flat).
    void Submit(DrawList& out, const Mat4& canvasToScreen) const;
};

}  // namespace eng
