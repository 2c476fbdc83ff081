// Screen fitting: the camera letterbox, the viewport-covering interface scale and the safe area,
// with the zero-size screen of a minimised window.
#include <gtest/gtest.h>

#include <cmath>

#include "core/AspectKeeper.h"
#include "core/ConstData.h"
#include "core/RectScalerWithViewport.h"
#include "core/SafeArea.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace {

using eng::Rect;
using eng::Vec2;

class ScreenFittingTest : public test::EngineFixture {
protected:
    // Screen size and safe area source are static state that outlives a test. Both go back to
    // their defaults here, or a later test would start with the last size used, such as 0x0.
    void TearDown() override {
        eng::Input::SetScreenSize(1080, 1920);
        game::SafeArea::safeAreaSource = nullptr;
        EngineFixture::TearDown();
    }
    // Compares with a small tolerance, since fractions such as 0.1 and 0.05 have no exact float
    // value.
    static void ExpectRect(const Rect& r, const Rect& want) {
        EXPECT_NEAR(r.x, want.x, 1e-5f);
        EXPECT_NEAR(r.y, want.y, 1e-5f);
        EXPECT_NEAR(r.width, want.width, 1e-5f);
        EXPECT_NEAR(r.height, want.height, 1e-5f);
    }
};

TEST_F(ScreenFittingTest, ReferenceWindowIsPortrait1080By1920) {
    EXPECT_EQ(game::ConstData::WINDOW_WIDTH, 1080.0f);
    EXPECT_EQ(game::ConstData::WINDOW_HEIGHT, 1920.0f);
}

// The viewport is given in fractions of the screen. At 1080x2400 a 1080x1920 picture fills the
// width and 1920 / 2400 = 0.8 of the height, leaving 0.1 above and below. At 1200x1920 it fills
// the height and 1080 / 1200 = 0.9 of the width, leaving 0.05 on each side.
TEST_F(ScreenFittingTest, AspectKeeperBarsTheLongerSide) {
    struct Case {
        float w, h;
        Rect viewport;
    };
    const Case cases[] = {
        {1080, 2400, {0, 0.1f, 1, 0.8f}},   // taller: bars above and below
        {1200, 1920, {0.05f, 0, 0.9f, 1}},  // wider: bars left and right
        {1080, 1920, {0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.w);
        auto r = game::AspectKeeper::FitViewport({1080, 1920}, c.w, c.h);
        // Stops the test here if there is no result, since the next line dereferences the
        // optional.
        ASSERT_TRUE(r.has_value());
        ExpectRect(*r, c.viewport);
    }
}

TEST_F(ScreenFittingTest, AspectKeeperFitsItsOwnCameraOnceAndLeaves) {
    eng::Input::SetScreenSize(1080, 2400);
    eng::GameObject* cam = eng::GameObject::Create("Camera");
    auto* camera = cam->AddComponent<eng::Camera>();
    auto* keeper = cam->AddComponent<game::AspectKeeper>();
    // The keeper picks up the camera on its own object as soon as it is added, with no frame
    // needed, so the camera must be added first.
    EXPECT_EQ(keeper->targetCamera.Get(), camera);
    Frames(1);
    ExpectRect(camera->rect, {0, 0.1f, 1, 0.8f});
    // After fitting, the keeper removes itself from the object. That is why the size change below
    // leaves the viewport alone.
    EXPECT_EQ(cam->GetComponent<game::AspectKeeper>(), nullptr);
    // Later size changes are not followed.
    eng::Input::SetScreenSize(1200, 1920);
    Frames(1);
    ExpectRect(camera->rect, {0, 0.1f, 1, 0.8f});
}

// A zero screen size or a zero reference size gives no viewport, as no ratio can be formed. The
// component then leaves the camera's full rectangle as it is and stays on the object, trying again
// each frame until a real size arrives; only then does it fit and remove itself.
TEST_F(ScreenFittingTest, AspectKeeperWaitsOutAZeroSizeScreen) {
    EXPECT_FALSE(game::AspectKeeper::FitViewport({1080, 1920}, 0, 0).has_value());
    EXPECT_FALSE(game::AspectKeeper::FitViewport({0, 0}, 1080, 1920).has_value());
    eng::Input::SetScreenSize(0, 0);
    eng::GameObject* cam = eng::GameObject::Create("Camera");
    auto* camera = cam->AddComponent<eng::Camera>();
    cam->AddComponent<game::AspectKeeper>();
    Frames(2);
    ExpectRect(camera->rect, {0, 0, 1, 1});
    EXPECT_NE(cam->GetComponent<game::AspectKeeper>(), nullptr);
    eng::Input::SetScreenSize(1200, 1920);
    Frames(1);
    ExpectRect(camera->rect, {0.05f, 0, 0.9f, 1});
    EXPECT_EQ(cam->GetComponent<game::AspectKeeper>(), nullptr);
}

// One screen size and match value with the expected result. Scale times size gives back the
// screen: 864 x 1.25 = 1080 and 1920 x 1.25 = 2400.
struct ScalerCase {
    int w, h;
    float match;
    float scale;
    Vec2 size;
};

class RectScalerTest : public ScreenFittingTest {
protected:
    // Creates the camera before the scaler, which reports an error when there is no main camera.
    // UpdateRect() is called by hand once the match value is set, so callers can check the result
    // without running a frame.
    game::RectScalerWithViewport* MakeScaler(float match) {
        eng::GameObject::Create("Camera")->AddComponent<eng::Camera>();
        eng::GameObject* ui = eng::GameObject::CreateWith<eng::RectTransform>("Panel");
        auto* scaler = ui->AddComponent<game::RectScalerWithViewport>();
        scaler->matchWidthOrHeight = match;
        scaler->UpdateRect();
        return scaler;
    }
    static eng::RectTransform* RectOf(game::RectScalerWithViewport* s) { return s->refRect.Get(); }
};

// Match 0 scales by width and match 1 by height. For 1080x2400 these give 1080 / 1080 = 1 and 2400
// / 1920 = 1.25, and the rectangle becomes the screen divided by that scale. A match of 3 gives
// the same result as 1, so values above the range are clamped. At 540x960 both ratios are 0.5, so
// the blend makes no difference.
TEST_F(RectScalerTest, ScaleCoversTheViewportByWidthHeightOrBlend) {
    const ScalerCase cases[] = {
        {540, 960, 0.0f, 0.5f, {1080, 1920}}, {540, 960, 0.5f, 0.5f, {1080, 1920}},
        {540, 960, 1.0f, 0.5f, {1080, 1920}}, {1080, 2400, 0.0f, 1.0f, {1080, 2400}},
        {1080, 2400, 1.0f, 1.25f, {864, 1920}}, {1080, 2400, 3.0f, 1.25f, {864, 1920}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " match " << c.match);
        // Each case builds its own camera and panel, so the engine is reset first; the screen size
        // is set after the reset so that it holds when the scaler is made.
        eng::Engine::ResetAll();
        eng::Input::SetScreenSize(c.w, c.h);
        auto* scaler = MakeScaler(c.match);
        eng::RectTransform* rt = RectOf(scaler);
        ASSERT_NE(rt, nullptr);
        EXPECT_NEAR(rt->localScale().x, c.scale, 1e-5f);
        EXPECT_NEAR(rt->localScale().z, c.scale, 1e-5f);
        EXPECT_NEAR(rt->sizeDelta().x, c.size.x, 1e-3f);
        EXPECT_NEAR(rt->sizeDelta().y, c.size.y, 1e-3f);
        // width() and height() give the viewport in pixels, not the size of the scaled rectangle.
        EXPECT_FLOAT_EQ(scaler->width(), static_cast<float>(c.w));
        EXPECT_FLOAT_EQ(scaler->height(), static_cast<float>(c.h));
    }
}

TEST_F(RectScalerTest, RescalesWhenTheViewportChanges) {
    auto* scaler = MakeScaler(1.0f);
    Frames(1);
    EXPECT_NEAR(RectOf(scaler)->localScale().x, 1.0f, 1e-5f);
    // From here the test no longer calls UpdateRect(): the component must notice the new height by
    // itself on the next frame. With match 1 the scale goes from 1920 / 1920 = 1 to 2400 / 1920 =
    // 1.25.
    eng::Input::SetScreenSize(1080, 2400);
    Frames(1);
    EXPECT_NEAR(RectOf(scaler)->localScale().x, 1.25f, 1e-5f);
    EXPECT_FLOAT_EQ(scaler->height(), 2400.0f);
}

TEST_F(RectScalerTest, ZeroSizeViewportLeavesTheRectangleUntilASizeReturns) {
    eng::Input::SetScreenSize(0, 0);
    auto* scaler = MakeScaler(0.0f);
    eng::RectTransform* rt = RectOf(scaler);
    Frames(2);
    EXPECT_FLOAT_EQ(rt->localScale().x, 1.0f);
    // Dividing a zero size by a zero scale would give NaN, which would then stick in the
    // rectangle; the scaler has to skip the update instead.
    EXPECT_FALSE(std::isnan(rt->sizeDelta().x));
    eng::Input::SetScreenSize(540, 960);
    Frames(1);
    EXPECT_NEAR(rt->localScale().x, 0.5f, 1e-5f);
}

// Builds the panel directly, because MakeScaler() would add a camera. Three frames pass without
// one, yet the log may hold a single error, so the scaler must remember that it has already
// reported it.
TEST_F(RectScalerTest, MissingMainCameraIsReportedOnce) {
    eng::GameObject* ui = eng::GameObject::CreateWith<eng::RectTransform>("Panel");
    ui->AddComponent<game::RectScalerWithViewport>();
    Frames(3);
    int errors = 0;
    for (const auto& line : eng::logging::Captured())
        if (line.level == eng::LogLevel::Error && line.text.find("no main camera") != std::string::npos) ++errors;
    EXPECT_EQ(errors, 1);
}

TEST_F(ScreenFittingTest, SafeAreaAnchorsToTheSafeShareOfTheScreen) {
    eng::Input::SetScreenSize(1080, 2400);
    // Stands in for the device's safe area: the top 100 of 2400 pixels are cut off. The anchors
    // are this rectangle divided by the screen size, so the upper one becomes 2300 / 2400, about
    // 0.958.
    game::SafeArea::safeAreaSource = [] { return Rect{0, 0, 1080, 2300}; };
    eng::GameObject* ui = eng::GameObject::CreateWith<eng::RectTransform>("Safe");
    ui->AddComponent<game::SafeArea>();
    Frames(1);
    auto* rt = eng::RectTransform::Of(ui);
    EXPECT_FLOAT_EQ(rt->anchorMin().x, 0.0f);
    EXPECT_FLOAT_EQ(rt->anchorMin().y, 0.0f);
    EXPECT_FLOAT_EQ(rt->anchorMax().x, 1.0f);
    EXPECT_NEAR(rt->anchorMax().y, 2300.0f / 2400.0f, 1e-6f);
}

// With a 0x0 screen there is nothing to divide by, so the anchors stay at their starting value of
// 0.5.
TEST_F(ScreenFittingTest, SafeAreaWithoutScreenSizeKeepsTheAnchors) {
    eng::Input::SetScreenSize(0, 0);
    eng::GameObject* ui = eng::GameObject::CreateWith<eng::RectTransform>("Safe");
    ui->AddComponent<game::SafeArea>();
    Frames(1);
    auto* rt = eng::RectTransform::Of(ui);
    EXPECT_EQ(rt->anchorMin(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(rt->anchorMax(), (Vec2{0.5f, 0.5f}));
}

}  // namespace
