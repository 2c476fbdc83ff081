/*
 * Hits restart a countdown through OnDamageAction, Update runs that countdown while the shield is
 * below shieldMax, and a coroutine then raises the shield step by step. recoveryRoutine marks a
 * regeneration already started, so Update does not start another, and HitAttack clears it so that
 * a later one can begin.
 */
#include "Enemy/EnemyTank.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"

namespace game {

void EnemyTank::Start() {
    EnemyBase::Start();
    if (eng::Slider* gauge = shieldGuage.Get()) {
        gauge->SetMaxValue(static_cast<float>(shield));
        gauge->SetValue(static_cast<float>(shield));
    } else {
        eng::LogError("{}: the tank has no shield gauge", gameObject()->name);
    }
    // Fixes the ceiling that Update and ShiledRecovery compare against; changing the shield later
    // does not move it.
    shieldMax = static_cast<float>(shield);
    OnDamageAction += [this] { HitAttack(); };
    Walk();
}

void EnemyTank::Update() {
    EnemyBase::Update();
    if (static_cast<float>(shield) == shieldMax) return;
    elapsedTime -= eng::Time::deltaTime();
    if (elapsedTime < 0 && !recoveryRoutine) recoveryRoutine = StartCoroutine(ShiledRecovery());
}

void EnemyTank::MoveStop() { StopWalking(); }

void EnemyTank::HitAttack() {
    elapsedTime = shieldRecoveryWaitTime;
    if (recoveryRoutine) {
        StopCoroutine(recoveryRoutine);
        recoveryRoutine.Reset();
    }
    ShowShieldGauge();
}

eng::Routine EnemyTank::ShiledRecovery() {
    // A step of nothing would keep the shield down for good.
    const int64_t step = std::max<int64_t>(shieldRecoveryValue, 1);
    while (static_cast<float>(shield) < shieldMax) {
        // Summed in 64 bits so a large shield cannot overflow, then capped: 98 of 100 plus 5 gives
        // 103, stored as 100.
        int64_t raised = static_cast<int64_t>(shield) + step;
        shield = static_cast<int32_t>(std::min<int64_t>(raised, static_cast<int64_t>(shieldMax)));
        if (eng::Slider* gauge = shieldGuage.Get()) gauge->SetValue(static_cast<float>(shield));
        co_await eng::WaitForSeconds(shieldRecoveryInterval);
    }
}

void EnemyTank::ShowShieldGauge() {
    eng::Slider* gauge = shieldGuage.Get();
    if (!gauge) return;
    if (!gauge->gameObject()->activeSelf()) gauge->gameObject()->SetActive(true);
    gauge->SetValue(static_cast<float>(shield));
}

}  // namespace game
