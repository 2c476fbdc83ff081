// A crowned leader: walks at the player, halts within five units of it and from then on calls up
// a group child at its own position every spawnInterval seconds.
#pragma once

#include <string>

#include "Enemy/EnemyBase.h"

namespace game {

class EnemyGroupHead : public EnemyBase {
public:
    // Distance on the screen plane from the player's aim point at which the head halts.
    static constexpr float kHaltDistance = 5.0f;

    // ---- template values --------------------------------------------------------------------
    // Template of the group child the head calls up.
    std::string child;
    // Seconds between two children.
    float spawnInterval = 4.0f;

    // Walks at the player; any stop of its walk also ends the calling of children.
    void Start() override;
    // The hit shake, and the halt near the player that starts the children.
    void Update() override;
    // Stops where it stands and calls up no more children.
    void MoveStop() override;

    // Whether the head has halted near the player.
    bool IsMoveStop() const { return isMoveStop; }
    // Whether it is calling up children.
    bool IsSpawning() const { return spawnRoutine.IsRunning(); }

private:
    eng::Routine SpawnChild();
    // Creates one child at the head, with its word begun, an id and its typing registration.
    void CreateChild();
    void StopSpawning();

    bool isMoveStop = false;
    eng::RoutineHandle spawnRoutine;
};

}  // namespace game
