// A flat, shaped or sprite-textured rectangle; Filled images show only part of themselves
// (gauges, covers, radial timers) by a fill amount from 0 to 1.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/MeshMemo.h"
#include "engine/render/Shape.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values for each method.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    // The picture; null draws `shape` in the colour (a plain rectangle by default).
    std::shared_ptr<Sprite> sprite;
    Shape shape{ShapeKind::Rect};
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Which edge (or, radially, which side's middle) the fill grows from; see the Origin enums.
    int fillOrigin = 0;
    // Radial fills sweep clockwise (else counter-clockwise).
    bool fillClockwise = true;
    // Keeps the sprite's width to height inside the rectangle (centred, letterboxed).
    bool preserveAspect = false;

    // Part shown by a Filled image, always within 0..1.
    float fillAmount() const { return fillAmount_; }
    // Sets the shown part; values outside 0..1 are clamped, NaN counts as 0.
    void SetFillAmount(float amount);
    // Resizes the rectangle to the sprite's size in texture pixels (nothing without a sprite).
    void SetNativeSize();

    void Populate(const UIDrawContext& ctx) override;
    void AddLook(MeshMemo::Key& key, std::string& text) const override;

private:
    // Adds the image's own settings (sprite, shape, fill) to a key.
    void AddSettings(MeshMemo::Key& key) const;
    // Works out the image's triangles (or its one quad) in local units into the cache.
    void BuildLocal(Rect box, Color c, const Texture* tex, Rect uv);

    float fillAmount_ = 1.0f;
    // What the image looked like last time it was built (rectangle, colour, fill, sprite,
    // shape) and what that gave, so an unchanged image (a gauge standing still) is only placed.
    MeshMemo::Key builtFrom_;
    bool built_ = false;
    bool builtQuad_ = false;
    Vec2 quad_[4];
    std::vector<DrawVertex> localVerts_;
    std::vector<ScreenVertex> packed_;  // localVerts_ with colours as drawn (local positions)
};

}  // namespace eng
