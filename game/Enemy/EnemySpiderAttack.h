// The sniper's shot: a small spider with a word of its own that runs straight at the player and
// bites it on contact; it can be typed and killed like any enemy.
#pragma once

#include "Enemy/EnemyBase.h"

namespace game {

class EnemySpiderAttack : public EnemyBase {
public:
    // Runs straight at the player's aim point over its speed.
    void Start() override;
    // The hit shake.
    void Update() override;
};

}  // namespace game
