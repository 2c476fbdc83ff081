// Paints a character out of outlined, shaded shapes on a pixel grid (the rig's "pixels").
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Shape.h"

namespace eng {

class RigPainter {
public:
    // Paints into `out` with `pixel` world units per rig pixel; `outline` draws around parts.
    RigPainter(std::vector<DrawVertex>& out, float pixel, Color outline);
    // The same painting indexed: each part's vertices once in `out`, its triangles in `indices`
    // (indices into `out`).
    RigPainter(std::vector<DrawVertex>& out, std::vector<uint32_t>& indices, float pixel, Color outline);

    // Later parts turn `angleDeg` about `pivot` and then move by `offset` (rig pixels); nests.
    void Push(Vec2 pivot, float angleDeg, Vec2 offset = {});
    void Pop();
    // Every colour painted from now on is blended towards `flash` by `amount`, alpha multiplied.
    void SetFlash(Color flash, float amount) { flash_ = flash, flashAmount_ = amount; }
    void SetAlpha(float a) { alpha_ = a; }

    // A shape filling the box (x, y: bottom-left in rig pixels), outlined one pixel wide.
    void Part(ShapeKind kind, float x, float y, float w, float h, Color fill, bool outlined = true);
    // A shape with a shadow along its bottom and a highlight along its top.
    void ShadedPart(ShapeKind kind, float x, float y, float w, float h, Color fill, bool outlined = true);
    // A flat shape without outline (details: eyes, gems, stripes).
    void Flat(ShapeKind kind, float x, float y, float w, float h, Color fill);
    // A straight bar from a to b, `width` pixels thick (legs of spiders, sticks).
    void Bar(Vec2 a, Vec2 b, float width, Color fill, bool outlined = true);
    // A filled polygon from rig-pixel points (convex or star-shaped).
    void Poly(const std::vector<Vec2>& pts, Color fill, bool outlined = true);
    void Poly(std::initializer_list<Vec2> pts, Color fill, bool outlined = true);
    void Poly(const Vec2* pts, size_t count, Color fill, bool outlined = true);

    // Darker and lighter variants of a colour for shading.
    static Color Shade(Color c, float k);
    static Color Light(Color c, float k);

private:
    struct Frame {
        Vec2 pivot;
        float c = 1, s = 0;
        Vec2 offset;
    };
    // Deeper than any drawing nests (body, arm, hand, weapon under a fall).
    static constexpr int kMaxDepth = 16;

    Vec2 Map(Vec2 p) const;
    Color Final(Color c) const;
    void Emit(const Vec2* rim, size_t n, Vec2 centre, Color c);

    std::vector<DrawVertex>& out_;
    std::vector<uint32_t>* indices_ = nullptr;  // null: a triangle list
    float pixel_;
    Color outline_;
    Frame stack_[kMaxDepth];
    int depth_ = 0;
    int overflow_ = 0;  // pushes past kMaxDepth, ignored but balanced by their pops
    Color flash_ = Color::White();
    float flashAmount_ = 0;
    float alpha_ = 1;
};

}  // namespace eng
