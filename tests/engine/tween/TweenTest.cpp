/*
 * Checks the ready-made tweens for position, rotation, scale, colour and 2D values. A typical test
 * places an object, starts a tween on its transform or on a Tinted component, advances a set
 * number of frames at sixty to the second and reads the property back. Where an exact value is
 * expected part way, the test sets a linear curve, so that the number is a plain fraction of the
 * change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "support/EngineFixture.h"

namespace {

using eng::Color;
using eng::Ease;
using eng::LoopType;
using eng::RotateMode;
using eng::TweenHandle;
using eng::Vec2;
using eng::Vec3;
namespace tween = eng::tween;

// A tinted element with a 2D placement, like a UI image.
class Tinted : public eng::Component {
public:
    Color color = Color::White();
    Vec2 place{};
};

class TweenTest : public test::EngineFixture {
protected:
    eng::GameObject* go = nullptr;
    eng::Transform* t = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        go = eng::GameObject::Create("thing");
        t = go->transform();
    }
    float LocalZ() const { return t->localEulerAngles().z; }
};

// Compares angles on the circle, so 360 equals 0 and -90 equals 270. The tests need this because
// an angle read back from a rotation may differ from the one asked for by whole turns.
void ExpectAngle(float actual, float expected) {
    EXPECT_NEAR(eng::Mathf::DeltaAngle(expected, actual), 0.0f, 1e-3f) << "angle " << actual << " vs " << expected;
}

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// ---- moves ----------------------------------------------------------------------------------

TEST_F(TweenTest, MoveIsInWorldSpaceAndMoveLocalInTheParentsSpace) {
    auto* parent = eng::GameObject::Create("parent")->transform();
    parent->SetPosition({10, 0, 0});
    t->SetParent(parent, false);
    auto* t2 = eng::GameObject::Create("thing2")->transform();
    t2->SetParent(parent, false);
    tween::Move(t, {1, 1, 0}, 0.5f);
    tween::MoveLocal(t2, {1, 1, 0}, 0.5f);
    Frames(30);
    // The parent stands at x = 10, so the same numbers put t at 1 in the world and t2 at 10 + 1 =
    // 11.
    ExpectNear(t->position(), {1, 1, 0});
    ExpectNear(t2->localPosition(), {1, 1, 0});
    ExpectNear(t2->position(), {11, 1, 0});
}

TEST_F(TweenTest, MoveXAndMoveYTogetherReachBothEnds) {
    // Each drives one axis and leaves the other to whoever else moves it.
    tween::MoveX(t, 5, 0.5f);
    tween::MoveY(t, 7, 1.0f);
    Frames(30);
    EXPECT_EQ(t->position().x, 5.0f);
    Frames(30);
    // x must still hold its 5 thirty frames after its own tween ended.
    EXPECT_EQ(t->position(), (Vec3{5, 7, 0}));
}

TEST_F(TweenTest, RelativeMoveTreatsTheEndAsAnOffsetFromTheStart) {
    t->SetPosition({1, 2, 0});
    tween::Move(t, {1, 0, 0}, 0.5f).SetRelative();
    Frames(30);
    EXPECT_EQ(t->position(), (Vec3{2, 2, 0}));
}

TEST_F(TweenTest, MissingTransformGivesAnEmptyHandleAndAnError) {
    // The chained calls show that an empty handle accepts them without failing.
    TweenHandle h = tween::Move(nullptr, {1, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([] {});
    EXPECT_FALSE(static_cast<bool>(h));
    EXPECT_TRUE(eng::logging::CapturedContains("Move tween has no transform", eng::LogLevel::Error));
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(TweenTest, MissingSetterGivesAnEmptyHandleAndAnError) {
    // The missing setter is reported when the tween is created, not at its first step.
    TweenHandle h = tween::Float(go, [] { return 0.0f; }, nullptr, 1, 1);
    EXPECT_FALSE(static_cast<bool>(h));
    EXPECT_TRUE(eng::logging::CapturedContains("needs both a getter and a setter", eng::LogLevel::Error));
}

// ---- rotations ------------------------------------------------------------------------------

struct TurnCase {
    const char* name;
    float startZ, toZ;
    RotateMode mode;
    float quarterZ, halfZ;  // expected z a quarter and half of the way through (linear)
};

// Fast reduces the difference to at most half a turn: 350 to 10 is +20, so a quarter of the way is
// 355, and 90 to 630 is 540, which wraps to 180 and gives 135, then 180. FastBeyond360 takes the
// plain difference: 350 to 10 is -340, which gives 350 - 85 = 265, then 350 - 170 = 180.
const TurnCase kTurns[] = {
    {"FastAcrossZero", 350, 10, RotateMode::Fast, 355, 0},
    {"FastBackAcrossZero", 10, 350, RotateMode::Fast, 5, 0},
    {"FastPlain", 30, 120, RotateMode::Fast, 52.5f, 75},
    {"FastTakesTheShortSideBackwards", 0, 270, RotateMode::Fast, 337.5f, 315},
    {"FastWrapsTheEndFirst", 90, 630, RotateMode::Fast, 135, 180},
    {"BeyondOneFullTurn", 0, 360, RotateMode::FastBeyond360, 90, 180},
    {"BeyondTakesTheLongWay", 350, 10, RotateMode::FastBeyond360, 265, 180},
    {"BeyondFullTurnBackwards", 90, -270, RotateMode::FastBeyond360, 0, 270},
    {"BeyondTwoTurns", 0, 720, RotateMode::FastBeyond360, 180, 0},
};

class TweenTurnTest : public TweenTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TweenTurnTest, TurnsTheShortWayOrByExactlyTheAskedAmount) {
    const TurnCase& c = GetParam();
    t->SetLocalEulerAngles({0, 0, c.startZ});
    tween::RotateLocal(t, {0, 0, c.toZ}, 1, c.mode).SetEase(Ease::Linear);
    // The points on the way are what tell the modes apart, since turning either way round ends at
    // the same angle.
    Frames(15);
    ExpectAngle(LocalZ(), c.quarterZ);
    Frames(15);
    ExpectAngle(LocalZ(), c.halfZ);
    Frames(30);
    ExpectAngle(LocalZ(), c.toZ);
}

INSTANTIATE_TEST_SUITE_P(Turns, TweenTurnTest, ::testing::ValuesIn(kTurns),
                         [](const ::testing::TestParamInfo<TurnCase>& i) { return std::string(i.param.name); });

TEST_F(TweenTest, EndlessFullTurnSpinsSteadilyOncePerPeriod) {
    t->SetLocalEulerAngles({0, 0, 30});
    // The end is built from the angles as read back, so x and y stay put and z alone differs, by
    // 360.
    Vec3 e = t->localEulerAngles();
    tween::RotateLocal(t, {e.x, e.y, e.z + 360}, 2, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart);
    Frames(30);  // a quarter of a turn
    // A turn in 120 frames is 3 degrees a frame, so 30 + 30 * 3 = 120.
    ExpectAngle(LocalZ(), 120);
    Frames(120);  // one more whole turn
    ExpectAngle(LocalZ(), 120);
    Frames(90);
    ExpectAngle(LocalZ(), 30);
}

TEST_F(TweenTest, BackAndForthSweepStaysOnItsArc) {
    // Start 30 degrees to one side, sweep to 30 degrees to the other, endlessly.
    t->SetLocalEulerAngles({0, 0, -30});
    tween::RotateLocal(t, {0, 0, 30}, 3).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    float widest = 0;
    // A leg lasts 180 frames, so 720 frames are four legs. Looking at every frame catches a sweep
    // the long way round, which would pass through 180.
    for (int i = 0; i < 720; ++i) {
        Frames(1);
        widest = std::max(widest, std::fabs(eng::Mathf::DeltaAngle(0, LocalZ())));
    }
    EXPECT_NEAR(widest, 30.0f, 1e-3f);
    ExpectAngle(LocalZ(), -30);  // two whole swings
    Frames(90);
    // Half of the fifth leg, which runs from -30 to 30 again.
    ExpectAngle(LocalZ(), 0);
}

TEST_F(TweenTest, RelativeTurnIsExactEvenInFastMode) {
    t->SetLocalEulerAngles({0, 0, 10});
    // Wrapped the fast way, -720 would be no turn at all. The relative turn keeps it whole, so a
    // quarter of it is -180.
    tween::RotateLocal(t, {0, 0, -720}, 1).SetRelative().SetEase(Ease::Linear);
    Frames(15);
    ExpectAngle(LocalZ(), 10 - 180);
    Frames(45);
    ExpectAngle(LocalZ(), 10);
}

TEST_F(TweenTest, WorldRotateTurnsTheWorldAngleUnderARotatedParent) {
    auto* parent = eng::GameObject::Create("parent")->transform();
    parent->SetEulerAngles({0, 0, 45});
    t->SetParent(parent, false);
    tween::Rotate(t, {0, 0, 90}, 0.5f);
    Frames(30);
    ExpectAngle(t->eulerAngles().z, 90);
    // A world angle of 90 under a parent turned by 45 leaves 45 for the local angle.
    ExpectAngle(LocalZ(), 45);
}

TEST_F(TweenTest, QuatTweenBlendsAlongTheShortArc) {
    t->SetLocalRotation(eng::Quat::FromZ(0));
    tween::QuatTo(
        t, [this] { return t->localRotation(); }, [this](eng::Quat q) { t->SetLocalRotation(q); },
        eng::Quat::FromZ(90), 1)
        .SetEase(Ease::Linear);
    Frames(30);
    ExpectAngle(LocalZ(), 45);
    Frames(30);
    ExpectAngle(LocalZ(), 90);
}

// ---- scale, colour, alpha, 2D values --------------------------------------------------------

TEST_F(TweenTest, UniformScaleReachesTheSameValueOnAllAxes) {
    tween::Scale(t, 2.0f, 0.5f);
    Frames(30);
    EXPECT_EQ(t->localScale(), (Vec3{2, 2, 2}));
}

TEST_F(TweenTest, ScaleToAVector) {
    tween::Scale(t, Vec3{0.2f, 3, 1}, 0.5f).SetEase(Ease::OutBounce);
    // The bounce shapes only the way there; at its end the curve gives 1, so the vector is
    // reached.
    Frames(30);
    EXPECT_EQ(t->localScale(), (Vec3{0.2f, 3, 1}));
}

TEST_F(TweenTest, ColorTweenBlendsEveryChannel) {
    auto* c = go->AddComponent<Tinted>();
    tween::ColorTo(
        c, [c] { return c->color; }, [c](Color v) { c->color = v; }, Color::Red(), 1)
        .SetEase(Ease::Linear);
    Frames(30);
    // White to red leaves the red channel alone, so green and blue show the progress from 1 to 0.
    EXPECT_NEAR(c->color.g, 0.5f, 1e-4f);
    EXPECT_NEAR(c->color.b, 0.5f, 1e-4f);
    Frames(30);
    EXPECT_EQ(c->color, Color::Red());
}

TEST_F(TweenTest, FadeChangesOnlyTheAlpha) {
    auto* c = go->AddComponent<Tinted>();
    tween::Fade(
        c, [c] { return c->color; }, [c](Color v) { c->color = v; }, 0, 0.5f);
    Frames(10);
    c->color = Color(0, 0, 0, c->color.a);  // recoloured while fading: the fade keeps it
    Frames(10);
    // A fade that wrote back the colour from its start would bring the white back here.
    EXPECT_EQ(c->color.r, 0.0f);
    EXPECT_GT(c->color.a, 0.0f);
    Frames(10);
    EXPECT_EQ(c->color, Color(0, 0, 0, 0));
}

TEST_F(TweenTest, TwoDimensionalValueOnRealTimeMovesWhilePaused) {
    // The shape of an anchored UI move: a Vec2 getter and setter on the element.
    auto* c = go->AddComponent<Tinted>();
    c->place = {1540, -20};
    eng::Time::SetTimeScale(0);
    tween::Vector2(
        c, [c] { return c->place; }, [c](Vec2 p) { c->place = p; }, {540, -20}, 0.3f)
        .SetUpdate(true);
    // 0.3 s of real time is 18 frames, although scaled time stands still.
    Frames(18);
    EXPECT_EQ(c->place, (Vec2{540, -20}));
}

TEST_F(TweenTest, TransformTweensAreKeyedOnTheTransform) {
    tween::Move(t, {1, 0, 0}, 1);
    tween::Scale(t, 2.0f, 1);
    EXPECT_TRUE(tween::IsTweening(t));
    // The key is the transform pointer itself, so asking with its GameObject finds nothing.
    EXPECT_FALSE(tween::IsTweening(go));
    EXPECT_EQ(tween::Pause(t), 2);
    // Paused tweens still count as alive, so Kill finds both.
    EXPECT_EQ(tween::Kill(t), 2);
    EXPECT_FALSE(tween::IsTweening(t));
}

}  // namespace
