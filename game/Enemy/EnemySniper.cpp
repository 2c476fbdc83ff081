/*
 * Start tweens the sniper toward the player, and arrival calls ChargeStart, which runs
 * ChargeAction as a coroutine that shows an effect, waits, fires and reloads in a loop.
 * effectClone and chargeRoutine hold the state of that loop, and ChargeMiss tears both down when
 * the sniper is stopped or destroyed.
 */
#include "Enemy/EnemySniper.h"

#include "Player/PlayerManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "typing/InputWordControl.h"

namespace game {

void EnemySniper::Start() {
    EnemyBase::Start();
    PlayerManager* player = PlayerManager::Instance();
    // The stop point is taken once: the sniper does not follow the player afterwards.
    eng::Vec3 from = transform()->localPosition();
    // Midpoint of the straight line: from x 10 with the player at x 0, the sniper stops at x 5.
    eng::Vec3 stop = from + (player->position() - from) * 0.5f;
    eng::tween::Move(transform(), stop, speed).SetEase(eng::Ease::Linear).OnComplete([this] { ChargeStart(); });
    Turn(MoveIsRight(transform()->localPosition(), player->position()) ? -1 : 1);
    OnDestroyAction += [this] { ChargeMiss(); };
    disableMoveAction += [this] { KillMoveTweens(); };
    disableMoveAction += [this] {
        if (InputWordControl* word = wordControl.Get()) word->TweenKill();
    };
}

void EnemySniper::Update() { EnemyBase::Update(); }

void EnemySniper::MoveStop() {
    StopWalking();
    ChargeMiss();
}

void EnemySniper::ChargeStart() {
    // One loop at a time: a second one would overwrite effectClone and double the rate of fire.
    if (chargeRoutine.IsRunning()) return;
    chargeRoutine = StartCoroutine(ChargeAction());
}

eng::Routine EnemySniper::ChargeAction() {
    for (;;) {
        // A missing effect does not shorten the charge, so a shot leaves every 6 seconds either
        // way (5 charging, 1 reloading).
        if (eng::GameObject* effect = eng::Templates::Instantiate(chargeEffect)) {
            effect->transform()->SetPosition(ChargePosition());
            eng::tween::Scale(effect->transform(), kChargeEndScale, chargeTime);
            effectClone = effect;
        }
        co_await eng::WaitForSeconds(chargeTime);
        if (eng::GameObject* effect = effectClone.Get()) eng::Destroy(effect);
        effectClone.Reset();
        Fire();
        co_await eng::WaitForSeconds(kReloadTime);
    }
}

void EnemySniper::ChargeMiss() {
    // The effect has to go here because a stopped coroutine never reaches its own cleanup.
    if (eng::GameObject* effect = effectClone.Get()) eng::Destroy(effect);
    effectClone.Reset();
    if (chargeRoutine) StopCoroutine(chargeRoutine);
}

void EnemySniper::Fire() {
    // Where the muzzle is now, not where the charge began; the shot keeps its template's id.
    CreateChildEnemy(bullet, ChargePosition(), false);
}

eng::Vec3 EnemySniper::ChargePosition() const {
    if (eng::Transform* point = chargePoint.Get()) return point->position();
    return transform()->position();
}

}  // namespace game
