// Draws a sprite, or a procedural shape when there is no sprite, at its object's transform.
#pragma once

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Shape.h"
#include "engine/render/Sprite.h"

namespace eng {

class SpriteRenderer : public Renderer {
public:
    // The image; when null the `shape` is drawn instead. (A sprite's own size and pivot stay as
    // they are once it is shared.)
    BoundsField<std::shared_ptr<Sprite>> sprite{this, nullptr};
    Shape shape{ShapeKind::Rect};
    // Multiplies the sprite's pixels (or fills the shape).
    Color color = Color::White();
    BoundsField<bool> flipX{this, false};
    BoundsField<bool> flipY{this, false};
    // Size in local units; zero takes the sprite's own size (or 1 x 1 for shapes).
    BoundsField<Vec2> size{this, {0, 0}};
    // Where the object's origin sits in the shape, as a fraction from the bottom-left.
    BoundsField<Vec2> shapePivot{this, {0.5f, 0.5f}};

    // The drawn size in local units.
    Vec2 drawSize() const;
    // World-space corners of the drawn box (bl, br, tr, tl).
    void GetWorldCorners(Vec3 out[4]) const;

    void Render(const RenderContext& ctx) override;
    void BuildWorldMesh(WorldMesh& out, float pixelsPerUnit) override;
    bool GetLocalBounds(Rect& out) const override;

private:
    // Appends the sprite or shape in local units.
    void BuildLocal(WorldMesh& out) const;
};

}  // namespace eng
