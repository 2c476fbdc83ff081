/*
 * Runs the tween functions for UI elements on a panel under a canvas and checks where the values
 * stand after a stretch of run time. SetUp builds the canvas and panel afresh for each test; a
 * test starts a tween, advances with Seconds or Frames, then reads the element back. Waits run a
 * little past a tween's duration when its end value is wanted, and stop halfway when a partial
 * value is.
 */
#include "engine/ui/UITweens.h"

#include <gtest/gtest.h>

#include "UIFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace {
using eng::Vec2;

class UITweensTest : public test::UIFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first, and the canvas comes before the panel because the
        // panel is parented to the canvas's rect.
        UIFixture::SetUp();
        canvas = MakeCanvas("Canvas");
        panel = MakeRect(RectOf(canvas), "Panel", {0, -3000}, {1000, 1400});
    }
    eng::Canvas* canvas = nullptr;
    eng::RectTransform* panel = nullptr;
};

TEST_F(UITweensTest, AnchoredMoveReachesItsEndAndKeepsTheOtherAxis) {
    panel->SetAnchoredPosition({40, -3000});
    eng::tween::MoveAnchoredY(panel, -1000, 3.0f).SetEase(eng::Ease::OutBounce);
    Seconds(1.5);
    EXPECT_GT(panel->anchoredPosition().y, -3000.0f);
    Seconds(1.6);
    EXPECT_EQ(panel->anchoredPosition(), (Vec2{40, -1000}));

    // SetUpdate(true) makes the tween run on unscaled time, so it still covers its 0.3 seconds
    // after the time scale drops to 0 on the next line.
    eng::tween::MoveAnchored(panel, {540, 0}, 0.3f).SetUpdate(true);
    eng::Time::SetTimeScale(0);
    Seconds(0.4);
    EXPECT_EQ(panel->anchoredPosition(), (Vec2{540, 0}));
}

TEST_F(UITweensTest, MoveAnchoredXIsRelativeWhenAsked) {
    panel->SetAnchoredPosition({540, 0});
    // Relative means the value is added to the start: 540 + 1000 = 1540, where an absolute move
    // would end at 1000.
    eng::tween::MoveAnchoredX(panel, 1000, 0.2f).SetRelative();
    Seconds(0.3);
    EXPECT_EQ(panel->anchoredPosition(), (Vec2{1540, 0}));
}

TEST_F(UITweensTest, FadeChangesOnlyAlphaAndKillByGraphicStopsIt) {
    auto* t = MakeRect(panel, "Word", {0, 0}, {300, 80})->gameObject()->AddComponent<eng::Text>();
    t->color = eng::Color(0.2f, 0.4f, 0.6f, 1);
    eng::tween::Fade(t, 0, 0.5f);
    Seconds(0.25);
    float mid = t->color.a;
    EXPECT_GT(mid, 0.0f);
    EXPECT_LT(mid, 1.0f);
    // Kill finds the tween by the graphic it animates and returns how many it stopped. The wait
    // that follows would have carried the fade to 0, so an unchanged alpha shows that it really
    // ended.
    EXPECT_EQ(eng::tween::Kill(t), 1);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(t->color.a, mid);
    EXPECT_FLOAT_EQ(t->color.r, 0.2f);
}

TEST_F(UITweensTest, ColourGroupAndFillTweensReachTheirEnds) {
    auto* img = MakeRect(panel, "Bar", {0, 0}, {300, 80})->gameObject()->AddComponent<eng::Image>();
    auto* group = panel->gameObject()->AddComponent<eng::CanvasGroup>();
    img->SetFillAmount(0);
    eng::tween::ColorTo(img, eng::Color::Red(), 0.2f);
    eng::tween::Fade(group, 0.25f, 0.2f);
    eng::tween::FillAmount(img, 2.0f, 0.2f);  // overshooting values are clamped by the image
    Seconds(0.3);
    EXPECT_EQ(img->color, eng::Color::Red());
    EXPECT_FLOAT_EQ(group->alpha, 0.25f);
    EXPECT_FLOAT_EQ(img->fillAmount(), 1.0f);
}

TEST_F(UITweensTest, DestroyingTheElementEndsItsTweensQuietly) {
    bool completed = false;
    eng::tween::MoveAnchored(panel, {0, 0}, 1.0f).OnComplete([&] { completed = true; });
    eng::tween::Scale(panel, 2.0f, 1.0f);
    Frames(2);
    // Both tweens last 1 second and are still running here, so the longer wait below would expose
    // a late completion callback or a tween left in the active count.
    eng::Destroy(panel->gameObject());
    Seconds(1.5);
    EXPECT_FALSE(completed);
    EXPECT_EQ(eng::tween::ActiveCount(), 0);
}

TEST_F(UITweensTest, NullElementsGiveEmptyHandles) {
    EXPECT_FALSE(eng::tween::MoveAnchored(nullptr, {0, 0}, 1));
    // Fade takes a CanvasGroup as well as a Graphic, so the cast is needed to pick the overload
    // for a bare null.
    EXPECT_FALSE(eng::tween::Fade(static_cast<eng::Graphic*>(nullptr), 0, 1));
}

}  // namespace
