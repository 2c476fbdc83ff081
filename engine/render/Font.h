// Text measurement and glyph caching on SDL_ttf, with DejaVu Sans found through fontconfig.
//
// Works headless (SDL_ttf needs no window): layout and preferred widths are the same with and
// without a renderer. Glyphs are rasterised once per (font size, code point) into an atlas
// texture when a renderer exists, so drawing the same word every frame costs no rasterising.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace eng {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

// One coloured span of a text after rich-text tags are applied.
struct TextRun {
    std::string text;  // UTF-8
    Color color;
    bool colorOverridden = false;  // a <color> tag set it
};

class Font {
public:
    // The game's font (DejaVu Sans; a bold variant when `bold`). Never null once text works.
    static Font* Default(bool bold = false);

    // Width in pixels of a single-line UTF-8 text at this pixel size (no tags).
    float MeasureWidth(const std::string& utf8, float pixelSize);
    // Height of one line at this pixel size.
    float LineHeight(float pixelSize);
    // Appends glyph quads for a run of text starting at `origin` (baseline-left, screen pixels),
    // scaled uniformly by `scale` and rotated `angleDeg` about `pivot`; returns the advance.
    float AppendRun(DrawList& out, const std::string& utf8, float pixelSize, Vec2 origin, Color color,
                    float scale = 1.0f, float angleDeg = 0.0f, Vec2 pivot = {});
    // Glyphs rasterised so far (tests check that redrawing a word rasterises nothing new).
    static size_t rasterisedGlyphCount();
};

}  // namespace eng
