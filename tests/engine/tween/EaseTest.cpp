#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Ease.h"

namespace {

using eng::Ease;

struct EaseCase {
    Ease ease;
    const char* name;
    float atHalf;  // the curve's value at t = 0.5
};

// Values at the half-way point worked out by hand from each curve's formula.
const EaseCase kEases[] = {
    {Ease::Linear, "Linear", 0.5f},
    {Ease::InQuad, "InQuad", 0.25f},
    {Ease::OutQuad, "OutQuad", 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.5f},
    {Ease::InCubic, "InCubic", 0.125f},
    {Ease::OutCubic, "OutCubic", 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.5f},
    {Ease::InQuart, "InQuart", 0.0625f},
    {Ease::OutQuart, "OutQuart", 0.9375f},
    {Ease::InOutQuart, "InOutQuart", 0.5f},
    {Ease::InQuint, "InQuint", 0.03125f},
    {Ease::OutQuint, "OutQuint", 0.96875f},
    {Ease::InOutQuint, "InOutQuint", 0.5f},
    {Ease::InSine, "InSine", 0.29289322f},
    {Ease::OutSine, "OutSine", 0.70710678f},
    {Ease::InOutSine, "InOutSine", 0.5f},
    {Ease::InExpo, "InExpo", 0.03125f},
    {Ease::OutExpo, "OutExpo", 0.96875f},
    {Ease::InOutExpo, "InOutExpo", 0.5f},
    {Ease::InCirc, "InCirc", 0.13397460f},
    {Ease::OutCirc, "OutCirc", 0.86602540f},
    {Ease::InOutCirc, "InOutCirc", 0.5f},
    {Ease::InBack, "InBack", -0.0876975f},
    {Ease::OutBack, "OutBack", 1.0876975f},
    {Ease::InOutBack, "InOutBack", 0.5f},
    {Ease::InElastic, "InElastic", -0.015625f},
    {Ease::OutElastic, "OutElastic", 1.015625f},
    {Ease::InOutElastic, "InOutElastic", 0.5f},
    {Ease::InBounce, "InBounce", 0.234375f},
    {Ease::OutBounce, "OutBounce", 0.765625f},
    {Ease::InOutBounce, "InOutBounce", 0.5f},
};

class EaseCurveTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseCurveTest, StartsAtExactlyZeroAndEndsAtExactlyOne) {
    Ease e = GetParam().ease;
    EXPECT_EQ(eng::Evaluate(e, 0.0f), 0.0f);
    EXPECT_EQ(eng::Evaluate(e, 1.0f), 1.0f);
    // Outside the tween's time the value stays on its ends.
    EXPECT_EQ(eng::Evaluate(e, -0.5f), 0.0f);
    EXPECT_EQ(eng::Evaluate(e, 1.5f), 1.0f);
}

TEST_P(EaseCurveTest, HalfWayValueMatchesTheCurve) {
    EXPECT_NEAR(eng::Evaluate(GetParam().ease, 0.5f), GetParam().atHalf, 1e-5f);
}

TEST_P(EaseCurveTest, IsContinuousNearBothEnds) {
    // A curve that jumps at an end makes every tween of it pop on its first or last frame.
    Ease e = GetParam().ease;
    EXPECT_NEAR(eng::Evaluate(e, 1e-6f), 0.0f, 0.01f);
    EXPECT_NEAR(eng::Evaluate(e, 1.0f - 1e-6f), 1.0f, 0.01f);
}

TEST_P(EaseCurveTest, HasItsOwnName) { EXPECT_EQ(std::string(eng::EaseName(GetParam().ease)), GetParam().name); }

INSTANTIATE_TEST_SUITE_P(AllCurves, EaseCurveTest, ::testing::ValuesIn(kEases),
                         [](const ::testing::TestParamInfo<EaseCase>& i) { return std::string(i.param.name); });

// Each family's In, Out and InOut curves mirror each other: Out(t) = 1 - In(1 - t), and InOut is
// In squeezed into the first half followed by Out in the second.
struct Family {
    Ease in, out, inOut;
};
const Family kFamilies[] = {
    {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},       {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},    {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    {Ease::InSine, Ease::OutSine, Ease::InOutSine},       {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},       {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

TEST(EaseFamilyTest, OutMirrorsInAndInOutJoinsThem) {
    for (const Family& f : kFamilies) {
        for (float t = 0.05f; t < 1.0f; t += 0.05f) {
            SCOPED_TRACE(std::string(eng::EaseName(f.in)) + " t=" + std::to_string(t));
            EXPECT_NEAR(eng::Evaluate(f.out, t), 1.0f - eng::Evaluate(f.in, 1.0f - t), 1e-5f);
            float expected = t < 0.5f ? 0.5f * eng::Evaluate(f.in, 2 * t) : 0.5f + 0.5f * eng::Evaluate(f.out, 2 * t - 1);
            EXPECT_NEAR(eng::Evaluate(f.inOut, t), expected, 1e-5f);
        }
    }
}

TEST(EaseFamilyTest, PlainCurvesNeverLeaveTheRange) {
    for (const EaseCase& c : kEases) {
        if (c.ease >= Ease::InBack && c.ease <= Ease::InOutElastic) continue;  // these overshoot by design
        for (float t = 0.0f; t <= 1.0f; t += 0.01f) {
            float v = eng::Evaluate(c.ease, t);
            EXPECT_GE(v, -1e-6f) << c.name << " t=" << t;
            EXPECT_LE(v, 1.0f + 1e-6f) << c.name << " t=" << t;
        }
    }
}

}  // namespace
