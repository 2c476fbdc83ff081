#include "engine/ui/Text.h"

#include <cmath>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

float AnchorX(TextAlign a) { return a == TextAlign::Left ? 0.0f : (a == TextAlign::Center ? 0.5f : 1.0f); }
float AnchorY(TextVAlign a) { return a == TextVAlign::Bottom ? 0.0f : (a == TextVAlign::Middle ? 0.5f : 1.0f); }

}  // namespace

TextStyle Text::StyleAt(float pixelSize, float maxWidth) const {
    TextStyle s;
    s.pixelSize = pixelSize;
    // Alpha is applied as a tint at draw time, so a fade does not lay the text out again.
    s.color = color.WithAlpha(1.0f);
    s.align = alignment;
    s.valign = verticalAlignment;
    s.bold = bold;
    s.richText = richText;
    s.maxWidth = maxWidth;
    s.lineSpacing = lineSpacing;
    return s;
}

float Text::preferredWidth() {
    if (!(fontSize > 0) || text.empty()) return 0.0f;
    measure_.Build(text, StyleAt(fontSize, 0.0f));
    return measure_.preferredWidth();
}

float Text::preferredHeight() {
    if (!(fontSize > 0) || text.empty()) return 0.0f;
    float wrap = 0.0f;
    if (wordWrap)
        if (RectTransform* rt = rectTransform()) wrap = rt->rect().width;
    measure_.Build(text, StyleAt(fontSize, wrap > 0 ? wrap : 0.0f));
    return measure_.preferredHeight();
}

void Text::PrepareGlyphs(const std::string& chars) {
    RectTransform* rt = rectTransform();
    Vec2 q[4];
    if (!rt || !(fontSize > 0) || !rt->GetScreenCorners(q)) return;
    // The canvas-to-screen scale, from how much screen the rectangle covers.
    Rect r = rt->rect();
    float area = std::fabs(r.width * r.height);
    float screenArea = 0.5f * std::fabs((q[2].x - q[0].x) * (q[3].y - q[1].y) - (q[3].x - q[1].x) * (q[2].y - q[0].y));
    if (!(area > 0) || !(screenArea > 0)) return;
    float px = fontSize * std::sqrt(screenArea / area);
    Font* font = Font::Default(bold);
    font->Prepare(text + chars, px);
    // A stroked glyph costs several plain ones and most texts show few of the characters they
    // could, so only what the text shows now is stroked ahead; a character it shows later is
    // stroked once, when first drawn.
    if (outlineWidth > 0) font->Prepare(text, px, outlineWidth / fontSize);
}

void Text::Populate(const UIDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt || !ctx.out || text.empty() || !(fontSize > 0) || !(ctx.pixelScale > 0)) return;
    float alpha = color.a * ctx.tint.a;
    if (alpha <= 0) return;
    Rect r = rt->rect();
    // Lay out at the on-screen size so glyphs are rasterised sharp, then map back to local units.
    float scale = LayoutScaleFor(ctx.pixelScale);
    layoutScale_ = scale;
    float px = fontSize * scale;
    float wrap = (wordWrap && r.width > 0) ? r.width * scale : 0.0f;
    draw_.Build(text, StyleAt(px, wrap));

    MeshMemo::Key key;
    key.Add(static_cast<uint32_t>(draw_.version())), key.Add(static_cast<uint32_t>(draw_.version() >> 32));
    key.Add(r.x), key.Add(r.y), key.Add(r.width), key.Add(r.height), key.Add(scale);
    key.Add(ctx.tint.r), key.Add(ctx.tint.g), key.Add(ctx.tint.b), key.Add(alpha);
    key.Add(static_cast<uint32_t>(alignment) | static_cast<uint32_t>(verticalAlignment) << 8 |
            static_cast<uint32_t>(shadow) << 16);
    key.Add(shadowOffset), key.Add(shadowColor), key.Add(outlineWidth), key.Add(outlineColor);
    if (!built_ || !(key == builtFrom_)) {
        BuildLocal(ctx, r, scale);
        builtFrom_ = key;
        built_ = true;
    }
    for (const Run& run : runs_) {
        ScreenVertex* d = ctx.out->AppendTriangles(run.count, run.texture);
        if (!d) continue;
        const ScreenVertex* src = localVerts_.data() + run.first;
        for (uint32_t i = 0; i < run.count; ++i) d[i] = {ctx.ToCanvas(src[i].pos), src[i].color, src[i].uv};
    }
}

float Text::LayoutScaleFor(float pixelScale) const {
    if (holdLayoutSize_ && layoutScale_ > 0) return layoutScale_;
    if (!(fontSize > 0) || !(pixelScale > 0)) return 0;
    // The font draws from a raster size anyway: laid out at that size, a text whose scale on the
    // screen moves a little (a word squashed by a hit) keeps its layout and its canvas's mesh.
    return static_cast<float>(Font::RasterSize(fontSize * pixelScale)) / fontSize;
}

void Text::AddLook(MeshMemo::Key& key, std::string& shown) const {
    Graphic::AddLook(key, shown);
    shown = text;
    key.Add(fontSize), key.Add(lineSpacing), key.Add(outlineWidth), key.Add(outlineColor);
    key.Add(shadowOffset), key.Add(shadowColor);
    key.Add(static_cast<uint32_t>(alignment) | static_cast<uint32_t>(verticalAlignment) << 4 |
            static_cast<uint32_t>(bold) << 8 | static_cast<uint32_t>(richText) << 9 | static_cast<uint32_t>(wordWrap) << 10 |
            static_cast<uint32_t>(shadow) << 11 | static_cast<uint32_t>(holdLayoutSize_) << 12);
}

int Text::OutlinePixels(float layoutScale) const {
    if (!(outlineWidth > 0) || !(fontSize > 0)) return 0;
    // The stroke is outlineWidth canvas units on screen: outlineWidth * layoutScale pixels, which
    // at the raster size the glyphs come from is the outline's share of the font size.
    return Font::OutlinePixels(outlineWidth / fontSize, Font::RasterSize(fontSize * layoutScale));
}

void Text::BuildLocal(const UIDrawContext& ctx, Rect r, float layoutScale) {
    localVerts_.clear();
    runs_.clear();
    float alpha = color.a * ctx.tint.a;
    Vec2 anchor{AnchorX(alignment), AnchorY(verticalAlignment)};
    Vec2 origin{r.x + anchor.x * r.width, r.y + anchor.y * r.height};
    static WorldMesh local;
    Color tint{ctx.tint.r, ctx.tint.g, ctx.tint.b, alpha};

    auto emit = [&](Vec2 offset, const Color* flat) {
        for (const WorldMesh::Batch& b : local.batches) {
            if (b.count == 0) continue;
            Run run{b.texture, static_cast<uint32_t>(localVerts_.size()), b.count};
            for (uint32_t i = b.first; i < b.first + b.count; ++i) {
                const DrawVertex& w = local.vertices[i];
                Color c = flat ? Color{flat->r, flat->g, flat->b, flat->a * w.color.a} : w.color;
                localVerts_.push_back({origin + offset + w.pos, Rgba8::From(c), ClampUv(w.uv)});
            }
            runs_.push_back(run);
        }
    };
    // Vertex alpha already carries the fade, so shadow and outline fade with the text.
    if (shadow) {
        local.Clear();
        draw_.AppendTriangles(local, 1.0f / layoutScale, anchor, tint);
        local.Close();
        emit(shadowOffset, &shadowColor);
    }
    // One mesh: every letter's outline (stroked glyphs from the atlas), then the letters.
    local.Clear();
    draw_.AppendTriangles(local, 1.0f / layoutScale, anchor, tint, OutlinePixels(layoutScale), outlineColor);
    local.Close();
    emit({0, 0}, nullptr);
}

}  // namespace eng
