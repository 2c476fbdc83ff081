/*
 * Aims the wave from origin to target once in StartAttack, after which Update simply moves it
 * straight along that heading.
 */
#include "Player/Weapon/MagicEffect/MagicEffectPulseWave.h"

#include "core/SimpleMath.h"
#include "engine/core/Transform.h"

namespace game {

void MagicEffectPulseWave::StartAttack(eng::Vec3 origin, eng::Vec3 target) {
    transform()->SetRotation(eng::Quat::FromZ(SimpleMath::GetAimAngleForTop(origin, target)));
    transform()->SetPosition(origin);
}

void MagicEffectPulseWave::Update() { MoveStraight(); }

}  // namespace game
