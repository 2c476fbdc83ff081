/*
 * Checks how a camera maps between screen pixels and world points, and how cameras are chosen and
 * ordered. The viewport, given as fractions of the screen, becomes a pixel rectangle, and the
 * conversions go through that rectangle, the camera's position and its orthographic size. Tests
 * start from a 1080 by 1920 screen, on which the expected numbers rest unless a case sets its own
 * size. Selection and ordering also depend on the order in which a test creates its cameras.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "support/EngineFixture.h"

namespace {

class CameraTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Input::SetScreenSize(1080, 1920);
    }
    eng::Camera* MakeCamera(const std::string& name = "cam", const std::string& tag = "Untagged") {
        auto* go = eng::GameObject::Create(name);
        go->tag = tag;
        return go->AddComponent<eng::Camera>();
    }
};

// viewport is in fractions of the screen, expected in pixels, both measured from the bottom left.
struct PixelRectCase {
    eng::Rect viewport;
    int screenW, screenH;
    eng::Rect expected;
};

TEST_F(CameraTest, PixelRectScalesViewportByScreenAndClipsToIt) {
    const PixelRectCase cases[] = {
        {{0, 0, 1, 1}, 1080, 1920, {0, 0, 1080, 1920}},
        {{0.25f, 0, 0.5f, 1}, 1080, 1920, {270, 0, 540, 1920}},  // pillarbox bars left and right
        {{0, 0.1f, 1, 0.8f}, 1000, 2000, {0, 200, 1000, 1600}},  // letterbox bars top and bottom
        {{-0.5f, 0, 1, 1}, 800, 600, {0, 0, 400, 600}},          // reaching off the left edge
        {{0.5f, 0.5f, 1, 1}, 800, 600, {400, 300, 400, 300}},    // reaching off the top right
    };
    auto* cam = MakeCamera();
    for (const auto& c : cases) {
        eng::Input::SetScreenSize(c.screenW, c.screenH);
        // On 800 by 600, x = -0.5 with width 1 spans -400 to 400 and is cut to 0 to 400; x = 0.5
        // spans 400 to 1200 and is cut to 400 to 800.
        cam->rect = c.viewport;
        eng::Rect r = cam->pixelRect();
        EXPECT_FLOAT_EQ(r.x, c.expected.x);
        EXPECT_FLOAT_EQ(r.y, c.expected.y);
        EXPECT_FLOAT_EQ(r.width, c.expected.width);
        EXPECT_FLOAT_EQ(r.height, c.expected.height);
    }
}

TEST_F(CameraTest, ScreenCentreIsCameraPositionAndHeightIsTwiceOrthographicSize) {
    auto* cam = MakeCamera();
    cam->transform()->SetPosition({3, -2, -10});
    cam->orthographicSize = 8;
    // The z given is the distance in front of the camera: -10 + 10 = 0.
    eng::Vec3 centre = cam->ScreenToWorldPoint({540, 960, 10});
    EXPECT_FLOAT_EQ(centre.x, 3);
    EXPECT_FLOAT_EQ(centre.y, -2);
    EXPECT_FLOAT_EQ(centre.z, 0);
    eng::Vec3 top = cam->ScreenToWorldPoint({540, 1920, 0});
    EXPECT_FLOAT_EQ(top.y, -2 + 8);
    eng::Vec3 bottomLeft = cam->ScreenToWorldPoint({0, 0, 0});
    // Half the height is 8 units, so half the width is 8 * 1080 / 1920 = 4.5 and the left edge
    // lies at 3 - 4.5 = -1.5.
    EXPECT_FLOAT_EQ(bottomLeft.x, 3 - 8 * 1080.0f / 1920.0f);
    EXPECT_FLOAT_EQ(bottomLeft.y, -2 - 8);
}

TEST_F(CameraTest, ScreenWorldRoundTripInsideAnOffsetViewport) {
    auto* cam = MakeCamera();
    cam->transform()->SetPosition({1.5f, 4, -10});
    cam->orthographicSize = 5;
    cam->rect = {0.1f, 0.2f, 0.7f, 0.5f};
    // The viewport covers x 108 to 864 and y 384 to 1344. The second point is its corner, and the
    // first and last lie outside it, so the conversion must not clamp.
    const eng::Vec3 screens[] = {{0, 0, 0}, {108, 384, 3}, {540, 960, 10}, {1000, 1800, 0}};
    for (auto s : screens) {
        eng::Vec3 w = cam->ScreenToWorldPoint(s);
        eng::Vec3 back = cam->WorldToScreenPoint(w);
        EXPECT_NEAR(back.x, s.x, 1e-3);
        EXPECT_NEAR(back.y, s.y, 1e-3);
        EXPECT_NEAR(back.z, s.z, 1e-4);
    }
    // The viewport's centre shows the camera position.
    eng::Rect pr = cam->pixelRect();
    eng::Vec3 mid = cam->ScreenToWorldPoint({pr.x + pr.width / 2, pr.y + pr.height / 2, 0});
    EXPECT_FLOAT_EQ(mid.x, 1.5f);
    EXPECT_FLOAT_EQ(mid.y, 4);
}

TEST_F(CameraTest, MainIsFirstTaggedCameraElseFirstCamera) {
    EXPECT_EQ(eng::Camera::main(), nullptr);
    auto* plain = MakeCamera("plain");
    EXPECT_EQ(eng::Camera::main(), plain);
    auto* tagged = MakeCamera("tagged", "MainCamera");
    MakeCamera("tagged later", "MainCamera");
    EXPECT_EQ(eng::Camera::main(), tagged);
    tagged->gameObject()->SetActive(false);
    EXPECT_NE(eng::Camera::main(), tagged);
    // Leaves "tagged later" as the only active camera.
    eng::Destroy(plain->gameObject());
    EXPECT_EQ(eng::Camera::main()->name(), "tagged later");
}

TEST_F(CameraTest, AllCamerasComeInDepthOrder) {
    auto* a = MakeCamera("a");
    auto* b = MakeCamera("b");
    auto* c = MakeCamera("c");
    a->depth = 2;
    b->depth = -1;
    // b and c tie at -1, so they must keep their creation order.
    c->depth = -1;
    auto all = eng::Camera::allCameras();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], b);
    EXPECT_EQ(all[1], c);
    EXPECT_EQ(all[2], a);
}

}  // namespace
