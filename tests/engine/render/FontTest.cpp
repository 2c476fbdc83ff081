/*
 * Checks measuring, drawing and laying out text with the default font. Measuring and drawing have
 * to agree on widths, while only drawing may rasterise glyphs, and glyphs and font files are kept
 * for reuse. The counters of glyphs and files are static and carry over between tests, so the
 * tests compare a count taken before with one taken after instead of expecting fixed totals.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"

namespace {

// Borrows the shared default font without owning it. A skip in the set-up keeps the test body from
// running, so the tests can use the font unchecked.
class FontTest : public ::testing::Test {
protected:
    void SetUp() override {
        font = eng::Font::Default();
        if (!font->valid()) GTEST_SKIP() << "no DejaVu Sans font on this machine";
    }
    eng::Font* font = nullptr;
};

TEST_F(FontTest, FoundThroughFontconfigWithoutAWindow) {
    EXPECT_NE(font->path().find("DejaVuSans"), std::string::npos);
    eng::Font* bold = eng::Font::Default(true);
    EXPECT_NE(bold->path().find("Bold"), std::string::npos);
    EXPECT_NE(bold, font);
}

TEST_F(FontTest, WidthGrowsWithTextAndSize) {
    float a = font->MeasureWidth("a", 32);
    float ab = font->MeasureWidth("ab", 32);
    float abc = font->MeasureWidth("abc", 32);
    EXPECT_GT(a, 0);
    EXPECT_GT(ab, a);
    EXPECT_GT(abc, ab);
    // Doubling the size need only double the width to within a tenth, as glyph advances may not
    // scale exactly.
    EXPECT_NEAR(font->MeasureWidth("abc", 64), abc * 2, abc * 0.1f);
    EXPECT_EQ(font->MeasureWidth("", 32), 0);
    EXPECT_GT(font->LineHeight(32), 32 * 0.9f);
}

TEST_F(FontTest, DrawingTheSameWordAgainRasterisesNothingNew) {
    eng::DrawList list;
    font->AppendRun(list, "zephyrquick", 40, {10, 10}, eng::Color::White());
    // Taken after the first drawing, which may have to rasterise the word's letters; from here on
    // they are all known.
    size_t after = eng::Font::rasterisedGlyphCount();
    for (int i = 0; i < 5; ++i) font->AppendRun(list, "zephyrquick", 40, {10, 10 + 50.0f * i}, eng::Color::White());
    // Slightly different sizes share a raster size, so a growing word is free too.
    font->AppendRun(list, "zephyrquick", 39.4f, {10, 10}, eng::Color::White());
    EXPECT_EQ(eng::Font::rasterisedGlyphCount(), after);
    EXPECT_FALSE(list.commands.empty());
    // A new letter is rasterised once.
    font->AppendRun(list, "zephyrquickW", 40, {10, 10}, eng::Color::White());
    // Exactly one more, so the letters already known are not rasterised again along with the new
    // one.
    EXPECT_EQ(eng::Font::rasterisedGlyphCount(), after + 1);
}

TEST_F(FontTest, MeasuringRasterisesNothing) {
    size_t before = eng::Font::rasterisedGlyphCount();
    font->MeasureWidth("measure only 123", 23);
    EXPECT_EQ(eng::Font::rasterisedGlyphCount(), before);
}

TEST_F(FontTest, GlyphQuadsSpanTheMeasuredWidth) {
    eng::DrawList list;
    float adv = font->AppendRun(list, "Hello", 48, {100, 200}, eng::Color::White());
    // Drawing returns the distance it advanced, which callers can use in place of a separate
    // measurement.
    EXPECT_NEAR(adv, font->MeasureWidth("Hello", 48), 0.5f);
    float minX = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (auto& v : list.vertices) {
        minX = std::min(minX, v.pos.x);
        maxX = std::max(maxX, v.pos.x);
        maxY = std::max(maxY, list.height() - v.pos.y);  // the list's rows run downwards
    }
    // The ink need not start or end exactly at the pen's positions, because glyphs have space at
    // their sides; hence the six pixels of slack.
    EXPECT_NEAR(minX, 100, 6);
    EXPECT_NEAR(maxX, 100 + adv, 6);
    // Capitals rise above the baseline by most of the size.
    EXPECT_GT(maxY, 200 + 48 * 0.6f);
}

TEST_F(FontTest, EverySizeComesFromTheFontsOneReadOfItsFile) {
    // Makes sure the regular font's file has been read before the files are counted.
    font->MeasureWidth("a", 20);
    const size_t files = eng::Font::loadedFileCount();
    EXPECT_GE(files, 1u);
    EXPECT_LE(files, 2u);  // the regular font and, if used yet, the bold one
    for (float size : {7.0f, 13.0f, 31.0f, 47.0f, 90.0f, 128.0f}) {
        font->Prepare("AVa", size);
        font->MeasureWidth("AVa", size);
    }
    EXPECT_EQ(eng::Font::loadedFileCount(), files);
}

TEST_F(FontTest, MeasuresStayTheSameWhateverSizeWasUsedInBetween) {
    // One face serves every size, so each measure must set the size it asks about.
    const std::string word = "AVATAR Wave";
    const float small = font->MeasureWidth(word, 19);
    // Measured between the two uses of size 19, and followed by drawing at 55, so a size left over
    // from an earlier call would show in the repeats below.
    const float large = font->MeasureWidth(word, 77);
    eng::DrawList list;
    font->AppendRun(list, "Tokyo", 55, {0, 0}, eng::Color::White());
    EXPECT_EQ(font->MeasureWidth(word, 19), small);
    EXPECT_EQ(font->MeasureWidth(word, 77), large);
    EXPECT_NEAR(font->LineHeight(19) * 77.0f / 19.0f, font->LineHeight(77), font->LineHeight(77) * 0.1f);
}

TEST_F(FontTest, MalformedUtf8DoesNotBreakMeasuring) {
    // The bytes ff and fe never occur in UTF-8, and e3 81 is a three-byte character cut short by
    // the end of the string. The literal is split before the c because c is a hex digit and would
    // otherwise be read as part of the escape.
    std::string bad = "ab\xff\xfe" "c\xe3\x81";
    // The bad bytes must add some width rather than vanish or end the text early.
    EXPECT_GT(font->MeasureWidth(bad, 20), font->MeasureWidth("abc", 20));
}

TEST_F(FontTest, LayoutKeepsTagColoursAndWrapsAtSpaces) {
    eng::TextLayout layout;
    eng::TextStyle st;
    st.pixelSize = 30;
    st.color = eng::Color::White();
    layout.Build("<color=black>ty</color>ped word", st);
    ASSERT_EQ(layout.lines().size(), 1u);
    const auto& pieces = layout.lines()[0].pieces;
    ASSERT_GE(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].text, "ty");
    EXPECT_TRUE(pieces[0].colorOverridden);
    EXPECT_EQ(pieces[0].color, eng::Color::Black());
    // Tags take no width, and cutting a word into coloured pieces must hardly change its length.
    EXPECT_NEAR(layout.preferredWidth(), font->MeasureWidth("typed word", 30), 2.0f);

    // Room for the longest word alone but for no two together, so each of the three words gets its
    // own line.
    st.maxWidth = font->MeasureWidth("typed", 30) + 2;
    layout.Build("typed word again", st);
    // Building again replaces the earlier line; otherwise there would be four.
    EXPECT_EQ(layout.lines().size(), 3u);
    EXPECT_LE(layout.preferredWidth(), st.maxWidth);
}

}  // namespace
