/*
 * Turns the fireball towards its target once at launch, then moves it straight each frame;
 * contacts are left to MagicEffectBase.
 */
#include "Player/Weapon/MagicEffect/MagicEffectFireball.h"

#include "core/SimpleMath.h"
#include "engine/core/Transform.h"

namespace game {

void MagicEffectFireball::StartAttack(eng::Vec3 origin, eng::Vec3 target) {
    transform()->SetRotation(eng::Quat::FromZ(SimpleMath::GetAimAngleForTop(origin, target)));
    transform()->SetPosition(origin);
}

void MagicEffectFireball::Update() { MoveStraight(); }

}  // namespace game
