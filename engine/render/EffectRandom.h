// Random numbers for looks only (particles, eye blinks), kept apart from the game's Random so a
// sparkle never changes which enemy spawns next, and so scripted game randomness stays exact.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace eng {

class EffectRandom {
public:
    // Float in [lo, hi].
    static float Range(float lo, float hi);
    // Uniform point inside the unit circle.
    static Vec2 InsideUnitCircle();
    // Restarts the sequence (tests; the world's reset does it too).
    static void Seed(uint64_t seed);
};

}  // namespace eng
