// The common enemy: walks straight at the player; by chance it comes enlarged with triple health,
// or else walking at half speed.
#pragma once

#include <cstdint>

#include "Enemy/EnemyBase.h"

namespace game {

class EnemySoldier : public EnemyBase {
public:
    // Rig scale of the enlarged soldier.
    static constexpr float kEnlargedScale = 1.5f;

    // Chance in percent (0..100) of the enlarged soldier; 0 still comes once in 100.
    int32_t EnlargedAppearProbability = 0;
    // Chance in percent (0..100) of the slow soldier, rolled only when not enlarged.
    int32_t HastenedAppearProbability = 0;

    // Rolls the variant, then walks at the player.
    void Start() override;
    // The hit shake.
    void Update() override;
    // Stops where it stands.
    void MoveStop() override;

    // Whether this soldier came enlarged.
    bool IsEnlarged() const { return enlarged; }
    // Whether this soldier came slowed.
    bool IsHastened() const { return hastened; }

private:
    bool enlarged = false;
    bool hastened = false;
};

}  // namespace game
