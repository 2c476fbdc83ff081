/*
 * Routes each random draw through Src, which picks the substitute source if one is set and
 * otherwise a built-in Mersenne Twister. The built-in generator starts from a fixed seed, so runs
 * that never call InitState repeat the same sequence.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace eng {
namespace {
class MtSource : public RandomSource {
public:
    explicit MtSource(uint64_t seed) : gen_(seed) {}
    int32_t Range(int32_t lo, int32_t hi) override {
        // An empty range returns without drawing, so it does not advance the generator.
        if (hi <= lo) return lo;
        std::uniform_int_distribution<int64_t> d(lo, static_cast<int64_t>(hi) - 1);
        return static_cast<int32_t>(d(gen_));
    }
    float Range(float lo, float hi) override {
        // Written as a negation so that a NaN bound also returns lo.
        if (!(hi > lo)) return lo;
        // 24 random bits map exactly onto [0, 1] with both ends reachable.
        float u = static_cast<float>(gen_() & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
        return lo + (hi - lo) * u;
    }

private:
    std::mt19937_64 gen_;
};

MtSource& Builtin() {
    static MtSource s(0x6b657973746f726dULL);
    return s;
}
std::unique_ptr<RandomSource>& Substitute() {
    static std::unique_ptr<RandomSource> s;
    return s;
}
RandomSource& Src() { return Substitute() ? *Substitute() : static_cast<RandomSource&>(Builtin()); }
}  // namespace

int32_t Random::Range(int32_t lo, int32_t hi) { return Src().Range(lo, hi); }
float Random::Range(float lo, float hi) { return Src().Range(lo, hi); }

Vec2 Random::insideUnitCircle() {
    float a = Range(0.0f, 2.0f * kPi);
    // Area grows with the square of the radius, so the root keeps points from crowding the centre:
    // a draw of 0.25 gives radius 0.5, whose circle holds a quarter of the area. A scripted source
    // must queue the angle first, then this value.
    float r = std::sqrt(Range(0.0f, 1.0f));
    return {std::cos(a) * r, std::sin(a) * r};
}

void Random::InitState(uint64_t seed) {
    Substitute().reset();
    Builtin() = MtSource(seed);
}

// Takes ownership and destroys the previous substitute, so pointers kept to that one dangle.
void Random::SetSource(std::unique_ptr<RandomSource> source) { Substitute() = std::move(source); }

// The queued value is returned as it is, without being fitted to the range.
int32_t ScriptedRandom::Range(int32_t lo, int32_t /*hi*/) {
    if (ints.empty()) return lo;
    int32_t v = ints.front();
    ints.pop_front();
    return v;
}

float ScriptedRandom::Range(float lo, float /*hi*/) {
    if (floats.empty()) return lo;
    float v = floats.front();
    floats.pop_front();
    return v;
}

}  // namespace eng
