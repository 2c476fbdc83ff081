// Lays out a (rich) text into lines of coloured runs and draws it: world text and UI text share it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/WorldMesh.h"

namespace eng {

struct TextStyle {
    float pixelSize = 32;          // line height basis, in the layout's pixels
    Color color = Color::White();  // base colour; <color> tags override it
    TextAlign align = TextAlign::Left;
    TextVAlign valign = TextVAlign::Top;
    bool bold = false;
    bool richText = true;
    float maxWidth = 0;            // wrap at spaces beyond this width (0: no wrapping)
    float lineSpacing = 1.0f;
};

class TextLayout {
public:
    struct Piece {
        std::string text;
        Color color;
        bool colorOverridden = false;  // from a <color> tag: tints change only its alpha
        float x = 0;       // from the line's left edge
        float width = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0;
    };

    // Lays out `text` with `style`; does nothing when both are unchanged since the last call.
    void Build(const std::string& text, const TextStyle& style);
    const std::vector<Line>& lines() const { return lines_; }
    // Width of the widest line (the text's preferred width), in layout pixels.
    float preferredWidth() const { return width_; }
    // Height of all lines, in layout pixels.
    float preferredHeight() const { return height_; }
    Font* font() const;
    // Changes every time Build lays the text out anew (drawings made from the layout check it).
    uint64_t version() const { return version_; }

    // Appends the text into `box` (screen pixels, bottom-left origin) with the style's
    // alignment, tinted by `tint`: untagged text takes style colour x tint, tagged text keeps its
    // tag's colour and only fades with the tint's (and style colour's) alpha.
    void Draw(DrawList& out, Rect box, Color tint = Color::White()) const;
    // Appends the text as triangles in any unit space (y up): the layout's pixels are mapped by
    // `unitsPerPixel` and placed so that `anchor` (a fraction of the text block from its
    // bottom-left) sits at the origin; lines align inside the block by the style's alignment.
    // With `outlinePixels` > 0 every letter's outline that many layout pixels wide goes first,
    // in `outlineColor` (faded with the tint), so the whole text is one mesh: outlines under
    // letters, and no outline over a neighbouring letter.
    void AppendTriangles(WorldMesh& out, float unitsPerPixel, Vec2 anchor, Color tint = Color::White(),
                         int outlinePixels = 0, Color outlineColor = Color::Black()) const;

    // The drawn colour of a piece under a tint.
    Color PieceColor(const Piece& p, Color tint) const;

private:
    std::string text_;
    TextStyle style_;
    bool built_ = false;
    uint64_t version_ = 0;
    std::vector<Line> lines_;
    float width_ = 0, height_ = 0;
};

}  // namespace eng
