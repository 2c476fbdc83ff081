// The comet weapon: it ignores the player's attack tick and runs a cycle of its own. One attack
// interval after it starts (and after each marker ends) it places a single comet marker at a
// random point of the box around the player; typing the marker's word calls down a meteor shower.
#pragma once

#include "Player/Weapon/WeaponBase.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class BoxCollider2D;
}

namespace game {

class WeaponComet : public WeaponBase {
public:
    // ---- template values --------------------------------------------------------------------
    // Radius of every marker's circle.
    float range = 2.0f;
    // Comets a minute during a marker's shower.
    float spawnRate = 60.0f;

    // Starts the base, finds the placing box and begins the wait for the first marker.
    void Start() override;
    // Queued enemies never trigger the comet weapon.
    void Attack(eng::Vec3 origin, EnemyBase* enemy) override;
    // Cancels a pending wait for the next marker (a marker on the field ends by its own rules).
    void DisableAttack() override;
    // A level-up card's entry: damage and kill count in the base, marker range and comet rate here.
    bool UpgradeEntry(const LevelUpItemUpgradeData& entry, bool second) override;

    // Begins the wait for the next marker; a marker calls it once, when it ends.
    void AttackEnd();

    // The box the markers are placed in (from the weapon's own object).
    eng::BoxCollider2D* BoxCollider() const { return boxCollider.Get(); }
    // Whether a wait for the next marker is pending.
    bool IsWaiting() const { return attackRoutine.IsRunning(); }

private:
    // Waits the attack interval, then places one marker.
    eng::Routine AttackMain();

    eng::Ref<eng::BoxCollider2D> boxCollider;
    eng::RoutineHandle attackRoutine;
    bool boxReported = false;
};

}  // namespace game
