/*
 * Checks the outline that a circle component writes into the line renderer on the same object,
 * reading its points back by index. Points run clockwise from the top, in world space, and the
 * last repeats the first, so a circle has one point more than it has segments. The tests cause a
 * redraw either by calling ChangeRadius or by running a frame; the two differ before the first
 * frame, because only the frame applies the width. The fixture keeps just the renderer of the
 * newest circle, so checks on it speak about the circle made last.
 */
#include "Player/Weapon/MagicEffect/LineCircleDraw.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "support/EngineFixture.h"

namespace {

using game::LineCircleDraw;

void ExpectPoint(eng::Vec3 got, eng::Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-5);
    EXPECT_NEAR(got.y, want.y, 1e-5);
    EXPECT_NEAR(got.z, want.z, 1e-5);
}

class LineCircleDrawTest : public test::EngineFixture {
protected:
    // An outline object at `at` with its line renderer (the circle's first frame not yet run).
    LineCircleDraw* Circle(eng::Vec3 at = {}) {
        eng::GameObject* go = eng::GameObject::Create("circle");
        go->transform()->SetPosition(at);
        line = go->AddComponent<eng::LineRenderer>();
        // Differs from the circle's own width of 0.04, so a test can tell from the renderer
        // whether the circle has applied its width yet.
        line->SetWidth(0.5f);
        auto* circle = go->AddComponent<LineCircleDraw>();
        circle->width = 0.04f;
        return circle;
    }
    eng::LineRenderer* line = nullptr;
};

TEST_F(LineCircleDrawTest, TheDefaultCircleStartsAboveTheCentreAndRunsClockwise) {
    const eng::Vec3 p{2, -1, 0.5f};
    Circle(p);
    Frames(1);
    ASSERT_EQ(line->positionCount(), 33);
    struct Case {
        int i;
        eng::Vec3 offset;
    };
    // With 32 segments a step is 360 / 32 = 11.25 degrees, so index 8 is a quarter turn: clockwise
    // from the top, that is 5 units to the right.
    const Case cases[] = {{0, {0, 5, 0}}, {8, {5, 0, 0}}, {16, {0, -5, 0}}, {24, {-5, 0, 0}}, {32, {0, 5, 0}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.i);
        ExpectPoint(line->GetPosition(k.i), p + k.offset);
    }
    // Every point lies on the circle, and the outline closes on its first point.
    for (int i = 0; i < 33; ++i) {
        eng::Vec3 d = line->GetPosition(i) - p;
        EXPECT_NEAR(std::sqrt(d.x * d.x + d.y * d.y), 5.0f, 1e-4) << i;
    }
    ExpectPoint(line->GetPosition(32), line->GetPosition(0));
    EXPECT_FLOAT_EQ(line->startWidth, 0.04f);
    EXPECT_FLOAT_EQ(line->endWidth, 0.04f);
}

TEST_F(LineCircleDrawTest, ChangeRadiusRedrawsAtOnceAroundWhereTheObjectIs) {
    LineCircleDraw* circle = Circle();
    Frames(1);
    circle->transform()->SetPosition({1, 1, 0});
    circle->ChangeRadius(2);
    EXPECT_FLOAT_EQ(circle->radius, 2.0f);
    ExpectPoint(line->GetPosition(0), {1, 3, 0});
}

TEST_F(LineCircleDrawTest, BeforeTheFirstFrameChangeRadiusFindsTheRendererButLeavesTheWidth) {
    LineCircleDraw* circle = Circle();
    circle->ChangeRadius(3);
    ASSERT_EQ(line->positionCount(), 33);
    ExpectPoint(line->GetPosition(0), {0, 3, 0});
    // The early redraw sets the points only; the width stays at the fixture's 0.5 until the
    // circle's first frame.
    EXPECT_FLOAT_EQ(line->startWidth, 0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(line->startWidth, 0.04f);
    EXPECT_FLOAT_EQ(line->endWidth, 0.04f);
}

TEST_F(LineCircleDrawTest, TheCircleFollowsItsObjectEveryFrame) {
    LineCircleDraw* circle = Circle();
    Frames(1);
    circle->transform()->SetPosition({-4, 2, 0});
    Frames(1);
    ExpectPoint(line->GetPosition(0), {-4, 7, 0});
    // Index 8 is the rightmost point, 5 units from the new centre: -4 + 5 = 1.
    ExpectPoint(line->GetPosition(8), {1, 2, 0});
    // A radius written straight into the field shows on the next frame too.
    circle->radius = 1;
    Frames(1);
    ExpectPoint(line->GetPosition(0), {-4, 3, 0});
}

TEST_F(LineCircleDrawTest, SegmentCountsSetThePointCount) {
    struct Case {
        int32_t segments;
        int points;
    };
    // Expected points are segments + 1. With a single segment both points fall on the top, since a
    // full turn ends where it began.
    const Case cases[] = {{1, 2}, {3, 4}, {4, 5}, {64, 65}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.segments);
        LineCircleDraw* circle = Circle();
        circle->segments = k.segments;
        circle->ChangeRadius(1);
        ASSERT_EQ(line->positionCount(), k.points);
        ExpectPoint(line->GetPosition(0), {0, 1, 0});
        ExpectPoint(line->GetPosition(k.points - 1), {0, 1, 0});
    }
}

TEST_F(LineCircleDrawTest, AnOutlineWithoutSegmentsStaysEmptyAndSaysWhy) {
    for (int32_t segments : {0, -3}) {
        SCOPED_TRACE(segments);
        eng::logging::BeginCapture();
        LineCircleDraw* circle = Circle();
        circle->segments = segments;
        Frames(2);
        EXPECT_EQ(line->positionCount(), 0);
        EXPECT_TRUE(eng::logging::CapturedContains("cannot be drawn", eng::LogLevel::Error));
        // Back to a drawable count, the outline comes back.
        circle->segments = 8;
        Frames(1);
        // No ChangeRadius call is needed: the next frame reads the new count and writes 8 + 1
        // points.
        EXPECT_EQ(line->positionCount(), 9);
    }
}

TEST_F(LineCircleDrawTest, WithoutALineRendererNothingIsDrawnAndNothingBreaks) {
    eng::GameObject* go = eng::GameObject::Create("bare");
    auto* circle = go->AddComponent<LineCircleDraw>();
    circle->ChangeRadius(2);
    Frames(2);
    EXPECT_TRUE(eng::IsAlive(circle));
}

}  // namespace
