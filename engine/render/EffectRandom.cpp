/*
 * Draws from one generator with a fixed starting seed, so a run repeats its sequence until Seed
 * restarts it.
 */
#include "engine/render/EffectRandom.h"

#include <cmath>
#include <random>

namespace eng {
namespace {
std::mt19937& Gen() {
    static std::mt19937 g(0x5eed1234u);
    return g;
}
}  // namespace

float EffectRandom::Range(float lo, float hi) {
    if (hi <= lo) return lo;
    std::uniform_real_distribution<float> d(lo, hi);
    return d(Gen());
}

Vec2 EffectRandom::InsideUnitCircle() {
    float a = Range(0.0f, 2.0f * kPi);
    // The square root evens out density: a draw of 0.25 gives r = 0.5, the circle holding a
    // quarter of the area.
    float r = std::sqrt(Range(0.0f, 1.0f));
    return {r * std::cos(a), r * std::sin(a)};
}

void EffectRandom::Seed(uint64_t seed) { Gen().seed(static_cast<std::mt19937::result_type>(seed)); }

}  // namespace eng
