#include "engine/render/WorldText.h"

#include <cmath>

#include "engine/core/Transform.h"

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

void WorldText::BuildWorldMesh(WorldMesh& out, float pixelsPerUnit) {
    if (text.empty() || fontSize <= 0 || color.a <= 0) return;
    Vec3 s = transform()->lossyScale();
    float onScreen = fontSize * std::fabs(s.y) * pixelsPerUnit;
    if (onScreen < 1.0f) return;
    // Lay out at the raster size the font will use anyway, so small size changes (a growing
    // word) reuse the same layout and atlas.
    float px = static_cast<float>(Font::RasterSize(onScreen));
    Layout(px);
    Vec2 anchor{alignment == TextAlign::Left ? 0.0f : alignment == TextAlign::Center ? 0.5f : 1.0f,
                verticalAlignment == TextVAlign::Bottom ? 0.0f : verticalAlignment == TextVAlign::Middle ? 0.5f : 1.0f};
    uint32_t first = static_cast<uint32_t>(out.vertices.size());
    // The text's own <color> tags are kept; the component colour tints everything.
    layout_.AppendTriangles(out, fontSize / px, anchor, color);
    out.Close();
    out.Transform(transform()->localToWorldMatrix(), first);
}

}  // namespace eng
