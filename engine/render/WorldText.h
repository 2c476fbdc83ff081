// Text placed in the world (enemy words, damage numbers): rich-text colour tags, size in world
// units, alignment, sorted like any renderer (or through a SortingGroup on its object).
#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace eng {

class WorldText : public Renderer {
public:
    // The shown text; may hold <color="black">..</color> tags.
    std::string text;
    // Line height in world units (before the object's scale).
    float fontSize = 0.5f;
    Color color = Color::White();
    TextAlign alignment = TextAlign::Center;
    TextVAlign verticalAlignment = TextVAlign::Middle;
    bool bold = true;
    bool richText = true;
    // Wrap width in world units (0: one line per explicit line break).
    float maxWidth = 0;
    // A dark edge around every letter for legibility over play, in world units before the
    // object's scale (0: none). Drawn under the letters from the glyph atlas in the same mesh,
    // in `outlineColor` whatever the colour tags say, fading with `color`'s alpha.
    float outlineWidth = 0;
    Color outlineColor = Color::Black();

    // Text property in the game's words.
    const std::string& Text() const { return text; }
    void SetText(const std::string& t) { text = t; }
    // Width of the laid-out text in world units (before the object's scale).
    float preferredWidth();
    float preferredHeight();

    // Rasterises the glyphs of the text and of `chars` at the size the text shows at through a
    // camera of `pixelsPerUnit` (scene loading, so the first frames that show it rasterise nothing).
    void PrepareGlyphs(float pixelsPerUnit, const std::string& chars);

    // While held, the text keeps the raster size it was laid out at and a change of its object's
    // scale only scales the laid-out glyphs (a word growing as it leaves is not laid out and
    // rasterised again at every size on the way).
    void HoldLayoutSize(bool hold) { holdLayoutSize_ = hold; }
    bool layoutSizeHeld() const { return holdLayoutSize_; }

    // Lays the text out for the camera before sorting, so an off-screen word is culled like any
    // renderer (and still measured the same as a visible one).
    void OnWillRender(const Camera& camera) override;
    bool GetWorldBounds(Rect& out, Mat4& localToWorld) const override;
    void Render(const RenderContext& ctx) override;
    void BuildWorldMesh(WorldMesh& out, float pixelsPerUnit) override;

private:
    void Layout(float pixelSize);
    // The outline's width in raster pixels for glyphs of this raster size (0: none).
    int OutlinePixels(float rasterSize) const;
    // Lays the text out for this camera and makes sure `local_` holds its glyphs in local units;
    // false when nothing shows.
    bool PrepareLocal(float pixelsPerUnit);
    bool prepared_ = false;  // what the last OnWillRender's PrepareLocal said
    TextLayout layout_;
    float layoutPixelSize_ = 0;
    bool holdLayoutSize_ = false;
    float drawnPixelSize_ = 0;  // the raster size the glyphs were last laid out at for drawing
    // The glyph triangles last built, with what they were built from: a word that does not
    // change is only placed each frame.
    WorldMesh local_;
    Rect localBounds_;
    uint64_t localLayout_ = 0;
    float localUnits_ = 0;
    Vec2 localAnchor_;
    Color localColor_;
    int localOutline_ = 0;
    Color localOutlineColor_;
};

}  // namespace eng
