// Aim angles between two points on the screen plane and the percentage roll used by weapons.
#pragma once

#include "engine/core/Math.h"

namespace game {

class SimpleMath {
public:
    // Direction from org to target in degrees from the +x axis, counter-clockwise, in (-180, 180].
    static float GetAimAngle(eng::Vec2 org, eng::Vec2 target);
    // Same, taking world positions (z is ignored).
    static float GetAimAngle(eng::Vec3 org, eng::Vec3 target) { return GetAimAngle(org.xy(), target.xy()); }
    // Direction from org to target in degrees from straight up, counter-clockwise, in [0, 360]:
    // up 0, left 90, down 180, right 270 (equal points give 270).
    static float GetAimAngleForTop(eng::Vec2 org, eng::Vec2 target);
    // Same, taking world positions (z is ignored).
    static float GetAimAngleForTop(eng::Vec3 org, eng::Vec3 target) { return GetAimAngleForTop(org.xy(), target.xy()); }
    // Rolls 0..99 and passes when the roll is at most `value` (0 still passes once in 100).
    static bool PercentageJudge(float value);

private:
    SimpleMath() = delete;
};

}  // namespace game
