// The sniper's shot: a small spider with a word of its own that runs straight at the player and
// bites it on contact; it can be typed and killed like any enemy.
#pragma once

#include <cstdint>
#include <limits>

#include "Enemy/EnemyBase.h"

namespace game {

class EnemySpiderAttack : public EnemyBase {
public:
    // The id every shot carries. The enemy manager numbers enemies up from 0 and a mana bullet
    // that has hit nothing yet remembers -1, so a ricochet that last hit an enemy must not take
    // a shot for it, nor the other way round.
    static constexpr int32_t kShotEnemyID = std::numeric_limits<int32_t>::min();

    EnemySpiderAttack() { SetEnemyID(kShotEnemyID); }

    // Runs straight at the player's aim point over its speed.
    void Start() override;
    // The hit shake.
    void Update() override;
};

}  // namespace game
