// Base of everything a canvas draws (images, texts): a colour, whether taps can hit it, and the
// step that turns its rectangle into draw commands.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace eng {

class Canvas;
class RectTransform;

// Where and how one graphic draws this frame.
struct UIDrawContext {
    DrawList* out = nullptr;
    // The graphic's local units (relative to its pivot) to screen pixels.
    Mat4 localToScreen;
    // Screen pixels per local unit (for text raster sizes and outlines).
    float pixelScale = 1.0f;
    // Colour multiplier from controls (button tints) with the canvas groups' alpha folded in.
    Color tint = Color::White();

    // A local point (relative to the pivot) in screen pixels.
    Vec2 ToScreen(Vec2 local) const { return localToScreen.MultiplyPoint({local.x, local.y, 0}).xy(); }
};

class Graphic : public Component {
public:
    // The graphic's colour (multiplies a sprite; alpha fades it).
    Color color = Color::White();
    // Whether taps can hit this graphic (and so reach the control it belongs to).
    bool raycastTarget = true;

    // The rect transform the graphic fills (null on a plain transform).
    RectTransform* rectTransform() const;
    // The nearest enabled canvas above the graphic, or null.
    Canvas* canvas() const;

    // Colour multiplier set by the control using this graphic (button hover/press/disabled).
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }

    // Appends the graphic's draw commands for this frame.
    virtual void Populate(const UIDrawContext& ctx) = 0;

private:
    Color tint_ = Color::White();
};

}  // namespace eng
