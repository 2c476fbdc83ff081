// Base of everything a canvas draws (images, texts): a colour, whether taps can hit it, and the
// step that turns its rectangle into draw commands.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/MeshMemo.h"
#include "engine/ui/UIMesh.h"

namespace eng {

class Canvas;
class RectTransform;

// Where and how one graphic draws into its canvas's mesh.
struct UIDrawContext {
    UIMesh* out = nullptr;
    // The graphic's local units (relative to its pivot) to the canvas's units.
    Mat4 localToCanvas;
    // Screen pixels per local unit (for text raster sizes and outlines).
    float pixelScale = 1.0f;
    // Colour multiplier from controls (button tints) with the canvas groups' alpha folded in.
    Color tint = Color::White();

    // A local point (relative to the pivot) in canvas units.
    Vec2 ToCanvas(Vec2 local) const { return localToCanvas.MultiplyPoint({local.x, local.y, 0}).xy(); }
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

    // Appends the graphic's drawing to its canvas's mesh.
    virtual void Populate(const UIDrawContext& ctx) = 0;
    // Adds every input of the drawing besides where the graphic sits (its settings, colour, tint
    // and rectangle; a text's string goes in `text`): the canvas keeps its mesh while the look
    // of each graphic in it stays the same.
    virtual void AddLook(MeshMemo::Key& key, std::string& text) const;
    // The canvas-to-screen scale the drawing is laid out at when the graphic shows at
    // `pixelScale` screen pixels per unit (0: the drawing does not depend on it). The canvas
    // keeps its mesh while this stays the same for each graphic.
    virtual float LayoutScaleFor(float /*pixelScale*/) const { return 0; }

    // A graphic added under a canvas tells the canvas to build its mesh again.
    void Awake() override;

private:
    Color tint_ = Color::White();
};

}  // namespace eng
