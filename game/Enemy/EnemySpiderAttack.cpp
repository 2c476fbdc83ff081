#include "Enemy/EnemySpiderAttack.h"

#include "Player/PlayerManager.h"
#include "engine/tween/Tween.h"
#include "typing/InputWordControl.h"

namespace game {

void EnemySpiderAttack::Start() {
    EnemyBase::Start();
    // Straight at the aim point; the spider does not turn.
    eng::tween::Move(transform(), PlayerManager::Instance()->position(), speed).SetEase(eng::Ease::Linear);
    disableMoveAction += [this] { KillMoveTweens(); };
    disableMoveAction += [this] {
        if (InputWordControl* word = wordControl.Get()) word->TweenKill();
    };
}

void EnemySpiderAttack::Update() { EnemyBase::Update(); }

}  // namespace game
