// Aim angles and the percentage roll.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "core/SimpleMath.h"
#include "engine/core/Random.h"
#include "support/EngineFixture.h"

namespace {

using eng::Vec2;
using game::SimpleMath;

// Both angles grow counterclockwise: fromTop starts at straight up and runs through one positive
// turn, while fromX starts at the positive x axis and is negative below it.
struct AngleCase {
    Vec2 target;
    float fromTop;
    float fromX;
};

// The two results differ by 90 degrees, with a full turn added when the angle from the top would
// be negative. For target (1,-1) the angle from x is -45; minus 90 is -135, plus 360 is 225. A
// zero offset counts as angle 0 from x, hence 270 from the top.
TEST(SimpleMathTest, AimAnglesForTheFourDirectionsAndDiagonals) {
    const AngleCase cases[] = {
        {{0, 1}, 0, 90},         {{-1, 0}, 90, 180},       {{0, -1}, 180, -90},     {{1, 0}, 270, 0},
        {{0, 0}, 270, 0},        {{-1, 1}, 45, 135},       {{-1, -1}, 135, -135},   {{1, -1}, 225, -45},
        {{1, 1}, 315, 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "target " << c.target.x << "," << c.target.y);
        EXPECT_FLOAT_EQ(SimpleMath::GetAimAngleForTop(Vec2{0, 0}, c.target), c.fromTop);
        EXPECT_FLOAT_EQ(SimpleMath::GetAimAngle(Vec2{0, 0}, c.target), c.fromX);
    }
}

TEST(SimpleMathTest, AnglesDependOnlyOnTheOffset) {
    Vec2 org{3.5f, -2.0f};
    EXPECT_FLOAT_EQ(SimpleMath::GetAimAngleForTop(org, org + Vec2{-2, 0}), 90.0f);
    // The z values 5 and -7 play no part; the offset in x and y is (0, 2), straight up.
    EXPECT_FLOAT_EQ(SimpleMath::GetAimAngle(eng::Vec3{1, 1, 5}, eng::Vec3{1, 3, -7}), 90.0f);
}

// A target slightly right of up has a tiny negative angle before a turn is added. For a very small
// one, such as that of dx = 1e-9, the float sum rounds to exactly 360, so the upper bound has to
// include 360.
TEST(SimpleMathTest, AngleFromTopStaysInsideOneTurnNearTheWrap) {
    // Targets a hair either side of straight up land at the wrap point.
    for (float dx : {-1e-3f, -1e-6f, -1e-9f, 0.0f, 1e-9f, 1e-6f, 1e-3f}) {
        float r = SimpleMath::GetAimAngleForTop(Vec2{0, 0}, Vec2{dx, 1});
        EXPECT_GE(r, 0.0f) << dx;
        EXPECT_LE(r, 360.0f) << dx;
        EXPECT_TRUE(r < 0.1f || r > 359.9f) << dx << " -> " << r;
    }
}

// Records the range asked for and answers a fixed draw.
class FixedDraw : public eng::RandomSource {
public:
    // The range is written through pointers because the random system takes ownership of this
    // object. The targets must live as long as it may be asked for a draw.
    explicit FixedDraw(int32_t d, int32_t* lo, int32_t* hi) : draw(d), askedLo(lo), askedHi(hi) {}
    int32_t Range(int32_t lo, int32_t hi) override {
        *askedLo = lo;
        *askedHi = hi;
        return draw;
    }
    float Range(float lo, float) override { return lo; }
    int32_t draw;
    int32_t* askedLo;
    int32_t* askedHi;
};

struct JudgeCase {
    float value;
    int32_t draw;
    bool passes;
};

class PercentageJudgeTest : public test::EngineFixture {};

// The test is draw <= value without rounding: 12.5 passes on 12 and fails on 13, and a value of 0
// still passes on a draw of 0. A NaN compares false with everything, so it fails.
TEST_F(PercentageJudgeTest, PassesWhenTheDrawIsAtMostTheValue) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const JudgeCase cases[] = {
        {0, 0, true},     {0, 1, false},    {12.5f, 12, true}, {12.5f, 13, false}, {50, 50, true},
        {50, 51, false},  {99, 99, true},   {150, 99, true},   {-0.5f, 0, false},  {nan, 0, false},
    };
    for (const auto& c : cases) {
        // Starting at -1 makes the range checks fail if the roll never asks for a draw.
        int32_t lo = -1, hi = -1;
        eng::Random::SetSource(std::make_unique<FixedDraw>(c.draw, &lo, &hi));
        EXPECT_EQ(SimpleMath::PercentageJudge(c.value), c.passes) << c.value << " vs draw " << c.draw;
        EXPECT_EQ(lo, 0);
        EXPECT_EQ(hi, 100);
    }
}

TEST_F(PercentageJudgeTest, ScriptedDrawsAreConsumedOncePerRoll) {
    auto scripted = std::make_unique<eng::ScriptedRandom>();
    // Three rolls against 30 meet 0, 99 and 30 in turn. A roll that took two draws would shift
    // this sequence and change the results.
    scripted->ints = {0, 99, 30};
    eng::Random::SetSource(std::move(scripted));
    EXPECT_TRUE(SimpleMath::PercentageJudge(30));
    EXPECT_FALSE(SimpleMath::PercentageJudge(30));
    EXPECT_TRUE(SimpleMath::PercentageJudge(30));
}

}  // namespace
