/*
 * Checks how a glyph atlas packs images into pages: slots on the same page must not overlap, a
 * page is added when the earlier ones are full, and an image that cannot be placed gets a null
 * page. The first two tests own their atlas, while the last goes through the fonts into the shared
 * one and so compares against the page count it finds on entry. Slots come back as texture
 * coordinates, which the helpers turn into whole pixels before comparing.
 */
#include "engine/render/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace {

constexpr int kPage = eng::GlyphAtlas::kPageSize;

struct PixelRect {
    int x, y, w, h;
};

PixelRect ToPixels(const eng::Rect& uv) {
    // Adding 0.5 before the cast rounds to the nearest pixel; uv times the page size can land just
    // under a whole number, and plain truncation would then lose one.
    return {static_cast<int>(uv.x * kPage + 0.5f), static_cast<int>(uv.y * kPage + 0.5f),
            static_cast<int>(uv.width * kPage + 0.5f), static_cast<int>(uv.height * kPage + 0.5f)};
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
    // The strict comparisons let rectangles share an edge: one at x 0 with width 6 and one at x 6
    // do not overlap.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(GlyphAtlasTest, GlyphsOfManySizesShareAlphaPagesWithoutOverlapping) {
    eng::GlyphAtlas atlas;
    std::vector<uint8_t> ink(128 * 128, 200);
    std::vector<std::pair<const eng::Texture*, PixelRect>> placed;
    // Sizes rise, fall and repeat, so tall and short images arrive mixed: 60 in all, with widths
    // from 6 (12 / 2 + 0) to 50 (90 / 2 + 5).
    for (int size : {12, 40, 13, 90, 41, 12, 64, 30, 90, 14})
        for (int i = 0; i < 6; ++i) {
            int w = size / 2 + i, h = size;
            eng::GlyphAtlas::Slot s = atlas.Place(w, h, ink.data(), w);
            ASSERT_NE(s.page, nullptr);
            PixelRect r = ToPixels(s.uv);
            EXPECT_EQ(r.w, w);
            EXPECT_EQ(r.h, h);
            for (const auto& [page, other] : placed)
                if (page == s.page) {
                    EXPECT_FALSE(Overlap(r, other)) << size << " " << i;
                }
            placed.push_back({s.page, r});
        }
    ASSERT_EQ(atlas.pageCount(), 1u);
    const eng::Texture* page = placed.front().first;
    EXPECT_EQ(page->format(), eng::Texture::Format::Alpha);
    // An alpha page costs one byte per pixel.
    EXPECT_EQ(atlas.bytes(), static_cast<size_t>(kPage) * kPage);
    // The pixels were copied where the slot says.
    const PixelRect& r = placed.back().second;
    EXPECT_EQ(page->pixels()[static_cast<size_t>(r.y) * kPage + static_cast<size_t>(r.x)], 200);
}

TEST(GlyphAtlasTest, APageIsAddedWhenTheOthersAreFullAndOversizedImagesAreRefused) {
    eng::GlyphAtlas atlas;
    std::vector<uint8_t> ink(200 * 200, 255);
    std::vector<eng::GlyphAtlas::Slot> slots;
    // Thirty images of 200 x 200 come to 1,200,000 pixels, which has to be more than one page can
    // hold for the checks below to mean anything.
    for (int i = 0; i < 30; ++i) slots.push_back(atlas.Place(200, 200, ink.data(), 200));
    EXPECT_GE(atlas.pageCount(), 2u);
    for (const auto& s : slots) EXPECT_NE(s.page, nullptr);
    EXPECT_EQ(slots.front().page, slots[1].page);
    EXPECT_NE(slots.front().page, slots.back().page);
    // A width equal to the page side is already refused, and so is an empty image.
    EXPECT_EQ(atlas.Place(kPage, 4, ink.data(), kPage).page, nullptr);
    EXPECT_EQ(atlas.Place(0, 4, ink.data(), 0).page, nullptr);
}

TEST(GlyphAtlasTest, EveryFontAndSizeRasterisesIntoTheSharedAtlas) {
    eng::Font* regular = eng::Font::Default();
    eng::Font* bold = eng::Font::Default(true);
    if (!regular->valid() || !bold->valid()) GTEST_SKIP() << "no DejaVu Sans font on this machine";
    size_t pages = eng::GlyphAtlas::Shared().pageCount();
    regular->Prepare("Atlas", 23);
    bold->Prepare("Atlas", 71);
    regular->Prepare("Atlas", 128);
    // A handful of glyphs never needs more than one new page, whatever their sizes and faces.
    EXPECT_LE(eng::GlyphAtlas::Shared().pageCount(), pages + 1);
    eng::DrawList a, b;
    regular->AppendRun(a, "A", 23, {0, 0}, eng::Color::White());
    bold->AppendRun(b, "A", 71, {0, 0}, eng::Color::White());
    ASSERT_FALSE(a.commands.empty());
    ASSERT_FALSE(b.commands.empty());
    ASSERT_NE(a.commands[0].texture, nullptr);
    ASSERT_NE(b.commands[0].texture, nullptr);
    EXPECT_EQ(a.commands[0].texture->format(), eng::Texture::Format::Alpha);
    EXPECT_EQ(b.commands[0].texture->format(), eng::Texture::Format::Alpha);
}

}  // namespace
