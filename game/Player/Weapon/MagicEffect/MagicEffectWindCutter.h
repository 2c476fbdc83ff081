// The wind cutter: thrown from the player towards an enemy, it flies straight while its blade
// spins; the blade carries two parallel arms, each a hit body as long as the weapon's range,
// that cut every enemy they sweep through.
#pragma once

#include <string>
#include <vector>

#include "Player/Weapon/MagicEffect/MagicEffectBase.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game {

class MagicEffectWindCutterBlade;
class MagicEffectWindCutterBladeBody;

class MagicEffectWindCutter : public MagicEffectBase {
public:
    // Width of an arm relative to its template, and the gap between the two arms' centre lines.
    static constexpr float kArmWidth = 0.3f;
    static constexpr float kArmGap = 0.5f;

    // The spinning blade on a child object (template).
    eng::Ref<MagicEffectWindCutterBlade> blade;
    // Template of one arm.
    std::string bladeBody;
    // The two arms made when the cutter is thrown.
    std::vector<eng::Ref<MagicEffectWindCutterBladeBody>> bladeBodyList;

    // Throws the cutter from `origin` towards `target`, its blade turning once every `spinRate`
    // seconds, and makes its two arms.
    void StartAttack(eng::Vec3 origin, eng::Vec3 target, float spinRate);
    // Lays the two arms out as one blade, each `range` long, one on either side of the centre.
    void SetRange(float range);

    // Flies one frame along its facing.
    void Update() override;
};

}  // namespace game
