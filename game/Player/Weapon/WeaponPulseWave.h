// The pulse wave weapon: its first attack starts a continuous emission, one wave every
// `attackInterval` from then on whether or not anything is queued; later attacks only turn the
// emitter towards their enemy, 0.0055 seconds per degree of difference. Its sweeping companion
// fans the waves over an arc either side of the facing.
#pragma once

#include "Player/Weapon/WeaponBase.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class WeaponPulseWaveIterator;

class WeaponPulseWave : public WeaponBase {
public:
    // Seconds of turning per degree of difference.
    static constexpr float rotateParAngle = 0.0055f;

    // Seconds the latest turn takes.
    float rotateTime = 0;
    // The sweeping emitter on a child object of the weapon (template).
    eng::Ref<WeaponPulseWaveIterator> iterator;

    // The first attack faces `enemy` and starts emitting; later ones turn the emitter towards it.
    void Attack(eng::Vec3 origin, EnemyBase* enemy) override;
    // Stops the emission (the player has died); later attacks only turn the weapon.
    void DisableAttack() override;
    // A level-up card's entry: damage and kill count in the base, sweep width and critical chance as the first entry, critical multiplier as the second.
    bool UpgradeEntry(const LevelUpItemUpgradeData& entry, bool second) override;

    // Whether the first attack has started the emission (it may have been stopped since).
    bool HasStartedEmission() const { return static_cast<bool>(pulseRoutine); }
    // Whether waves are being emitted.
    bool IsEmitting() const { return pulseRoutine.IsRunning(); }
    // The weapon's facing in degrees, counter-clockwise from straight up, in [0, 360).
    float Facing() const;

private:
    // Endless: releases one wave from `origin` along the emitter's direction, then waits the interval.
    eng::Routine PulseOut(eng::Vec3 origin);
    // Releases one wave; logged when the template gives none.
    void ReleaseWave(eng::Vec3 origin);

    eng::RoutineHandle pulseRoutine;
    eng::TweenHandle turnTween;
};

}  // namespace game
