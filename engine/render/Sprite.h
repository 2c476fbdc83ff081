// A region of a texture with a pivot and a pixels-per-unit scale, drawn by sprite renderers and images.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace eng {

class Sprite {
public:
    std::shared_ptr<Texture> texture;
    // Source rectangle in texture pixels, x/y from the texture's top-left.
    Rect rect;
    // Pivot as a fraction of the rectangle, from its bottom-left (0.5, 0.5: centre).
    Vec2 pivot{0.5f, 0.5f};
    // Texture pixels per world unit.
    float pixelsPerUnit = 100.0f;
    // Nine-slice borders in texture pixels (left, bottom, right, top); zero: no slicing.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;

    // A sprite over a whole texture (or the given rectangle of it).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> tex, Rect rectPixels = {},
                                          Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
    // Size in world units (rect size / pixels per unit).
    Vec2 worldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    // The rectangle as normalised texture coordinates (x, y from the top-left, for DrawList).
    Rect uvRect() const;
};

}  // namespace eng
