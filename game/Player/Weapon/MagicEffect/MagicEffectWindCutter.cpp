/*
 * Flies a cutter straight ahead while its blade spins with two arms attached. StartAttack aims the
 * cutter, starts the blade and creates the arms, which it keeps in bladeBodyList. SetRange sizes
 * the arms in that list, so it has an effect only after StartAttack.
 */
#include "Player/Weapon/MagicEffect/MagicEffectWindCutter.h"

#include "Player/Weapon/MagicEffect/MagicEffectWindCutterBlade.h"
#include "Player/Weapon/MagicEffect/MagicEffectWindCutterBladeBody.h"
#include "core/SimpleMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void MagicEffectWindCutter::StartAttack(eng::Vec3 origin, eng::Vec3 target, float spinRate) {
    transform()->SetRotation(eng::Quat::FromZ(SimpleMath::GetAimAngleForTop(origin, target)));
    transform()->SetPosition(origin);
    MagicEffectWindCutterBlade* b = blade.Get();
    if (!b) {
        eng::LogError("{}: the cutter has no blade; it flies without arms", name());
        return;
    }
    // Must be set before StartSpin, so that the spin starts with this rate.
    b->spinRate = spinRate;
    b->StartSpin();
    for (int i = 0; i < 2; ++i) {
        eng::GameObject* clone = eng::Templates::Instantiate(bladeBody);
        // An arm made before the failure stays in the list and in use; SetRange copes with fewer
        // than two.
        if (!clone) return;
        auto* arm = clone->GetComponent<MagicEffectWindCutterBladeBody>();
        if (!arm) {
            eng::LogError("{}: arm template \"{}\" carries no blade body", name(), bladeBody);
            eng::Destroy(clone);
            return;
        }
        arm->weapon = weapon;
        // Hung under the blade, so the arms turn with it.
        clone->transform()->SetParent(b->transform(), true);
        bladeBodyList.push_back(arm);
    }
}

void MagicEffectWindCutter::SetRange(float range) {
    float zs = transform()->localScale().z;
    float zp = transform()->localPosition().z;
    const float side[2] = {-1, 1};
    for (size_t i = 0; i < bladeBodyList.size() && i < 2; ++i) {
        MagicEffectWindCutterBladeBody* arm = bladeBodyList[i].Get();
        // Skips an arm that is gone while the other keeps its own side, since the side goes by
        // list index.
        if (!arm) continue;
        // Arm 0 reaches up on the left, arm 1 down on the right: two halves of one blade.
        eng::Transform* t = arm->transform();
        t->SetLocalScale({kArmWidth, range, zs});
        // Each arm is moved by half its length, so its inner end lies level with the blade's
        // centre. For a range of 4, arm 0 sits at y = 2 and arm 1 at y = -2, each half of kArmGap
        // to its side.
        t->SetLocalPosition({side[i] * kArmGap * 0.5f, -side[i] * range * 0.5f, zp});
        t->SetLocalRotation(eng::Quat::Identity());
    }
}

void MagicEffectWindCutter::Update() { MoveStraight(); }

}  // namespace game
