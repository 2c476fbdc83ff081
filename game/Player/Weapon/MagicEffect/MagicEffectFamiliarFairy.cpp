/*
 * Keeps the enemies that enter the range in a list and fires at the first of them. ContactHit adds
 * to the list; Update follows its front entry, calls TurnTo when the target changes and drops
 * entries whose enemy is gone. Two flows meet in status and targetEnemy: the end of a turn sets
 * shooting, and the AttackTarget routine, launched by Start, fires on its own clock only while
 * that status and a live target hold.
 */
#include "Player/Weapon/MagicEffect/MagicEffectFamiliarFairy.h"

#include <algorithm>
#include <limits>

#include "Enemy/EnemyBase.h"
#include "Player/Weapon/MagicEffect/LineCircleDraw.h"
#include "Player/Weapon/MagicEffect/MagicEffectFamiliarFairyBullet.h"
#include "core/SimpleMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/CharacterRig.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"

namespace game {

void MagicEffectFamiliarFairy::StartAttack(eng::Vec3 origin, float range) {
    transform()->SetPosition(origin);
    UpgradeRange(range);
}

void MagicEffectFamiliarFairy::UpgradeRange(float range) {
    // Looked up here and in Start, so either of them can run first.
    if (!circleCollider) circleCollider = GetComponent<eng::CircleCollider2D>();
    if (eng::CircleCollider2D* c = circleCollider.Get()) c->radius = range;
    if (LineCircleDraw* outline = circleDraw.Get()) outline->ChangeRadius(range);
    if (eng::ParticleSystem* effect = circleEffect.Get()) {
        // The effect is scaled one unit below the range: a range of 4 gives a scale of 3.
        float s = range - 1;
        effect->transform()->SetLocalScale({s, s, s});
    }
}

void MagicEffectFamiliarFairy::UpgradeRateofFire(float rate) { attackInterval = rate; }

void MagicEffectFamiliarFairy::StopAttack() {
    if (shootingRoutine) StopCoroutine(shootingRoutine);
}

float MagicEffectFamiliarFairy::ShotWait() const {
    // A rate of 0 (or below, or unreadable) means no shots, not a shot every frame.
    return attackInterval > 0 ? 60.0f / attackInterval : std::numeric_limits<float>::infinity();
}

void MagicEffectFamiliarFairy::Start() {
    MagicEffectBase::Start();
    if (!circleCollider) circleCollider = GetComponent<eng::CircleCollider2D>();
    status = Status::searching;
    targetEnemy.Reset();
    shootingRoutine = StartCoroutine(AttackTarget());
}

void MagicEffectFamiliarFairy::Update() {
    if (enemies.empty()) return;
    if (!targetEnemy) status = Status::searching;
    // Gone enemies read as null, so a gone first entry matches a gone target.
    EnemyBase* first = enemies.front().Get();
    // When the front enemy dies, both sides are null and nothing turns in this frame; the loop
    // below removes the entry, and the next frame finds the new front and turns to it.
    if (first != targetEnemy.Get()) {
        status = Status::moveing;
        targetEnemy = first;
        if (first) TurnTo(first);
    }
    // Runs from the back so that an erase does not shift entries still to be checked.
    for (size_t i = enemies.size(); i-- > 0;)
        if (!enemies[i]) enemies.erase(enemies.begin() + static_cast<std::ptrdiff_t>(i));
}

// The turn lasts speed / 10 seconds, so a higher speed turns more slowly: 5 gives half a second.
// No shot is fired until its end sets the status to shooting.
void MagicEffectFamiliarFairy::TurnTo(EnemyBase* enemy) {
    float angle = SimpleMath::GetAimAngleForTop(transform()->position(), enemy->transform()->position());
    if (eng::CharacterRig* rig = monster.Get()) rig->Face(angle < 180 ? -1 : 1);
    eng::GameObject* turning = pivot.Get();
    if (!turning) {
        // Without a part to turn the fairy is aimed at once.
        status = Status::shooting;
        return;
    }
    // An earlier turn still under way is left to run; its end also means "aimed".
    eng::tween::RotateLocal(turning->transform(), {0, 0, angle}, std::max(0.0f, speed / 10.0f))
        .OnComplete([this] { status = Status::shooting; });
}

void MagicEffectFamiliarFairy::ContactHit(eng::Collider2D* other) {
    if (EnemyBase* enemy = HitEnemy(other)) enemies.emplace_back(enemy);
}

eng::Routine MagicEffectFamiliarFairy::AttackTarget() {
    for (;;) {
        // The status alone is not enough, as the target can be gone before Update has gone back to
        // searching. A pass without a shot still waits its full interval, so at 60 shots per
        // minute the first shot can come up to a second after the turn ends.
        if (status == Status::shooting && targetEnemy) Shoot();
        if (attackInterval > 0) {
            co_await eng::WaitForSeconds(ShotWait());
        } else {
            // The clock stands until a positive rate arrives, then goes on with its next pass.
            co_await eng::WaitUntil([this] { return attackInterval > 0; });
        }
    }
}

// Needs a live targetEnemy, which AttackTarget checks right before the call.
void MagicEffectFamiliarFairy::Shoot() {
    if (!eng::Templates::Exists(bullet)) {
        // Logged once per fairy, since the clock would otherwise repeat the error on every shot.
        if (!missingBulletLogged) eng::LogError("{}: no shot template \"{}\"; the fairy cannot fire", name(), bullet);
        missingBulletLogged = true;
        return;
    }
    eng::GameObject* clone = eng::Templates::Instantiate(bullet);
    if (!clone) return;
    auto* shot = clone->GetComponent<MagicEffectFamiliarFairyBullet>();
    if (!shot) {
        eng::LogError("{}: shot template \"{}\" carries no fairy shot", name(), bullet);
        eng::Destroy(clone);
        return;
    }
    shot->weapon = weapon;
    eng::GameObject* muzzle = triggerPoint.Get();
    eng::Vec3 from = muzzle ? muzzle->transform()->position() : transform()->position();
    shot->StartAttack(from, targetEnemy->transform()->position());
}

}  // namespace game
