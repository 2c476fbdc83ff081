// Procedural shapes drawn without textures: sprite renderers, character rigs and particles use them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace eng {

enum class ShapeKind : uint8_t { None, Rect, Circle, Ring, Triangle, Diamond, Star, Capsule, RoundedRect };

struct Shape {
    ShapeKind kind = ShapeKind::None;
    // Ring: band thickness as a fraction of the radius (0..1).
    float thickness = 0.2f;
    // Rounded rect: corner radius as a fraction of the shorter side (0..0.5).
    float roundness = 0.25f;
    // Star: number of points; inner radius as a fraction of the outer one.
    int points = 5;
    float innerRatio = 0.45f;
    // Circles, rings and round corners: straight pieces per full turn (0: chosen from the size).
    int segments = 0;
};

// Builds shapes as meshes: indexed (each vertex once: a disc is its centre and rim, a box four
// corners) or as triangle lists. Coordinates are local: the shape fills `size` around `centre`.
class ShapeMesh {
public:
    // Appends the vertices of `shape` to `verts` and its triangles to `indices`, three a
    // triangle, each an index into `verts`.
    static void AppendIndexed(std::vector<DrawVertex>& verts, std::vector<uint32_t>& indices, const Shape& shape,
                              Vec2 centre, Vec2 size, Color color);
    // Appends the triangles of `shape` filling a box of `size` centred on `centre`.
    static void Append(std::vector<DrawVertex>& out, const Shape& shape, Vec2 centre, Vec2 size, Color color);
    // Appends an axis-aligned box.
    static void AppendBox(std::vector<DrawVertex>& out, Vec2 min, Vec2 max, Color color);
    // Appends a filled polygon (convex, or star-shaped around its first point's centroid).
    static void AppendFan(std::vector<DrawVertex>& out, Vec2 centre, const std::vector<Vec2>& rim, Color color);
    // The outline points of a shape (used for fans and for outlines).
    static std::vector<Vec2> Outline(const Shape& shape, Vec2 centre, Vec2 size);
    // The same outline written into `out` (cleared first), reusing its storage.
    static void OutlineInto(std::vector<Vec2>& out, const Shape& shape, Vec2 centre, Vec2 size);
};

}  // namespace eng
