// A big armoured walker whose shield grows back: once it has gone unhit for a while, the shield
// regenerates in fixed steps up to its starting value; every hit restarts the wait.
#pragma once

#include <cstdint>

#include "Enemy/EnemyBase.h"

namespace eng {
class Slider;
}

namespace game {

class EnemyTank : public EnemyBase {
public:
    // ---- template values --------------------------------------------------------------------
    // The shield bar (required; may start hidden).
    eng::Ref<eng::Slider> shieldGuage;
    // Seconds without a hit before the shield starts to come back.
    float shieldRecoveryWaitTime = 3.0f;
    // Shield points added per regeneration step (at least 1 is added).
    int32_t shieldRecoveryValue = 5;
    // Seconds between two regeneration steps.
    float shieldRecoveryInterval = 0.5f;

    // Fills the shield gauge, listens for hits, then walks at the player.
    void Start() override;
    // The hit shake; counts the unhit time down and starts the regeneration when it runs out.
    void Update() override;
    // Stops where it stands.
    void MoveStop() override;

    // The shield the tank started with; regeneration stops there.
    float ShieldMax() const { return shieldMax; }
    // Seconds left before the regeneration may start.
    float ElapsedTime() const { return elapsedTime; }
    // Whether the shield is regenerating right now.
    bool IsRecovering() const { return recoveryRoutine.IsRunning(); }

private:
    // After every hit: restart the wait, break off a regeneration, show the shield gauge.
    void HitAttack();
    eng::Routine ShiledRecovery();
    void ShowShieldGauge();

    float shieldMax = 0;
    float elapsedTime = 0;
    eng::RoutineHandle recoveryRoutine;
};

}  // namespace game
