#include "engine/render/WorldText.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace eng {
namespace {
constexpr float kMeasurePixels = 64.0f;
}

void WorldText::Layout(float pixelSize) {
    TextStyle st;
    st.pixelSize = pixelSize;
    st.color = Color::White();  // the colour multiplies in at drawing, so fades need no relayout
    st.align = alignment;
    st.valign = verticalAlignment;
    st.bold = bold;
    st.richText = richText;
    st.maxWidth = maxWidth > 0 && fontSize > 0 ? maxWidth * pixelSize / fontSize : 0;
    layout_.Build(text, st);
    layoutPixelSize_ = pixelSize;
}

float WorldText::preferredWidth() {
    float px = layoutPixelSize_ > 0 ? layoutPixelSize_ : kMeasurePixels;
    Layout(px);
    return fontSize > 0 ? layout_.preferredWidth() * fontSize / px : 0;
}

float WorldText::preferredHeight() {
    float px = layoutPixelSize_ > 0 ? layoutPixelSize_ : kMeasurePixels;
    Layout(px);
    return fontSize > 0 ? layout_.preferredHeight() * fontSize / px : 0;
}

int WorldText::OutlinePixels(float rasterSize) const {
    if (!(outlineWidth > 0) || !(fontSize > 0)) return 0;
    return Font::OutlinePixels(outlineWidth / fontSize, Font::RasterSize(rasterSize));
}

void WorldText::PrepareGlyphs(float pixelsPerUnit, const std::string& chars) {
    float onScreen = fontSize * std::fabs(transform()->lossyScale().y) * pixelsPerUnit;
    if (onScreen >= 1.0f)
        Font::Default(bold)->Prepare(text + chars, onScreen, outlineWidth > 0 && fontSize > 0 ? outlineWidth / fontSize : 0);
}

bool WorldText::PrepareLocal(float pixelsPerUnit) {
    if (text.empty() || fontSize <= 0 || color.a <= 0) return false;
    Vec3 s = transform()->lossyScale();
    float onScreen = fontSize * std::fabs(s.y) * pixelsPerUnit;
    if (onScreen < 1.0f) return false;
    // Lay out at the raster size the font will use anyway, so small size changes (a growing
    // word) reuse the same layout and atlas.
    float px = holdLayoutSize_ && drawnPixelSize_ > 0 ? drawnPixelSize_ : static_cast<float>(Font::RasterSize(onScreen));
    drawnPixelSize_ = px;
    Layout(px);
    Vec2 anchor{alignment == TextAlign::Left ? 0.0f : alignment == TextAlign::Center ? 0.5f : 1.0f,
                verticalAlignment == TextVAlign::Bottom ? 0.0f : verticalAlignment == TextVAlign::Middle ? 0.5f : 1.0f};
    float units = fontSize / px;
    const int outline = OutlinePixels(px);
    if (localLayout_ == layout_.version() && localLayout_ != 0 && localUnits_ == units && localAnchor_ == anchor &&
        localColor_ == color && localOutline_ == outline && (outline == 0 || localOutlineColor_ == outlineColor))
        return !local_.vertices.empty();
    local_.Clear();
    // The text's own <color> tags are kept; the component colour tints everything.
    layout_.AppendTriangles(local_, units, anchor, color, outline, outlineColor);
    local_.Close();
    local_.Pack();
    localLayout_ = layout_.version();
    localUnits_ = units;
    localAnchor_ = anchor;
    localColor_ = color;
    localOutline_ = outline;
    localOutlineColor_ = outlineColor;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (size_t i = 0; i < local_.vertices.size(); ++i) {
        Vec2 p = local_.vertices[i].pos;
        if (i == 0 || p.x < x0) x0 = p.x;
        if (i == 0 || p.x > x1) x1 = p.x;
        if (i == 0 || p.y < y0) y0 = p.y;
        if (i == 0 || p.y > y1) y1 = p.y;
    }
    localBounds_ = {x0, y0, x1 - x0, y1 - y0};
    return !local_.vertices.empty();
}

void WorldText::BuildWorldMesh(WorldMesh& out, float pixelsPerUnit) {
    if (!PrepareLocal(pixelsPerUnit)) return;
    uint32_t first = static_cast<uint32_t>(out.vertices.size());
    for (const WorldMesh::Batch& b : local_.batches) {
        out.Use(b.texture);
        out.vertices.insert(out.vertices.end(), local_.vertices.begin() + b.first, local_.vertices.begin() + b.first + b.count);
    }
    out.Close();
    out.Transform(transform()->localToWorldMatrix(), first);
}

void WorldText::OnWillRender(const Camera& camera) {
    // Laid out even when off-screen: the word's measured width must not depend on whether it
    // was visible.
    prepared_ = PrepareLocal(camera.pixelsPerUnit());
}

bool WorldText::GetWorldBounds(Rect& out, Mat4& m) const {
    // Nothing to show: left to Render, which draws nothing.
    if (!prepared_) return false;
    const Rect& b = localBounds_;
    m = transform()->localToWorldMatrix();
    out = WorldBoxOf(m, b.x, b.y, b.x + b.width, b.y + b.height);
    return std::isfinite(out.width) && std::isfinite(out.height);
}

void WorldText::Render(const RenderContext& ctx) {
    // Already laid out for this camera when OnWillRender ran (then this only checks the cache).
    if (!PrepareLocal(ctx.pixelsPerUnit)) return;
    if (ctx.localToWorld) {
        ctx.SubmitLocal(local_, *ctx.localToWorld);
        return;
    }
    Mat4 m = transform()->localToWorldMatrix();
    const Rect& b = localBounds_;
    if (ctx.culling && !ctx.Shows(WorldBoxOf(m, b.x, b.y, b.x + b.width, b.y + b.height))) return;
    ctx.SubmitLocal(local_, m);
}

}  // namespace eng
