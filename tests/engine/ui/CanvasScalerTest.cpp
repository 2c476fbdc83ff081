/*
 * Checks the factor that turns reference units into screen pixels, first as a static function of
 * sizes and match, then through a live canvas. The table drives one parameterized test, so another
 * blend case needs just another row. The fixture tests set the screen and the scaler's fields, run
 * a frame, and then read the canvas's factor and rectangle. The expected sizes follow from
 * dividing the screen by the factor, and child positions from multiplying by it.
 */
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "UIFixture.h"

namespace {
using eng::CanvasScaler;
using eng::Vec2;

struct ScaleCase {
    Vec2 screen;
    float match;
    float expected;
};

// Reference 1080 x 1920; the factor is 2^(log2(w/1080) + (log2(h/1920) - log2(w/1080)) * match).
const ScaleCase kScaleCases[] = {
    {{1080, 1920}, 0.0f, 1.0f},
    {{1080, 1920}, 1.0f, 1.0f},
    {{540, 960}, 0.0f, 0.5f},
    {{540, 960}, 0.5f, 0.5f},
    {{540, 960}, 1.0f, 0.5f},
    {{1080, 2400}, 0.0f, 1.0f},
    {{1080, 2400}, 1.0f, 1.25f},
    {{1080, 2400}, 0.5f, 1.118034f},   // sqrt(1.25): the geometric, not arithmetic, blend
    {{1200, 1920}, 0.0f, 1.111111f},
    {{1200, 1920}, 1.0f, 1.0f},
    {{1200, 1920}, 0.5f, 1.054093f},
    {{1440, 2560}, 0.3f, 1.333333f},
    {{1920, 1080}, 0.0f, 1.777778f},   // landscape window
    {{1920, 1080}, 1.0f, 0.5625f},
    {{1920, 1080}, 0.5f, 1.0f},
    {{1080, 2400}, 2.0f, 1.25f},       // match clamps to 1
    {{1080, 2400}, -1.0f, 1.0f},       // and to 0
};

class CanvasScaleTable : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScaleTable, ScaleFactorMatchesLogBlend) {
    const ScaleCase& c = GetParam();
    // The tolerance covers the table's rounding: 1.111111 stands for 1200/1080. Rows have no
    // names, so the message prints the inputs.
    EXPECT_NEAR(CanvasScaler::ComputeScaleFactor(c.screen, {1080, 1920}, c.match), c.expected, 1e-5f)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

INSTANTIATE_TEST_SUITE_P(Reference1080x1920, CanvasScaleTable, ::testing::ValuesIn(kScaleCases));

TEST(CanvasScaler, DegenerateSizesGiveOneInsteadOfInfinityOrNaN) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Compared exactly, because 1 is a fallback here and not a computed ratio: log2 of 0 is minus
    // infinity and log2 of a negative ratio is NaN.
    EXPECT_EQ(CanvasScaler::ComputeScaleFactor({0, 0}, {1080, 1920}, 0.5f), 1.0f);
    EXPECT_EQ(CanvasScaler::ComputeScaleFactor({1080, 1920}, {0, 1920}, 0.5f), 1.0f);
    EXPECT_EQ(CanvasScaler::ComputeScaleFactor({-5, 1920}, {1080, 1920}, 0.5f), 1.0f);
    // NaN fails ordinary comparisons, so it can slip through a clamp. Matching by height would
    // give 1.25 here; 1 is both the width factor and the fallback.
    EXPECT_NEAR(CanvasScaler::ComputeScaleFactor({1080, 2400}, {1080, 1920}, nan), 1.0f, 1e-6f);
}

TEST(CanvasScaler, ExpandAndShrinkTakeTheSmallerAndLargerRatio) {
    EXPECT_NEAR(CanvasScaler::ComputeScaleFactor({1080, 2400}, {1080, 1920}, 0, CanvasScaler::ScreenMatchMode::Expand), 1.0f, 1e-6f);
    // The ratios are 1080/1080 = 1 and 2400/1920 = 1.25. A blend with match 0 would give 1, so
    // 1.25 shows that the mode decides and not the match.
    EXPECT_NEAR(CanvasScaler::ComputeScaleFactor({1080, 2400}, {1080, 1920}, 0, CanvasScaler::ScreenMatchMode::Shrink), 1.25f, 1e-6f);
}

class CanvasScalerOnScreen : public test::UIFixture {};

TEST_F(CanvasScalerOnScreen, CanvasCoversTheScreenInReferenceUnits) {
    eng::Input::SetScreenSize(1080, 2400);
    eng::Canvas* canvas = MakeCanvas("Canvas");
    canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight = 1.0f;
    Frames(1);
    eng::RectTransform* rt = RectOf(canvas);
    EXPECT_NEAR(canvas->scaleFactor, 1.25f, 1e-5f);
    // Matched by height, the factor is 2400/1920 = 1.25, which leaves 1080/1.25 = 864 units of
    // width and the full 1920 of height.
    EXPECT_NEAR(rt->rect().width, 864.0f, 1e-3f);
    EXPECT_NEAR(rt->rect().height, 1920.0f, 1e-3f);
    EXPECT_NEAR(rt->localScale().x, 1.25f, 1e-5f);
}

TEST_F(CanvasScalerOnScreen, FollowsAScreenResizeAndKeepsAnchoredChildren) {
    eng::Canvas* canvas = MakeCanvas("Canvas");
    // A pause button anchored at the bottom centre, 700 units up.
    eng::RectTransform* button = eng::RectTransform::Create("Pause", RectOf(canvas));
    // With anchors and pivot both at the bottom centre, the anchored y is the distance from the
    // canvas's bottom edge to the button's.
    button->SetAnchors({0.5f, 0}, {0.5f, 0});
    button->SetPivot({0.5f, 0});
    button->SetSizeDelta({200, 100});
    button->SetAnchoredPosition({0, 700});
    Frames(1);
    EXPECT_NEAR(button->ScreenRect().y, 700.0f, 1e-3f);

    eng::Input::SetScreenSize(540, 960);
    Frames(1);
    // Both ratios are 0.5 on this screen, so the result does not depend on the match value.
    EXPECT_NEAR(canvas->scaleFactor, 0.5f, 1e-6f);
    // A resize changes the canvas's scale and leaves the child's own layout values alone; the
    // pixels below come out halved, 700 to 350 and 200 to 100.
    EXPECT_EQ(button->anchoredPosition(), (Vec2{0, 700}));
    eng::Rect r = button->ScreenRect();
    EXPECT_NEAR(r.y, 350.0f, 1e-3f);
    EXPECT_NEAR(r.width, 100.0f, 1e-3f);
    EXPECT_NEAR(r.x + r.width * 0.5f, 270.0f, 1e-3f);
}

TEST_F(CanvasScalerOnScreen, ConstantPixelSizeUsesItsOwnFactor) {
    eng::Canvas* canvas = MakeCanvas("Canvas");
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    // This is the scaler's own input field, separate from the canvas's scaleFactor. The 1080 px
    // screen is then 1080/2 = 540 units wide, whatever the reference size.
    scaler->scaleFactor = 2.0f;
    Frames(1);
    EXPECT_NEAR(RectOf(canvas)->rect().width, 540.0f, 1e-3f);
}

}  // namespace
