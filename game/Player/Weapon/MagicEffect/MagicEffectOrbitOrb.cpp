/*
 * Flies an orb through its target, swings it round and homes it back in, over and over. Update is
 * a three-state machine: isAttack means passing through, isTurn means swinging round, and neither
 * means homing. StartAttack enters the first state, distances and angles switch between them, and
 * a lost target drops the orb back to homing on the nearest enemy. Start arms the explosion, and
 * OnDestroy sets it off through the orb's weapon.
 */
#include "Player/Weapon/MagicEffect/MagicEffectOrbitOrb.h"

#include <cmath>

#include "Enemy/EnemyBase.h"
#include "Enemy/EnemyManager.h"
#include "Player/Weapon/MagicEffect/MagicEffectCometExplosion.h"
#include "Player/Weapon/WeaponBase.h"
#include "core/SimpleMath.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {

// Depth is ignored, so a differing z cannot shift the turn and pass distances.
float PlaneDistance(eng::Vec3 a, eng::Vec3 b) { return eng::Vec2::Distance(a.xy(), b.xy()); }

}  // namespace

void MagicEffectOrbitOrb::StartAttack(eng::Vec3 origin, eng::Vec3 target) {
    Face(SimpleMath::GetAimAngleForTop(origin, target));
    transform()->SetPosition(target);
    isAttack = true;
    isTurn = false;
    // Comes after the move, because the search starts from the orb's own transform, which now lies
    // on the target.
    targetEnemy = NearestEnemy();
}

void MagicEffectOrbitOrb::Start() {
    MagicEffectBase::Start();
    if (isExplotionMode) {
        eng::Log("check");
        // Arming happens here, so an orb destroyed before its start step leaves no explosion, and
        // switching the mode on later does not arm it.
        explosionArmed = true;
    }
    OnHitAction += [this] {
        if (hitSE) SoundManager::Instance()->PlaySE(hitSE, false);
    };
    if (eng::Transform* t = look.Get(); t && damageCorrection >= kSuperCorrection) t->SetLocalScale({1.4f, 1.4f, 1});
    if (eng::SpriteRenderer* r = rim.Get()) r->SetEnabled(isExplotionMode);
}

void MagicEffectOrbitOrb::Update() {
    eng::Transform* t = transform();
    if (EnemyBase* enemy = targetEnemy.Get()) {
        if (isAttack) {
            MoveStraight();
            eng::Vec3 aim = enemy->Position();
            if (PlaneDistance(t->position(), aim) >= kTurnDistance) {
                isAttack = false;
                isTurn = true;
                // The goal is fixed once, from where the enemy is now. If the enemy moves during
                // the swing, the homing state corrects the heading afterwards.
                targetAngle = SimpleMath::GetAimAngleForTop(t->position(), aim);
            }
        } else if (isTurn) {
            float z = t->eulerAngles().z;
            // A share of the remaining turn, not a fixed step: at speed 8 a frame of 0.1 seconds
            // covers 0.1 of it, so 90 degrees left become 81. The clamp stops a long frame from
            // turning past the goal. As the steps shrink near the goal, the swing ends by
            // tolerance.
            float share = eng::Mathf::Clamp01(eng::Time::deltaTime() * speed * kTurnRate);
            float facing = z + eng::Mathf::DeltaAngle(z, targetAngle) * share;
            Face(facing);
            MoveStraight();
            // Compared round the circle: a goal of 359.8 is reached from 0.1 as well.
            if (std::fabs(eng::Mathf::DeltaAngle(facing, targetAngle)) <= kTurnTolerance) isTurn = false;
        } else {
            // Homing aims straight at the enemy each frame with no turn limit. The heading it has
            // at the pass distance is the one kept through the next pass.
            Face(SimpleMath::GetAimAngleForTop(t->position(), enemy->Position()));
            MoveStraight();
            if (PlaneDistance(t->position(), enemy->Position()) <= kPassDistance) isAttack = true;
        }
    }
    // The target may also have died during this frame's movement or contacts: replace it now.
    if (!targetEnemy) {
        // Clearing both flags makes the orb home in on its next target, instead of finishing a
        // pass or swing meant for the old one.
        isAttack = false;
        isTurn = false;
        if (EnemyBase* next = NearestEnemy()) targetEnemy = next;
    }
}

void MagicEffectOrbitOrb::OnDestroy() {
    if (explosionArmed) {
        // Disarmed before the call, so a repeated destroy step makes no second explosion.
        explosionArmed = false;
        Explotion();
    }
    MagicEffectBase::OnDestroy();
}

void MagicEffectOrbitOrb::Explotion() {
    // Checked again although the orb was armed: switching the mode off after the start still
    // cancels the explosion.
    if (!isExplotionMode || explotion.empty()) return;
    // A weapon that is already gone means the scene itself is being torn down: an explosion made
    // now would outlive it, and it would have nobody to report hits to.
    WeaponBase* owner = weapon.Get();
    if (!owner) return;
    eng::Vec3 at = transform()->position();
    eng::GameObject* clone = eng::Templates::Instantiate(explotion);
    if (!clone) return;
    auto* blast = clone->GetComponent<MagicEffectCometExplosion>();
    if (!blast) {
        eng::LogError("{}: explosion template \"{}\" carries no explosion", name(), explotion);
        eng::Destroy(clone);
        return;
    }
    blast->weapon = owner;
    blast->StartAttack(at);
}

EnemyBase* MagicEffectOrbitOrb::NearestEnemy() const { return EnemyManager::Instance()->GetNearEnemy(transform()); }

void MagicEffectOrbitOrb::Face(float deg) { transform()->SetRotation(eng::Quat::FromZ(deg)); }

}  // namespace game
