#include "Enemy/EnemyGroupHead.h"

#include "Player/PlayerManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void EnemyGroupHead::Start() {
    EnemyBase::Start();
    Walk();
    isMoveStop = false;
    // The contact attack runs these too: an attacking head calls up no more children.
    disableMoveAction += [this] { StopSpawning(); };
}

void EnemyGroupHead::Update() {
    EnemyBase::Update();
    if (isMoveStop) return;
    // Every frame draws a fresh aim point, as every read of the player's aim does.
    eng::Vec3 aim = PlayerManager::Instance()->position();
    if (eng::Vec2::Distance(aim.xy(), transform()->position().xy()) > kHaltDistance) return;
    KillMoveTweens();
    isMoveStop = true;
    // A head that has been stopped, or is dying or attacking, halts but calls no children: the
    // aim point's random height can bring it within reach after its walk was ended.
    if (stopFlag || IsDead() || IsAttacking()) return;
    spawnRoutine = StartCoroutine(SpawnChild());
}

void EnemyGroupHead::MoveStop() {
    StopWalking();
    StopSpawning();
}

eng::Routine EnemyGroupHead::SpawnChild() {
    for (;;) {
        CreateChild();
        co_await eng::WaitForSeconds(spawnInterval);
    }
}

void EnemyGroupHead::CreateChild() { CreateChildEnemy(child, transform()->position(), true); }

void EnemyGroupHead::StopSpawning() {
    if (spawnRoutine) StopCoroutine(spawnRoutine);
}

}  // namespace game
