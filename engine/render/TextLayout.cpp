/*
 * Splits text into coloured pieces on lines, then emits glyphs from that stored result. Build must
 * run first: until then Draw and AppendTriangles add nothing. It stores each piece's x from its
 * line's left edge in layout pixels and leaves alignment and tint to drawing time. Draw places the
 * lines in a screen box, while AppendTriangles scales them about an anchor.
 */
#include "engine/render/TextLayout.h"

#include <cmath>

#include "engine/render/RichText.h"

namespace eng {
namespace {
// Build skips its work on this answer, so a style field left out here would leave the old layout
// in place when only that field changes.
bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.pixelSize == b.pixelSize && a.color == b.color && a.align == b.align && a.valign == b.valign &&
           a.bold == b.bold && a.richText == b.richText && a.maxWidth == b.maxWidth && a.lineSpacing == b.lineSpacing;
}

float AlignOffset(TextAlign a, float blockWidth, float lineWidth) {
    switch (a) {
        case TextAlign::Left: return 0;
        case TextAlign::Center: return (blockWidth - lineWidth) * 0.5f;
        case TextAlign::Right: return blockWidth - lineWidth;
    }
    return 0;
}
}  // namespace

Color TextLayout::PieceColor(const Piece& p, Color tint) const {
    // The style's alpha is multiplied in only for tagged pieces, as untagged ones already carry
    // the style colour. With style and tint alpha both 0.5, an opaque tag colour and untagged text
    // both end at 0.25.
    if (p.colorOverridden) return p.color.WithAlpha(p.color.a * style_.color.a * tint.a);
    return {p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b, p.color.a * tint.a};
}

Font* TextLayout::font() const { return Font::Default(style_.bold); }

void TextLayout::Build(const std::string& text, const TextStyle& style) {
    if (built_ && text == text_ && SameStyle(style, style_)) return;
    built_ = true;
    ++version_;
    text_ = text;
    style_ = style;
    lines_.clear();
    lines_.emplace_back();
    Font* f = font();
    float px = style.pixelSize;

    std::vector<TextRun> runs = style.richText ? RichText::Parse(text, style.color)
                                               : std::vector<TextRun>{{text, style.color, false}};
    auto place = [&](const std::string& token, Color c, bool overridden) {
        if (token.empty()) return;
        Line& line = lines_.back();
        float w = f->MeasureWidth(token, px);
        bool isSpace = token.find_first_not_of(' ') == std::string::npos;
        // A word wraps only when its line already holds something, so one wider than maxWidth
        // stays whole and overflows. With maxWidth 100, a word of 60, a space of 10 and a word of
        // 50 reach 120: the space is dropped, the first line's width returns to 60 and the second
        // word starts the next line.
        if (style.maxWidth > 0 && !line.pieces.empty() && !isSpace && line.width + w > style.maxWidth) {
            // Trailing spaces do not count towards a wrapped line's width.
            Line& done = lines_.back();
            while (!done.pieces.empty() && done.pieces.back().text.find_first_not_of(' ') == std::string::npos) {
                done.width = done.pieces.back().x;
                done.pieces.pop_back();
            }
            lines_.emplace_back();
        }
        // Fetched again because emplace_back may have moved the lines and left `line` dangling.
        Line& cur = lines_.back();
        // With wrapping on, spaces that would open a line other than the first are dropped, even
        // after an explicit newline.
        if (isSpace && cur.pieces.empty() && lines_.size() > 1 && style.maxWidth > 0) return;
        if (!cur.pieces.empty() && cur.pieces.back().color == c && cur.pieces.back().colorOverridden == overridden && !isSpace &&
            cur.pieces.back().text.find_first_not_of(' ') != std::string::npos) {
            // A word split between two runs of the same colour joins into one piece here; the
            // joined text is measured whole, since its width need not be the sum of its parts.
            Piece& p = cur.pieces.back();
            p.text += token;
            p.width = f->MeasureWidth(p.text, px);
            cur.width = p.x + p.width;
            return;
        }
        cur.pieces.push_back({token, c, overridden, cur.width, w});
        cur.width += w;
    };
    for (const TextRun& run : runs) {
        std::string token;
        for (char ch : run.text) {
            if (ch == '\n') {
                place(token, run.color, run.colorOverridden);
                token.clear();
                lines_.emplace_back();
                continue;
            }
            // Words and runs of spaces are separate tokens, so wrapping happens at spaces.
            bool space = ch == ' ';
            if (!token.empty() && (token.back() == ' ') != space) {
                place(token, run.color, run.colorOverridden);
                token.clear();
            }
            token += ch;
        }
        place(token, run.color, run.colorOverridden);
    }
    width_ = 0;
    for (auto& l : lines_) width_ = std::max(width_, l.width);
    height_ = f->LineHeight(px) * style.lineSpacing * static_cast<float>(lines_.size());
}

void TextLayout::Draw(DrawList& out, Rect box, Color tint) const {
    if (!built_) return;
    Font* f = font();
    float px = style_.pixelSize;
    float lh = f->LineHeight(px) * style_.lineSpacing;
    float top = box.y + box.height;
    // y points up and `top` is the text block's upper edge: a 40 pixel block in a box of height
    // 100 at y 0 gets 70 for Middle and 40 for Bottom.
    if (style_.valign == TextVAlign::Middle) top = box.y + box.height * 0.5f + height_ * 0.5f;
    else if (style_.valign == TextVAlign::Bottom) top = box.y + height_;
    float ascent = f->Ascent(px);
    for (size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        float baseline = std::round(top - ascent - lh * static_cast<float>(i));
        float x = std::round(box.x + AlignOffset(style_.align, box.width, line.width));
        for (const Piece& p : line.pieces) {
            Color c = PieceColor(p, tint);
            f->AppendRun(out, p.text, px, {x + p.x, baseline}, c);
        }
    }
}

void TextLayout::AppendTriangles(WorldMesh& out, float unitsPerPixel, Vec2 anchor, Color tint, int outlinePixels,
                                 Color outlineColor) const {
    if (!built_) return;
    Font* f = font();
    float px = style_.pixelSize;
    float lh = f->LineHeight(px) * style_.lineSpacing;
    float ascent = f->Ascent(px);
    // An anchor of {0.5, 0.5} on a 200 x 40 block puts its bottom-left corner at (-100, -20)
    // before scaling.
    float left = -anchor.x * width_, bottom = -anchor.y * height_;
    const Color outline = outlineColor.WithAlpha(outlineColor.a * style_.color.a * tint.a);
    for (int pass = outlinePixels > 0 ? 0 : 1; pass < 2; ++pass)
        for (size_t i = 0; i < lines_.size(); ++i) {
            const Line& line = lines_[i];
            float baseline = bottom + height_ - ascent - lh * static_cast<float>(i);
            float x = left + AlignOffset(style_.align, width_, line.width);
            for (const Piece& p : line.pieces) {
                Vec2 at = Vec2{x + p.x, baseline} * unitsPerPixel;
                if (pass == 0) f->AppendGlyphs(out, p.text, px, at, unitsPerPixel, outline, outlinePixels);
                else f->AppendGlyphs(out, p.text, px, at, unitsPerPixel, PieceColor(p, tint));
            }
        }
}

}  // namespace eng
