/*
 * Checks how anchors, pivot, size and anchored position become a rectangle, in the parent's space
 * and on the screen. The layout tests use a 1000 x 500 parent without a canvas, so the parent's
 * edges lie at x -500 and 500 and y -250 and 250 around its centred pivot. A table covers single
 * layouts, and separate tests then change one input, such as the parent's size or the pivot, and
 * check what moves and what stays. The last tests put elements on a canvas and compare pixel
 * positions and hits.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "UIFixture.h"

namespace {
using eng::Rect;
using eng::RectTransform;
using eng::Vec2;
using eng::Vec3;

void ExpectRectNear(Rect a, Rect b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.width, b.width, 1e-3f) << what;
    EXPECT_NEAR(a.height, b.height, 1e-3f) << what;
}

struct LayoutCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect localRect;   // relative to the pivot
    Vec2 localPos;    // pivot in the parent's space (parent: 1000 x 500, centred pivot)
};

// Size is the anchor span times the parent's size plus sizeDelta. The stretched row gives 1000 -
// 20 = 980 by 500 - 40 = 460, and a centred pivot puts its left edge at -490. The position starts
// from the point the pivot picks between the anchors: the bottom strip's is at y -250, and moving
// it by 700 gives 450.
const LayoutCase kLayoutCases[] = {
    {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {-50, -25, 100, 50}, {0, 0}},
    {"centred, moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {30, -40}, {-50, -25, 100, 50}, {30, -40}},
    {"full stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {-490, -230, 980, 460}, {0, 0}},
    {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {0, 0, 100, 50}, {-490, -230}},
    {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {200, 100}, {-10, -10}, {-200, -100, 200, 100}, {490, 240}},
    {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 80}, {0, 700}, {-500, 0, 1000, 80}, {0, 450}},
    {"right half", {0.5f, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0}, {0, -250, 500, 500}, {0, 0}},
};

class RectLayoutTable : public test::UIFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RectLayoutTable, AnchorsPivotAndSizeGiveTheRect) {
    const LayoutCase& c = GetParam();
    RectTransform* parent = RectTransform::Create("Parent");
    parent->SetSizeDelta({1000, 500});
    RectTransform* r = RectTransform::Create("Child", parent);
    r->SetAnchors(c.anchorMin, c.anchorMax);
    r->SetPivot(c.pivot);
    r->SetSizeDelta(c.sizeDelta);
    r->SetAnchoredPosition(c.anchoredPosition);

    ExpectRectNear(r->rect(), c.localRect, c.name);
    EXPECT_NEAR(r->localPosition().x, c.localPos.x, 1e-3f) << c.name;
    EXPECT_NEAR(r->localPosition().y, c.localPos.y, 1e-3f) << c.name;
    // Reading the anchored position back shows that it survives the conversion to a local
    // position.
    EXPECT_NEAR(r->anchoredPosition().x, c.anchoredPosition.x, 1e-3f) << c.name;
    EXPECT_NEAR(r->anchoredPosition().y, c.anchoredPosition.y, 1e-3f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(InParent1000x500, RectLayoutTable, ::testing::ValuesIn(kLayoutCases),
                         [](const auto& info) {
                             // Test names may not hold spaces or punctuation, so "bottom-left
                             // corner" becomes "bottom_left_corner". Two case names that differ
                             // only in such characters would collide. The cast matters because
                             // isalnum is undefined for negative char values.
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

class RectTransformTest : public test::UIFixture {};

TEST_F(RectTransformTest, ResizingAParentKeepsChildrenAtTheirAnchoredPositions) {
    RectTransform* parent = RectTransform::Create("Panel");
    parent->SetSizeDelta({1000, 500});
    RectTransform* corner = RectTransform::Create("Corner", parent);
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetAnchoredPosition({-10, -10});
    RectTransform* strip = RectTransform::Create("Strip", parent);
    strip->SetAnchors({0, 0}, {1, 0});
    strip->SetSizeDelta({0, 50});
    RectTransform* inStrip = RectTransform::Create("Label", strip);
    inStrip->SetAnchors({1, 0.5f}, {1, 0.5f});
    inStrip->SetAnchoredPosition({-5, 0});

    // The resize comes after the children are placed, so their positions have to be worked out
    // again from the anchors. The parent's corner moves to (300, 150), which puts the corner child
    // at (290, 140).
    parent->SetSizeDelta({600, 300});
    EXPECT_EQ(corner->anchoredPosition(), (Vec2{-10, -10}));
    EXPECT_NEAR(corner->localPosition().x, 290.0f, 1e-3f);
    EXPECT_NEAR(corner->localPosition().y, 140.0f, 1e-3f);
    EXPECT_NEAR(strip->rect().width, 600.0f, 1e-3f);
    // The grandchild hangs off the strip's right end, which moved with the parent.
    EXPECT_NEAR(inStrip->localPosition().x, 295.0f, 1e-3f);
    EXPECT_NEAR(inStrip->anchoredPosition().x, -5.0f, 1e-4f);
}

// Offsets are distances from the anchored edges: the width is 1000 - 10 - 30 = 960 and the height
// 500 - 20 - 40 = 440. Both are read back only after both are set, so a setter that disturbed the
// other corner would be caught.
TEST_F(RectTransformTest, OffsetsRoundTripAndShapeAStretchedRect) {
    RectTransform* parent = RectTransform::Create("Panel");
    parent->SetSizeDelta({1000, 500});
    RectTransform* r = RectTransform::Create("Inset", parent);
    r->SetAnchors({0, 0}, {1, 1});
    r->SetOffsetMin({10, 20});
    r->SetOffsetMax({-30, -40});
    EXPECT_NEAR(r->offsetMin().x, 10.0f, 1e-3f);
    EXPECT_NEAR(r->offsetMin().y, 20.0f, 1e-3f);
    EXPECT_NEAR(r->offsetMax().x, -30.0f, 1e-3f);
    EXPECT_NEAR(r->offsetMax().y, -40.0f, 1e-3f);
    EXPECT_NEAR(r->rect().width, 960.0f, 1e-3f);
    EXPECT_NEAR(r->rect().height, 440.0f, 1e-3f);
    Vec3 c[4];
    r->GetLocalCorners(c);
    // Local corners are relative to the pivot, so the local position is added to reach the
    // parent's space. The first corner is the lower left, at -500 + 10 and -250 + 20.
    eng::Vec3 bl = r->localPosition() + c[0];
    EXPECT_NEAR(bl.x, -490.0f, 1e-3f);
    EXPECT_NEAR(bl.y, -230.0f, 1e-3f);
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsSetsTheWidthWhateverTheAnchorsSpan) {
    RectTransform* parent = RectTransform::Create("Panel");
    parent->SetSizeDelta({1000, 500});
    RectTransform* stretched = RectTransform::Create("Cover", parent);
    stretched->SetAnchors({0, 0}, {1, 1});
    stretched->SetSizeDelta({0, 0});
    stretched->SetAnchoredPosition({12, 0});
    // The anchors span the parent's full 1000, so a width of 300 needs a sizeDelta of 300 - 1000 =
    // -700. The other axis and the anchored position must stay as they were.
    stretched->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_NEAR(stretched->rect().width, 300.0f, 1e-3f);
    EXPECT_NEAR(stretched->rect().height, 500.0f, 1e-3f);
    EXPECT_NEAR(stretched->sizeDelta().x, -700.0f, 1e-3f);
    EXPECT_NEAR(stretched->anchoredPosition().x, 12.0f, 1e-4f);
}

// The anchored position says where the pivot sits, so a new pivot shifts the box around that
// point. Here the box goes from x -50 to 50 over to x 0 to 100.
TEST_F(RectTransformTest, PivotChangeKeepsTheAnchoredPositionAndMovesTheRect) {
    RectTransform* parent = RectTransform::Create("Panel");
    parent->SetSizeDelta({1000, 500});
    RectTransform* r = RectTransform::Create("Box", parent);
    r->SetSizeDelta({100, 100});
    r->SetAnchoredPosition({0, 0});
    r->SetPivot({0, 0});
    EXPECT_EQ(r->anchoredPosition(), (Vec2{0, 0}));
    Vec3 w[4];
    r->GetWorldCorners(w);
    EXPECT_NEAR(w[0].x, 0.0f, 1e-3f);  // the lower-left corner now sits at the anchor
    EXPECT_NEAR(w[2].x, 100.0f, 1e-3f);
}

TEST_F(RectTransformTest, ScreenCornersOfAnElementOnAScaledCanvas) {
    // Half the reference size on both axes gives a canvas scale of 0.5. The fixture's TearDown
    // puts the screen back to 1080 x 1920.
    eng::Input::SetScreenSize(540, 960);
    eng::Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* r = MakeRect(RectOf(canvas), "Box", {100, -200}, {100, 60});
    eng::Rect s = r->ScreenRect();
    // Half-size screen: the canvas unit is half a pixel.
    EXPECT_NEAR(s.x, 270.0f + 50 - 25, 1e-3f);
    EXPECT_NEAR(s.y, 480.0f - 100 - 15, 1e-3f);
    EXPECT_NEAR(s.width, 50.0f, 1e-3f);
    EXPECT_NEAR(s.height, 30.0f, 1e-3f);
    EXPECT_EQ(r->ScreenCenter(), (Vec2{320, 380}));
    EXPECT_TRUE(r->ContainsScreenPoint({320, 380}));
    // The box reaches 25 pixels either side of x 320, so its right edge is at 345 and 350 misses.
    EXPECT_FALSE(r->ContainsScreenPoint({350, 380}));
}

TEST_F(RectTransformTest, RotatedElementIsHitOnlyInsideItsTurnedShape) {
    eng::Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* r = MakeRect(RectOf(canvas), "Bar", {0, 0}, {400, 20});
    // Turned by 90 degrees, the bar covers x 530 to 550 and y 760 to 1160. The second point, (690,
    // 960), lies within the unturned bar and would be hit if the rotation were ignored.
    r->SetLocalEulerAngles({0, 0, 90});
    EXPECT_TRUE(r->ContainsScreenPoint({540, 960 + 150}));
    EXPECT_FALSE(r->ContainsScreenPoint({540 + 150, 960}));
}

TEST_F(RectTransformTest, ZeroSizeAndCanvaslessElementsHaveNoScreenArea) {
    eng::Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* flat = MakeRect(RectOf(canvas), "Flat", {0, 0}, {0, 0});
    // The point is exactly where the element sits, so only its missing area can make this a miss.
    EXPECT_FALSE(flat->ContainsScreenPoint({540, 960}));
    RectTransform* loose = RectTransform::Create("Loose");
    Vec2 q[4];
    // With no canvas above it there is no mapping to the screen: the corner query reports false
    // and the centre falls back to zero.
    EXPECT_FALSE(loose->GetScreenCorners(q));
    EXPECT_EQ(loose->ScreenCenter(), (Vec2{0, 0}));
}

}  // namespace
