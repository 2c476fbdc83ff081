/*
 * Checks how text is measured and what it puts into a draw list. The fixture places one text
 * element on a canvas, and the tests change its string or style, then either read its preferred
 * size or build a draw list and look at the vertices. Vertex counts rely on each letter being one
 * quad of six vertices, written in layers from the back to the front. The tests need a default
 * font and are skipped where none is found.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "UIFixture.h"
#include "support/VertexBounds.h"
#include "engine/render/Font.h"
#include "engine/ui/UISystem.h"

namespace {
using eng::Text;

class TextTest : public test::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        eng::Font* f = eng::Font::Default();
        // The skip leaves SetUp at once, so canvas and text stay null; the test body isn't run
        // then.
        if (!f || !f->valid()) GTEST_SKIP() << "no font on this machine";
        canvas = MakeCanvas("Canvas");
        text = MakeRect(RectOf(canvas), "Word", {0, 0}, {600, 100})->gameObject()->AddComponent<Text>();
        text->fontSize = 50;
    }
    // Measuring replaces the shared element's string, so the text keeps the last one measured.
    float WidthOf(const std::string& s) {
        text->SetText(s);
        return text->preferredWidth();
    }
    eng::Canvas* canvas = nullptr;
    Text* text = nullptr;
};

TEST_F(TextTest, PreferredWidthGrowsWithTheText) {
    float a = WidthOf("c");
    float ab = WidthOf("ca");
    float abc = WidthOf("cat");
    EXPECT_GT(a, 0.0f);
    EXPECT_GT(ab, a);
    EXPECT_GT(abc, ab);
    EXPECT_EQ(WidthOf(""), 0.0f);
}

TEST_F(TextTest, ColourTagsTakeNoRoom) {
    float plain = WidthOf("cat");
    EXPECT_NEAR(WidthOf("<color=\"black\">c</color>at"), plain, 0.01f);
    EXPECT_NEAR(WidthOf("<color=\"black\">c</color><color=\"black\">a</color>t"), plain, 0.01f);
    // With rich text off the tags are plain characters.
    text->richText = false;
    // The tag characters now count as letters, which makes the line far longer than three letters;
    // the factor of two leaves room for any font.
    EXPECT_GT(WidthOf("<color=\"black\">c</color>at"), plain * 2);
}

TEST_F(TextTest, PreferredWidthIsInCanvasUnitsWhateverTheScreen) {
    float atReference = WidthOf("keystorm");
    eng::Input::SetScreenSize(540, 960);
    Frames(1);
    // Halving the screen halves the pixel size of the glyphs, so this fails if the width is
    // returned in pixels instead of canvas units.
    EXPECT_NEAR(WidthOf("keystorm"), atReference, 0.01f);
    EXPECT_NEAR(WidthOf("keystorm\nab"), atReference, 0.01f);  // the widest line counts
}

TEST_F(TextTest, WordWrapAddsLinesToThePreferredHeight) {
    text->SetText("the quick brown fox jumps over the lazy dog");
    float oneLine = text->preferredHeight();
    text->wordWrap = true;
    // The first height was taken with wrapping off. At font size 50 the sentence can't fit into
    // 300 units, so it has to break.
    eng::RectTransform::Of(text->gameObject())->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Horizontal, 300);
    EXPECT_GT(text->preferredHeight(), oneLine * 1.5f);
}

TEST_F(TextTest, DrawsInsideItsRectAndFadesWithItsAlpha) {
    text->SetText("cat");
    text->alignment = eng::TextAlign::Center;
    text->verticalAlignment = eng::TextVAlign::Middle;
    text->color = eng::Color(1, 1, 1, 0.5f);
    eng::DrawList dl;
    eng::UISystem::BuildDrawList(dl);
    ASSERT_FALSE(dl.vertices.empty());
    float x0 = 1e9f, x1 = -1e9f;
    for (const auto& v : dl.vertices) {
        x0 = std::min(x0, v.pos.x);
        x1 = std::max(x1, v.pos.x);
        // The check covers every vertex, so a letter that missed the fade would be caught.
        EXPECT_EQ(v.color.a, eng::Rgba8::From(eng::Color(1, 1, 1, 0.5f)).a);
    }
    // Centred on the screen's middle, about as wide as its preferred width.
    EXPECT_NEAR((x0 + x1) * 0.5f, 540.0f, 6.0f);
    // The drawn quads and the preferred width needn't agree exactly, as glyph boxes differ from
    // the advance widths, hence the loose tolerance.
    EXPECT_NEAR(x1 - x0, text->preferredWidth(), 8.0f);
}

TEST_F(TextTest, OutlineIsOneStrokedGlyphUnderEachLetterAndTheShadowOneCopy) {
    text->SetText("cat");
    eng::DrawList plain;
    eng::UISystem::BuildDrawList(plain);
    ASSERT_EQ(plain.vertices.size(), 3u * 6u);
    text->outlineWidth = 2;
    text->outlineColor = eng::Color(0.1f, 0.2f, 0.3f, 1);
    text->shadow = true;
    eng::DrawList decorated;
    eng::UISystem::BuildDrawList(decorated);
    // The shadow's letters, then an outline under each letter, then the letters on top.
    ASSERT_EQ(decorated.vertices.size(), plain.vertices.size() * 3);
    const size_t n = plain.vertices.size();
    for (size_t i = 0; i < n; ++i) {
        EXPECT_EQ(decorated.vertices[i].color, eng::Rgba8::From(text->shadowColor)) << i;
        EXPECT_EQ(decorated.vertices[n + i].color, eng::Rgba8::From(text->outlineColor)) << i;
        // Decoration must leave the letters themselves where they were, in their own colour.
        EXPECT_EQ(decorated.vertices[2 * n + i].pos, plain.vertices[i].pos) << i;
        EXPECT_EQ(decorated.vertices[2 * n + i].color, plain.vertices[i].color) << i;
    }
    // Each stroke surrounds its letter evenly by the outline's width (one canvas unit is a pixel
    // at the reference size).
    auto box = [&](size_t first) { return test::BoxOf(decorated.vertices, first, 6); };
    for (size_t letter = 0; letter < 3; ++letter) {
        eng::Rect edge = box(n + letter * 6), fill = box(2 * n + letter * 6);
        EXPECT_NEAR(edge.x + edge.width / 2, fill.x + fill.width / 2, 0.6f) << letter;
        EXPECT_NEAR(edge.y + edge.height / 2, fill.y + fill.height / 2, 0.6f) << letter;
        // An outline of 2 adds 2 pixels on each side, so the stroked box is about 4 pixels wider
        // and higher than its letter.
        EXPECT_NEAR(edge.width - fill.width, 2 * text->outlineWidth, 1.5f) << letter;
        EXPECT_NEAR(edge.height - fill.height, 2 * text->outlineWidth, 1.5f) << letter;
    }
}

TEST_F(TextTest, PreparedOutlinedTextRasterisesNothingWhenDrawn) {
    text->SetText("storm");
    // The outline is set before the glyphs are prepared, so the stroked glyphs can be prepared
    // along with the plain ones.
    text->outlineWidth = 3;
    text->PrepareGlyphs("");
    size_t glyphs = eng::Font::rasterisedGlyphCount();
    eng::DrawList dl;
    eng::UISystem::BuildDrawList(dl);
    // Five letters, each with an outline and a fill of six vertices, make 60. Without this check
    // the unchanged glyph count could simply mean that nothing was drawn.
    EXPECT_EQ(dl.vertices.size(), 2u * 5u * 6u);
    EXPECT_EQ(eng::Font::rasterisedGlyphCount(), glyphs);
}

}  // namespace
