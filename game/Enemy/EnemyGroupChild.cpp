#include "Enemy/EnemyGroupChild.h"

#include "Player/PlayerManager.h"
#include "engine/core/Transform.h"

namespace game {

void EnemyGroupChild::Start() {
    EnemyBase::Start();
    Walk();
    isMoveStop = false;
}

void EnemyGroupChild::Update() {
    EnemyBase::Update();
    if (isMoveStop) return;
    // Every frame draws a fresh aim point, as every read of the player's aim does.
    eng::Vec3 aim = PlayerManager::Instance()->position();
    if (eng::Vec2::Distance(aim.xy(), transform()->position().xy()) <= kHaltDistance) {
        KillMoveTweens();
        isMoveStop = true;
    }
}

void EnemyGroupChild::MoveStop() { StopWalking(); }

}  // namespace game
