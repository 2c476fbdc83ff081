// The group head's follower: walks at the player and halts for good within one unit of it.
#pragma once

#include "Enemy/EnemyBase.h"

namespace game {

class EnemyGroupChild : public EnemyBase {
public:
    // Distance on the screen plane from the player's aim point at which the child halts.
    static constexpr float kHaltDistance = 1.0f;

    // Walks at the player.
    void Start() override;
    // The hit shake, and the halt once it is near the player.
    void Update() override;
    // Stops where it stands.
    void MoveStop() override;

    // Whether the child has halted near the player.
    bool IsMoveStop() const { return isMoveStop; }

private:
    bool isMoveStop = false;
};

}  // namespace game
