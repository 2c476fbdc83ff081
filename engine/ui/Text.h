// UI text: UTF-8 with <color="black">..</color> tags, a size in canvas units, alignment inside
// its rectangle, optional word wrap, and an outline or a drop shadow for legibility over play.
#pragma once

#include <string>
#include <vector>

#include "engine/render/MeshMemo.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Text : public Graphic {
public:
    // The shown text; may hold colour tags when richText is on.
    std::string text;
    // Em size in canvas units.
    float fontSize = 36.0f;
    TextAlign alignment = TextAlign::Left;
    TextVAlign verticalAlignment = TextVAlign::Top;
    bool bold = false;
    bool richText = true;
    // Breaks lines at spaces to fit the rectangle's width.
    bool wordWrap = false;
    float lineSpacing = 1.0f;
    // A dark edge around every letter, in canvas units (0: none): stroked glyphs from the shared
    // atlas drawn under the letters in the text's own mesh, in outlineColor whatever the colour
    // tags say, fading with the text.
    float outlineWidth = 0.0f;
    Color outlineColor = Color::Black();
    // Drop shadow drawn under the text, offset in canvas units.
    bool shadow = false;
    Vec2 shadowOffset{2.0f, -2.0f};
    Color shadowColor{0, 0, 0, 0.5f};

    // Replaces the shown text.
    void SetText(const std::string& t) { text = t; }
    // Width of the widest line as laid out, in canvas units; tags take no room.
    float preferredWidth();
    // Height of all lines (wrapped to the rectangle's width when wordWrap is on), in canvas units.
    float preferredHeight();

    // Rasterises the glyphs of the text and of `chars` at the size the text shows at now on the
    // screen (scene loading, so the first frames that show it rasterise nothing). Outline glyphs
    // are made for the text's own characters only; others are stroked when first drawn.
    void PrepareGlyphs(const std::string& chars);

    // While held, the text keeps the on-screen scale it was laid out at and a change of scale on
    // the way to the screen only scales the laid-out glyphs (a word growing as it leaves is not
    // laid out and rasterised again at every size on the way).
    void HoldLayoutSize(bool hold) { holdLayoutSize_ = hold; }
    bool layoutSizeHeld() const { return holdLayoutSize_; }

    void Populate(const UIDrawContext& ctx) override;
    void AddLook(MeshMemo::Key& key, std::string& shown) const override;
    float LayoutScaleFor(float pixelScale) const override;

private:
    TextStyle StyleAt(float pixelSize, float maxWidth) const;
    // The outline's stroke in raster pixels for a text laid out at this canvas-to-screen scale.
    int OutlinePixels(float layoutScale) const;
    // Works out the glyph triangles (shadow, outlines, then the letters) in local units.
    void BuildLocal(const UIDrawContext& ctx, Rect r, float layoutScale);
    bool holdLayoutSize_ = false;
    float layoutScale_ = 0;  // canvas-to-screen scale the drawing was last laid out at
    TextLayout measure_;
    TextLayout draw_;
    // The last drawing and what it was made from: an unchanged text is only placed.
    struct Run {
        const Texture* texture = nullptr;
        uint32_t first = 0, count = 0;
    };
    MeshMemo::Key builtFrom_;
    bool built_ = false;
    std::vector<ScreenVertex> localVerts_;  // local units (y up), colours as drawn
    std::vector<Run> runs_;
};

}  // namespace eng
