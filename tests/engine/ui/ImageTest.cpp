/*
 * Checks how an image's fill amount is clamped and what the image then puts into a draw list. The
 * clamp cases run on a bare image with no canvas, while the drawing tests set up one image on a
 * canvas, build a draw list and measure it. The fill tests read the list as covered area, bounds
 * and command count, so they don't depend on how a fill is cut into triangles. The image sits
 * centred on the 1080 x 1920 screen, covering x 340 to 740 and y 860 to 1060.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "UIFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UISystem.h"

namespace {
using eng::Image;

struct FillCase {
    float set, expected;
};
// Not-a-number needs its own row because comparisons with it are false, so a clamp made of plain
// comparisons can let it through. It has to come out as 0, while infinity counts as merely too
// large and gives 1.
const FillCase kFillCases[] = {
    {-0.5f, 0}, {0, 0}, {0.3f, 0.3f}, {1, 1}, {1.7f, 1}, {std::numeric_limits<float>::quiet_NaN(), 0},
    {std::numeric_limits<float>::infinity(), 1},
};

class ImageFillClamp : public ::testing::TestWithParam<FillCase> {};

TEST_P(ImageFillClamp, FillAmountStaysWithinZeroAndOne) {
    Image img;
    img.SetFillAmount(GetParam().set);
    EXPECT_FLOAT_EQ(img.fillAmount(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, ImageFillClamp, ::testing::ValuesIn(kFillCases));

// What one image put into a draw list: covered area and bounds, in screen pixels.
struct Drawn {
    float area = 0;
    eng::Rect bounds;
    size_t commands = 0;
};

class ImageDrawTest : public test::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        canvas = MakeCanvas("Canvas");
        image = MakeRect(RectOf(canvas), "Cover", {0, 0}, {400, 200})->gameObject()->AddComponent<Image>();
        image->type = Image::Type::Filled;
    }
    // Areas are summed per triangle without regard to winding, so overlapping triangles would
    // count twice and show up as too large an area.
    Drawn Draw() {
        eng::DrawList dl;
        eng::UISystem::BuildDrawList(dl);
        Drawn d;
        d.commands = dl.commands.size();
        // The bounds start inside out so that the first vertex replaces all four values.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const auto& cmd : dl.commands) {
            const eng::ScreenVertex* v = &dl.vertices[cmd.firstVertex];
            // The list's rows run down from the top; these checks think in y-up pixels.
            auto at = [&](uint32_t i) { return eng::Vec2{v[i].pos.x, dl.height() - v[i].pos.y}; };
            auto tri = [&](eng::Vec2 a, eng::Vec2 b, eng::Vec2 c) {
                d.area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
            };
            // A command without indices uses its vertices in order, three to a triangle.
            const uint32_t corners = cmd.indexCount ? cmd.indexCount : cmd.vertexCount;
            auto corner = [&](uint32_t k) {
                return at(cmd.indexCount ? static_cast<uint32_t>(dl.indices[cmd.firstIndex + k]) : k);
            };
            // Writing the test as k + 2 < corners avoids subtracting from an unsigned count, which
            // would wrap around for fewer than two corners.
            for (uint32_t k = 0; k + 2 < corners; k += 3) tri(corner(k), corner(k + 1), corner(k + 2));
            for (uint32_t i = 0; i < cmd.vertexCount; ++i) {
                x0 = std::min(x0, at(i).x);
                y0 = std::min(y0, at(i).y);
                x1 = std::max(x1, at(i).x);
                y1 = std::max(y1, at(i).y);
            }
        }
        // With no commands the inside-out start values must not leak out, so the bounds keep their
        // defaults.
        if (d.commands) d.bounds = {x0, y0, x1 - x0, y1 - y0};
        return d;
    }
    eng::Canvas* canvas = nullptr;
    Image* image = nullptr;
};

TEST_F(ImageDrawTest, HorizontalFillCoversItsFractionFromTheOrigin) {
    image->SetFillAmount(0.25f);
    Drawn d = Draw();
    EXPECT_NEAR(d.area, 400 * 200 * 0.25f, 1.0f);
    EXPECT_NEAR(d.bounds.x, 340.0f, 1e-2f);  // rect spans x 340..740
    EXPECT_NEAR(d.bounds.width, 100.0f, 1e-2f);

    // fillOrigin is a plain int read according to the fill method, hence the cast from that
    // method's own enum. From the right, a quarter of 400 covers x 640 to 740.
    image->fillOrigin = static_cast<int>(Image::OriginHorizontal::Right);
    d = Draw();
    EXPECT_NEAR(d.bounds.x, 640.0f, 1e-2f);
    EXPECT_NEAR(d.bounds.width, 100.0f, 1e-2f);
}

TEST_F(ImageDrawTest, VerticalFillFromTheTop) {
    image->fillMethod = Image::FillMethod::Vertical;
    image->fillOrigin = static_cast<int>(Image::OriginVertical::Top);
    image->SetFillAmount(0.5f);
    Drawn d = Draw();
    // The top half of y 860 to 1060 starts at 960.
    EXPECT_NEAR(d.bounds.y, 960.0f, 1e-2f);
    EXPECT_NEAR(d.bounds.height, 100.0f, 1e-2f);
    EXPECT_NEAR(d.area, 400 * 100, 1.0f);
}

TEST_F(ImageDrawTest, RadialFillSweepsFromItsOrigin) {
    image->fillMethod = Image::FillMethod::Radial360;
    image->fillOrigin = static_cast<int>(Image::Origin360::Bottom);
    image->SetFillAmount(0.25f);
    Drawn d = Draw();
    // Clockwise from the bottom: the lower-left quarter.
    EXPECT_NEAR(d.area, 400 * 200 * 0.25f, 1.0f);
    EXPECT_NEAR(d.bounds.x, 340.0f, 1e-2f);
    EXPECT_NEAR(d.bounds.width, 200.0f, 1e-2f);
    EXPECT_NEAR(d.bounds.y, 860.0f, 1e-2f);
    EXPECT_NEAR(d.bounds.height, 100.0f, 1e-2f);

    image->SetFillAmount(0.75f);
    EXPECT_NEAR(Draw().area, 400 * 200 * 0.75f, 1.0f);
}

// An amount of 0 must add no command at all, not one with empty triangles.
TEST_F(ImageDrawTest, EmptyFillDrawsNothingAndFullFillTheWholeRect) {
    image->SetFillAmount(0);
    EXPECT_EQ(Draw().commands, 0u);
    image->SetFillAmount(1);
    EXPECT_NEAR(Draw().area, 400 * 200, 1.0f);
}

TEST_F(ImageDrawTest, CanvasGroupAlphaFadesTheImage) {
    // The fixture makes the image Filled; a Simple one keeps the fill out of this check.
    image->type = Image::Type::Simple;
    canvas->gameObject()->AddComponent<eng::CanvasGroup>()->alpha = 0.5f;
    image->color = eng::Color(1, 1, 1, 0.8f);
    eng::DrawList dl;
    eng::UISystem::BuildDrawList(dl);
    ASSERT_FALSE(dl.vertices.empty());
    // The alphas multiply, 0.8 * 0.5 = 0.4. The expected value goes through the same byte
    // conversion, so rounding can't cause a mismatch.
    EXPECT_EQ(dl.vertices[0].color.a, eng::Rgba8::From(eng::Color(1, 1, 1, 0.4f)).a);
}

}  // namespace
