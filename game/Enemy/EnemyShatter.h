// A crystal golem that walks at the player and bursts into shuttedCount shards when it dies;
// every shard is an enemy of its own with the golem's values and its own word.
#pragma once

#include <cstdint>
#include <string>

#include "Enemy/EnemyBase.h"

namespace game {

class EnemyShatter : public EnemyBase {
public:
    // How far from the death point, in x and in y, a shard may appear.
    static constexpr float kScatter = 2.0f;

    // ---- template values (個別パラメータ) -------------------------------------------------------
    // Template of the shards.
    std::string child;
    // Shards made at death; 0 or less makes none.
    int32_t shuttedCount = 0;

    // Bursts at the start of its death, and walks at the player.
    void Start() override;
    // The hit shake.
    void Update() override;
    // Stops where it stands.
    void MoveStop() override;

private:
    // The burst: the shards around the golem, with its values, words, ids and typing registration.
    void ShutterdEnemy();
};

}  // namespace game
