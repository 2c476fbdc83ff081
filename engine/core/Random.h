// The engine's one random generator: seedable, and replaceable by a scripted source in tests.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "engine/core/Math.h"

namespace eng {

// Where random numbers come from; tests substitute a scripted one.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    virtual int32_t Range(int32_t minInclusive, int32_t maxExclusive) = 0;
    // Float in [min, max], both ends included.
    virtual float Range(float min, float max) = 0;
};

class Random {
public:
    // Integer in [minInclusive, maxExclusive); an empty range gives minInclusive.
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    // Float in [min, max].
    static float Range(float min, float max);
    // Float in [0, 1].
    static float value() { return Range(0.0f, 1.0f); }
    // Uniform point inside the unit circle.
    static Vec2 insideUnitCircle();
    // Reseeds the built-in generator (and drops any substitute source).
    static void InitState(uint64_t seed);
    // Replaces the generator, or restores the built-in one with nullptr.
    static void SetSource(std::unique_ptr<RandomSource> source);
};

// Scripted source for tests: hands out queued values, then falls back to the range's low end.
class ScriptedRandom : public RandomSource {
public:
    std::deque<int32_t> ints;
    std::deque<float> floats;
    int32_t Range(int32_t lo, int32_t hi) override;
    float Range(float lo, float hi) override;
};

}  // namespace eng
