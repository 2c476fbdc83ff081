/*
 * Checks where canvases land on the screen, which canvas a nested one belongs to, and how groups
 * above a canvas fade it. Results are read from the outside, through screen positions, raycasts
 * and draw lists. Many checks change one thing and ask again with no frame in between, so the
 * answers have to follow the hierarchy as it stands at the call. Where the scaler's factor
 * matters, a frame runs first.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include "UIFixture.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UISystem.h"

namespace {
using eng::Vec2;

// The unnamed namespaces reopened further down are the same namespace within this file, so their
// tests can use this fixture too.
class CanvasTest : public test::UIFixture {
protected:
    eng::Camera* MakeCamera() {
        eng::GameObject* go = eng::GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        auto* cam = go->AddComponent<eng::Camera>();
        cam->orthographicSize = 5;  // 1920 px over 10 units: 192 px per unit
        // Placed back along z, so that objects at z 0 lie in front of the camera.
        go->transform()->SetPosition({0, 0, -10});
        return cam;
    }
};

TEST_F(CanvasTest, WorldSpaceGaugeFollowsItsEnemyAndTheCamera) {
    eng::Camera* cam = MakeCamera();
    eng::GameObject* enemy = eng::GameObject::Create("Soldier");
    enemy->transform()->SetPosition({2, 0, 0});

    eng::GameObject* canvasGo = eng::GameObject::CreateWith<eng::RectTransform>("Canvas");
    auto* canvas = canvasGo->AddComponent<eng::Canvas>();
    canvas->renderMode = eng::RenderMode::WorldSpace;
    canvas->SetWorldCamera(cam);
    eng::RectTransform* crt = eng::RectTransform::Of(canvasGo);
    crt->SetParent(enemy->transform(), false);
    crt->SetSizeDelta({100, 20});
    // 100 x 20 canvas units become 1 x 0.2 world units, which is 192 px across at this camera's
    // size.
    crt->SetLocalScale({0.01f, 0.01f, 1});
    crt->SetAnchoredPosition({0, 1});  // one unit above the enemy
    eng::RectTransform* gauge = MakeRect(crt, "HealthGauge", {0, 0}, {100, 20});
    // Anchors at opposite corners with a zero size delta stretch the gauge over the whole canvas,
    // so its centre is the canvas's centre.
    gauge->SetAnchors({0, 0}, {1, 1});
    gauge->SetSizeDelta({0, 0});
    gauge->gameObject()->AddComponent<eng::Slider>();

    // The screen's centre is (540, 960). The enemy stands 2 units to the right and the canvas 1
    // unit above it, giving (924, 1152).
    EXPECT_EQ(gauge->ScreenCenter(), (Vec2{540 + 2 * 192, 960 + 192}));
    EXPECT_NEAR(gauge->ScreenRect().width, 192.0f, 1e-3f);

    // No frame runs between the move and the question, so the position must come from the current
    // transforms.
    enemy->transform()->Translate({1, 0, 0});
    EXPECT_EQ(gauge->ScreenCenter(), (Vec2{540 + 3 * 192, 960 + 192}));
    // The camera now stands at x 3, level with the enemy, which brings the gauge back to the
    // middle column.
    cam->transform()->Translate({3, 0, 0});
    EXPECT_EQ(gauge->ScreenCenter(), (Vec2{540, 960 + 192}));
}

TEST_F(CanvasTest, WorldSpaceCanvasWithoutAnyCameraIsNotPlaced) {
    eng::Canvas* canvas = MakeCanvas("Floating", 0, eng::RenderMode::WorldSpace);
    // The button lies at the canvas's centre, where the raycast below would hit it if the canvas
    // were treated as a screen overlay.
    MakeButton(RectOf(canvas), "B", {0, 0}, {100, 100});
    eng::Mat4 m;
    // A false result means there is no matrix to use, so m is not read afterwards.
    EXPECT_FALSE(canvas->WorldToScreenMatrix(m));
    EXPECT_EQ(eng::UISystem::RaycastTopmost({540, 960}), nullptr);
    eng::DrawList dl;
    eng::UISystem::BuildDrawList(dl);
    EXPECT_TRUE(dl.commands.empty());
}

TEST_F(CanvasTest, CameraCanvasCoversItsCamerasViewport) {
    eng::Camera* cam = MakeCamera();
    // The viewport starts at 0.1 * 1920 = 192 px and is 0.8 * 1920 = 1536 px high.
    cam->rect = {0, 0.1f, 1, 0.8f};  // letterboxed
    eng::Canvas* canvas = MakeCanvas("Screen", 0, eng::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    canvas->GetComponent<eng::CanvasScaler>()->matchWidthOrHeight = 1.0f;
    eng::RectTransform* bottom = MakeRect(RectOf(canvas), "Bar", {0, 0}, {1080, 100});
    bottom->SetAnchors({0.5f, 0}, {0.5f, 0});
    bottom->SetPivot({0.5f, 0});
    Frames(1);
    EXPECT_NEAR(canvas->scaleFactor, 0.8f, 1e-5f);  // 1080 x 1536 viewport, matched by height
    // The bar rests on the canvas's bottom edge, which is the viewport's edge at 192 px and not
    // the screen's at 0.
    EXPECT_NEAR(bottom->ScreenRect().y, 192.0f, 1e-3f);
    // Taps on the bars outside the viewport do not reach it.
    EXPECT_EQ(eng::UISystem::RaycastTopmost({540, 100}), nullptr);
}

TEST_F(CanvasTest, CanvasBuiltInsideABuildIsLaidOutWhenUsed) {
    eng::Canvas* canvas = nullptr;
    eng::RectTransform* item = nullptr;
    {
        // The scope closes before the checks, while both pointers are declared outside it so they
        // can still be used there.
        eng::BuildScope build;
        canvas = MakeCanvas("Built");
        item = MakeRect(RectOf(canvas), "Item", {100, 0}, {50, 50});
        // Changing the anchors changes what the position is measured from, so the position is set
        // again after them.
        item->SetAnchors({1, 0.5f}, {1, 0.5f});
        item->SetAnchoredPosition({-100, 0});
    }
    // No frame has run since the build, so the question itself must bring the layout up to date.
    // The item is 100 units left of the right edge: 1080 - 100 = 980.
    EXPECT_EQ(item->ScreenCenter(), (Vec2{980, 960}));
    EXPECT_EQ(item->canvas(), canvas);
}

TEST_F(CanvasTest, ResetForgetsCanvases) {
    // The button covers the screen's centre, so the raycast below could hit it if the old canvas
    // were still listed.
    MakeButton(RectOf(MakeCanvas("Old")), "B", {0, 0}, {100, 100});
    eng::World::Get().Reset();
    EXPECT_TRUE(eng::UISystem::CanvasesInDrawOrder().empty());
    EXPECT_EQ(eng::UISystem::RaycastTopmost({540, 960}), nullptr);
}

}  // namespace

namespace {

class CanvasSetupTest : public test::UIFixture {};

TEST_F(CanvasSetupTest, CanvasOnAPlainTransformIsReportedAndSkipped) {
    // Create gives a plain transform here, unlike CreateWith<RectTransform>, so the canvas has no
    // rectangle to lay out.
    eng::GameObject* go = eng::GameObject::Create("Plain");
    go->AddComponent<eng::Canvas>();
    eng::RectTransform* child = eng::RectTransform::Create("Button", go->transform());
    child->gameObject()->AddComponent<eng::Image>();
    // Asked before the first frame as well: a canvas that cannot be laid out must be passed over,
    // not dereferenced.
    EXPECT_EQ(eng::UISystem::RaycastTopmost({540, 960}), nullptr);
    Frames(2);
    EXPECT_TRUE(eng::logging::CapturedContains("Canvas on 'Plain' has no RectTransform", eng::LogLevel::Warning));
}

}  // namespace

namespace {

// Whether a canvas is nested follows every change above it, however often it was asked before.
TEST_F(CanvasTest, NestingFollowsChangesAboveTheCanvas) {
    eng::Canvas* outer = MakeCanvas("Outer");
    eng::RectTransform* middle = MakeRect(RectOf(outer), "Middle", {0, 0}, {10, 10});
    eng::RectTransform* innerRect = MakeRect(middle, "Inner", {0, 0}, {10, 10});
    auto* inner = innerRect->gameObject()->AddComponent<eng::Canvas>();
    // Calling this after each change also leaves an answer remembered, so the next change has
    // something stale to replace.
    auto ask = [&] {
        // Asked twice: the second answer comes from what the first one remembered.
        EXPECT_EQ(inner->rootCanvas(), inner->rootCanvas());
        return inner->rootCanvas();
    };
    EXPECT_EQ(ask(), outer);
    // A disabled canvas no longer counts as a parent, so inner becomes its own root although the
    // hierarchy is the same.
    outer->SetEnabled(false);
    EXPECT_EQ(ask(), inner);
    outer->SetEnabled(true);
    EXPECT_EQ(ask(), outer);
    // A switched-off canvas on the way is passed over until it is switched on.
    auto* between = middle->gameObject()->AddComponent<eng::Canvas>();
    between->SetEnabled(false);
    EXPECT_EQ(ask(), outer);
    EXPECT_FALSE(inner->isRootCanvas());
    between->SetEnabled(true);
    EXPECT_EQ(inner->rootCanvas(), outer);
    // Between does not override sorting yet, so both canvases must report the same order.
    EXPECT_EQ(inner->renderOrder(), between->renderOrder());
    // The root is still outer, yet inner takes its order from between: an override on the way up
    // counts before the root's value.
    between->overrideSorting = true;
    between->sortingOrder = 7;
    EXPECT_EQ(inner->renderOrder(), 7);
    // Destroys the component and leaves middle in place. No frame runs, so the canvas must drop
    // out of the chain at once and the order fall back to outer's.
    eng::Destroy(between);
    EXPECT_EQ(inner->renderOrder(), outer->sortingOrder);
    // Moved out from under the outer canvas and back; the outer canvas destroyed.
    innerRect->SetParent(nullptr);
    EXPECT_EQ(ask(), inner);
    innerRect->SetParent(middle);
    EXPECT_EQ(ask(), outer);
    // Again just the component goes; middle and inner stay alive, and inner is left without a
    // canvas above it.
    eng::Destroy(outer);
    EXPECT_EQ(ask(), inner);
    // A canvas added above nests it again at once.
    auto* fresh = middle->gameObject()->AddComponent<eng::Canvas>();
    EXPECT_EQ(ask(), fresh);
}

}  // namespace

namespace {

// A root canvas under plain objects fades with the canvas groups on them, as they change.
TEST_F(CanvasTest, RootCanvasFadesWithTheGroupsAboveIt) {
    eng::GameObject* top = eng::GameObject::Create("Top");
    eng::GameObject* holder = eng::GameObject::Create("Holder");
    holder->transform()->SetParent(top->transform());
    eng::Canvas* canvas = MakeCanvas("Canvas");
    // The chain is now Top, Holder, Canvas, Image. The groups are added to the first two, outside
    // the canvas's own tree.
    RectOf(canvas)->SetParent(holder->transform(), false);
    auto* image = MakeRect(RectOf(canvas), "Image", {0, 0}, {10, 10})->gameObject()->AddComponent<eng::Image>();
    image->color = eng::Color(1, 1, 1, 0.8f);
    // Builds a new list at each call and reads the first vertex. The -1 avoids indexing an empty
    // list, so a missing drawing fails the comparison instead of crashing.
    auto alpha = [] {
        eng::DrawList dl;
        eng::UISystem::BuildDrawList(dl);
        EXPECT_FALSE(dl.vertices.empty());
        return dl.vertices.empty() ? -1 : dl.vertices[0].color.a;
    };
    // Converts through the same Rgba8::From as the colours checked elsewhere, so bytes can be
    // compared without a tolerance.
    auto expected = [](float a) { return eng::Rgba8::From(eng::Color(1, 1, 1, a)).a; };
    EXPECT_EQ(alpha(), expected(0.8f));
    auto* near = holder->AddComponent<eng::CanvasGroup>();
    near->alpha = 0.5f;
    EXPECT_EQ(alpha(), expected(0.4f));
    auto* far = top->AddComponent<eng::CanvasGroup>();
    far->alpha = 0.5f;
    // The image's own alpha and both groups multiply: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_EQ(alpha(), expected(0.2f));
    // Near still applies its own 0.5 but cuts off far above it: 0.8 * 0.5 = 0.4.
    near->ignoreParentGroups = true;
    EXPECT_EQ(alpha(), expected(0.4f));
    // A disabled group loses its alpha and its ignoreParentGroups together, so far counts again.
    // The result is 0.4 as before, but now the 0.5 comes from far.
    near->SetEnabled(false);
    EXPECT_EQ(alpha(), expected(0.4f));
    eng::Destroy(far);
    EXPECT_EQ(alpha(), expected(0.8f));
}

}  // namespace
