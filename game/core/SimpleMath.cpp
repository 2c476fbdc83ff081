#include "core/SimpleMath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace game {

namespace {
// 180 / pi as a float, the factor every aim angle uses.
constexpr float kRadToDeg = 57.29578f;

float Atan2Degrees(eng::Vec2 org, eng::Vec2 target) {
    // atan2 in double and rounded once to float, so results do not depend on the float libm.
    float rad = static_cast<float>(std::atan2(static_cast<double>(target.y - org.y), static_cast<double>(target.x - org.x)));
    return rad * kRadToDeg;
}
}  // namespace

float SimpleMath::GetAimAngle(eng::Vec2 org, eng::Vec2 target) { return Atan2Degrees(org, target); }

float SimpleMath::GetAimAngleForTop(eng::Vec2 org, eng::Vec2 target) {
    float a = Atan2Degrees(org, target) - 90.0f;
    float r = a - static_cast<float>(std::floor(a / 360.0f)) * 360.0f;
    // Float rounding can land a hair outside the range at the wrap point.
    return std::clamp(r, 0.0f, 360.0f);
}

bool SimpleMath::PercentageJudge(float value) {
    // A NaN value compares false and never passes.
    return static_cast<float>(eng::Random::Range(0, 100)) <= value;
}

}  // namespace game
