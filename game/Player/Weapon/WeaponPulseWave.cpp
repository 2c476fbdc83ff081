/*
 * Runs one endless coroutine that releases waves, while attacks only steer it. The first attack
 * snaps the weapon to its target and starts PulseOut; later ones replace the running turn tween.
 * ReleaseWave reads the rotation anew for each wave, so turns and sweeps show in the waves without
 * any signal between them.
 */
#include "Player/Weapon/WeaponPulseWave.h"

#include <cmath>

#include "Enemy/EnemyBase.h"
#include "Player/Weapon/MagicEffect/MagicEffectPulseWave.h"
#include "Player/Weapon/WeaponPulseWaveIterator.h"
#include "core/LevelUpItem.h"
#include "core/SimpleMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"

namespace game {

float WeaponPulseWave::Facing() const { return transform()->eulerAngles().z; }

void WeaponPulseWave::Attack(eng::Vec3 origin, EnemyBase* enemy) {
    eng::Log("check");
    if (!enemy) return;
    // Brought into [0, 360) like Facing, so the difference below compares angles in the same
    // range.
    float aim = eng::Mathf::Repeat360(SimpleMath::GetAimAngleForTop(origin, enemy->Position()));
    // The handle is not cleared on a stop, so attacks after DisableAttack take the turning branch
    // and do not restart the emission.
    if (!pulseRoutine) {
        transform()->SetRotation(eng::Quat::FromZ(aim));
        // The position is taken once; later waves start there even if the weapon moves.
        pulseRoutine = StartCoroutine(PulseOut(transform()->position()));
        return;
    }
    // The time is paid on the plain difference, even where the turn itself goes the short way.
    rotateTime = rotateParAngle * std::fabs(aim - Facing());
    // A new target replaces the turn still under way: it starts from wherever that one got to.
    turnTween.Kill();
    // From a facing of 350 to an aim of 10 the difference is 340, so the turn takes 1.87 seconds.
    turnTween = eng::tween::Rotate(transform(), {0, 0, aim}, rotateTime).SetEase(eng::Ease::Linear);
}

void WeaponPulseWave::DisableAttack() { StopCoroutine(pulseRoutine); }

void WeaponPulseWave::ReleaseWave(eng::Vec3 origin) {
    auto* wave = CreateMagicEffect<MagicEffectPulseWave>("wave", "pulse wave");
    if (!wave) return;
    wave->transform()->SetPosition(origin);
    const WeaponPulseWaveIterator* emitter = iterator.Get();
    wave->transform()->SetRotation(emitter ? emitter->transform()->rotation() : transform()->rotation());
}

eng::Routine WeaponPulseWave::PulseOut(eng::Vec3 origin) {
    for (;;) {
        ReleaseWave(origin);
        co_await eng::WaitForSeconds(attackInterval);
    }
}

bool WeaponPulseWave::UpgradeEntry(const LevelUpItemUpgradeData& entry, bool second) {
    const float p = entry.upgradeParamater;
    if (second) {
        if (entry.upgradeType == LevelUpUpgradeType::criticalMulti) criticalMultiplier += p;
        // A second entry never reaches the base; types other than criticalMulti are answered with
        // false.
        return entry.upgradeType == LevelUpUpgradeType::criticalMulti;
    }
    if (entry.upgradeType == LevelUpUpgradeType::criticalChance) {
        criticalChance += p;
    } else if (entry.upgradeType != LevelUpUpgradeType::range) {
        return WeaponBase::UpgradeEntry(entry, second);
    } else if (WeaponPulseWaveIterator* emitter = iterator.Get()) {
        // The spread grows by a factor and its sweep restarts at once, whereas the critical values
        // grow by plain addition.
        emitter->UpgradeSpread(p);
    } else {
        eng::LogError("{}: no sweeping emitter to widen", name());
    }
    return true;
}

}  // namespace game
