// The pulse wave's sweeping emitter: sits on a child object of the weapon, so the weapon's turns
// carry it along, and swings its own angle back and forth by `spreadRange` degrees on either side,
// 3 seconds a leg, so that the waves fan over an arc.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class WeaponPulseWaveIterator : public eng::Component {
public:
    // Seconds of one leg of the sweep (a full swing back and forth takes two).
    static constexpr float kLegSeconds = 3.0f;

    // How far the sweep swings to either side of the weapon's facing, in degrees.
    float spreadRange = 30.0f;

    // Starts sweeping.
    void Start() override;
    // Widens the sweep by the factor (1 + value) and starts it again from one side.
    void UpgradeSpread(float value);

    // The angle the sweep swings about, relative to the weapon (taken at the first start).
    float SweepCentre() const { return centre; }
    // Whether the sweep is running.
    bool IsSweeping() const { return sweep.IsActive(); }

private:
    // Stops the running sweep, jumps to one side and tweens to the other and back, endlessly.
    void StartIteration();

    eng::TweenHandle sweep;
    float centre = 0;
    bool centreTaken = false;
};

}  // namespace game
