// A long-gun marksman: walks half the way to the player, then charges for five seconds at its
// muzzle, fires a spider that carries its own word, waits a second and charges again, forever.
#pragma once

#include <string>

#include "Enemy/EnemyBase.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class EnemySniper : public EnemyBase {
public:
    // Seconds of one charge.
    static constexpr float chargeTime = 5.0f;
    // Seconds between a shot and the next charge.
    static constexpr float kReloadTime = 1.0f;
    // Scale the charge effect shrinks to over the charge.
    static constexpr float kChargeEndScale = 0.2f;

    // ---- template values (個別パラメータ) -------------------------------------------------------
    // Where the charge shows and the shot leaves (the muzzle).
    eng::Ref<eng::Transform> chargePoint;
    // Template of the charge effect.
    std::string chargeEffect;
    // Template of the shot (an EnemySpiderAttack).
    std::string bullet;

    // Walks half the way to the player and starts charging when it arrives.
    void Start() override;
    // The hit shake.
    void Update() override;
    // Stops where it stands and ends a charge without firing.
    void MoveStop() override;

    // The charge effect shown now, or null.
    eng::GameObject* EffectClone() const { return effectClone.Get(); }
    // Whether the charge-and-fire loop is running.
    bool IsCharging() const { return chargeRoutine.IsRunning(); }

private:
    void ChargeStart();
    eng::Routine ChargeAction();
    // Ends charging: the effect goes and the loop stops.
    void ChargeMiss();
    // Creates one shot at the muzzle with its word begun and its typing registration.
    void Fire();
    eng::Vec3 ChargePosition() const;

    eng::Ref<eng::GameObject> effectClone;
    eng::RoutineHandle chargeRoutine;
};

}  // namespace game
