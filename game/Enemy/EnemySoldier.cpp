#include "Enemy/EnemySoldier.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/CharacterRig.h"

namespace game {

void EnemySoldier::Start() {
    EnemyBase::Start();
    // Rolls of 0..99 against the percentages: a chance of 0 still passes on a roll of 0.
    if (eng::Random::Range(0, 100) <= EnlargedAppearProbability) {
        enlarged = true;
        // The gauge keeps the range the base gave it, so it shows full until the health falls below it.
        health = eng::Mathf::SaturateToInt(static_cast<float>(health) * 3.0f);
        if (eng::CharacterRig* rig = monster.Get())
            rig->transform()->SetLocalScale({kEnlargedScale, kEnlargedScale, kEnlargedScale});
    } else if (eng::Random::Range(0, 100) <= HastenedAppearProbability) {
        hastened = true;
        speed *= 2.0f;
    }
    Walk();
}

void EnemySoldier::Update() { EnemyBase::Update(); }

void EnemySoldier::MoveStop() { StopWalking(); }

}  // namespace game
