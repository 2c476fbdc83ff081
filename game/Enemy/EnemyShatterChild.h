// A crystal shard left by a dead shatter: it carries the shatter's values (so the first hit ends
// it) and walks straight at the player.
#pragma once

#include "Enemy/EnemyBase.h"

namespace game {

class EnemyShatterChild : public EnemyBase {
public:
    // Walks at the player, its health gauge ranged for the health it was given.
    void Start() override;
    // The hit shake.
    void Update() override;
    // Stops where it stands.
    void MoveStop() override;
};

}  // namespace game
