/*
 * Runs the hunt of a summoned wolf. StartAttack hides the rig and starts EntryAction, which opens
 * the portal, waits, shows the rig and sets isObjectActive to let Update work. Update then begins
 * a search, picks the nearest enemy and dashes, one step per frame, while ContactHit can supply a
 * target directly. DashEnd or ContactHit starts the AttackLoop routine, which bites whatever
 * targetEnemy holds. The attackLoop handle guards against a second loop, so whoever stops the loop
 * also has to reset the handle.
 */
#include "Player/Weapon/MagicEffect/MagicEffectFamiliarWolf.h"

#include <cmath>
#include <limits>

#include "Enemy/EnemyBase.h"
#include "Enemy/EnemyManager.h"
#include "Player/Weapon/WeaponBase.h"
#include "core/SimpleMath.h"
#include "core/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/AfterImage.h"
#include "engine/render/CharacterRig.h"
#include "engine/tween/Tween.h"

namespace game {

void MagicEffectFamiliarWolf::StartAttack(eng::Vec3 origin, float lifespan, float range, float wolfSpeed) {
    transform()->SetPosition(origin);
    searchAngle = -1;
    lifetime = lifespan;
    if (!circleCollider) circleCollider = GetComponent<eng::CircleCollider2D>();
    if (eng::CircleCollider2D* c = circleCollider.Get()) c->radius = range;
    speed = wolfSpeed;
    if (eng::CharacterRig* rig = monster.Get()) rig->gameObject()->SetActive(false);
    if (attackLoop) StopCoroutine(attackLoop);
    attackLoop.Reset();
    isObjectActive = false;
    if (eng::AfterImage* trail = afterImageEffect.Get()) trail->SetOn(false);
    StartCoroutine(EntryAction());
}

float MagicEffectFamiliarWolf::BiteWait() const {
    // A rate of 0 (or below, or unreadable) means one bite and no more, never a bite every frame.
    return attackParMinutes > 0 ? 60.0f / attackParMinutes : std::numeric_limits<float>::infinity();
}

void MagicEffectFamiliarWolf::Update() {
    if (!isObjectActive) return;
    if (EnemyBase* target = targetEnemy.Get()) {
        if (isMove) return;
        eng::Vec3 from = transform()->position();
        eng::Vec3 to = target->transform()->position();
        // Only x and y count for the duration: an enemy 5 units away is reached in 5 * 0.6 = 3
        // seconds.
        float distance = eng::Vec2::Distance(from.xy(), to.xy());
        // An earlier dash still under way keeps running and still ends with the dash-end step.
        eng::tween::Move(transform(), to, distance * kDashSecondsPerUnit).OnComplete([this] { DashEnd(); });
        Turn(SimpleMath::GetAimAngleForTop(from, to) < 180 ? -1 : 1);
        // Holds the wolf to one dash per chosen target; choosing the next one clears it.
        isMove = true;
    } else if (isSearching) {
        if (EnemyBase* nearest = EnemyManager::Instance()->GetNearEnemy(transform())) {
            // isSearching stays true here, so when this enemy dies the next frame looks for the
            // nearest one again without passing through the branch below, and a running bite loop
            // goes on.
            targetEnemy = nearest;
            isMove = false;
        }
    } else {
        searchAngle = eng::Random::Range(0.0f, 360.0f);
        eng::Log("angle {} ", searchAngle);
        isSearching = true;
        if (eng::CharacterRig* rig = monster.Get()) rig->SetState(eng::CharacterRig::State::Run);
        if (attackLoop) {
            StopCoroutine(attackLoop);
            // A bite motion left running would set the rig to Idle after its wait and replace the
            // Run state set above.
            for (eng::RoutineHandle& motion : motionList) StopCoroutine(motion);
            attackLoop.Reset();
        }
        if (eng::AfterImage* trail = afterImageEffect.Get()) trail->SetOn(true);
    }
}

void MagicEffectFamiliarWolf::ContactHit(eng::Collider2D* other) {
    if (!other->CompareTag(EnemyBase::kBodyTag) || targetEnemy) return;
    EnemyBase* enemy = other->gameObject()->GetComponent<EnemyBase>();
    if (!enemy) return;
    targetEnemy = enemy;
    // With the search flag cleared, losing this target leads Update into its new-search branch,
    // which stops the bite loop started here.
    isSearching = false;
    if (!attackLoop) attackLoop = StartCoroutine(AttackLoop());
}

void MagicEffectFamiliarWolf::Turn(int direction) {
    eng::CharacterRig* rig = monster.Get();
    if (!rig) return;
    eng::Transform* t = rig->transform();
    eng::Vec3 s = t->localScale();
    // Taking the absolute value first keeps the size and makes repeated turns to one side
    // harmless: -1.2 turned right becomes 1.2.
    s.x = direction < 0 ? -std::fabs(s.x) : std::fabs(s.x);
    t->SetLocalScale(s);
}

// Uses the same angle test as the facing in Update, where true means direction -1.
bool MagicEffectFamiliarWolf::MoveIsRight(eng::Vec3 origin, eng::Vec3 target) {
    return SimpleMath::GetAimAngleForTop(origin, target) < 180;
}

void MagicEffectFamiliarWolf::OpenPortal() {
    if (portal.empty()) return;
    if (eng::GameObject* opened = eng::Templates::Instantiate(portal))
        opened->transform()->SetPosition(transform()->position());
}

void MagicEffectFamiliarWolf::DashEnd() {
    // The loop may still run from an earlier target; a second one would double the bites.
    if (!attackLoop) attackLoop = StartCoroutine(AttackLoop());
    if (eng::AfterImage* trail = afterImageEffect.Get()) trail->SetOn(false);
}

eng::Routine MagicEffectFamiliarWolf::EntryAction() {
    OpenPortal();
    co_await eng::WaitForSeconds(kEntryTime);
    if (eng::CharacterRig* rig = monster.Get()) {
        rig->gameObject()->SetActive(true);
        rig->Blink();
    }
    isObjectActive = true;
}

eng::Routine MagicEffectFamiliarWolf::AttackLoop() {
    for (;;) {
        if (eng::Ref<EnemyBase> target = targetEnemy) {
            // Ended motions are dropped so a long hunt keeps a short list.
            std::erase_if(motionList, [](const eng::RoutineHandle& h) { return !h.IsRunning(); });
            // The motion runs as its own routine so its 0.3 seconds do not lengthen the time
            // between bites. Above 200 bites per minute the wait drops below 0.3 seconds and
            // motions overlap, hence a list of handles.
            motionList.push_back(StartCoroutine(AttackMotion()));
            target->PlayHitEffect(target->Position());
            // The target is tested again because it may be gone after the effect call.
            if (WeaponBase* w = weapon.Get(); w && target) w->EnemyHit(target.Get(), 1.0f);
        }
        // The loop bites before it waits, so the first bite needs no delay; at 60 bites per minute
        // the next follows after one second.
        co_await eng::WaitForSeconds(BiteWait());
    }
}

eng::Routine MagicEffectFamiliarWolf::AttackMotion() {
    if (eng::CharacterRig* rig = monster.Get()) rig->SetTrigger("Attack");
    if (hitSE) SoundManager::Instance()->PlaySE(hitSE, false);
    co_await eng::WaitForSeconds(kBiteMotionTime);
    if (eng::CharacterRig* rig = monster.Get()) rig->SetState(eng::CharacterRig::State::Idle);
}

}  // namespace game
