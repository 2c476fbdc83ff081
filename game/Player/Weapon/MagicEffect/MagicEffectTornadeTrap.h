// The tornado trap: set on an enemy's spot, it whirls its blade there for its duration; the hit
// bodies on the blade sweep around and cut every enemy they pass, on every pass.
#pragma once

#include <vector>

#include "Player/Weapon/MagicEffect/MagicEffectBase.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game {

class MagicEffectTornadeTrapBlade;
class MagicEffectTornadeTrapBladeBody;

class MagicEffectTornadeTrap : public MagicEffectBase {
public:
    // The blade on a child object (template).
    eng::Ref<MagicEffectTornadeTrapBlade> blade;
    // The hit bodies on the blade (template).
    std::vector<eng::Ref<MagicEffectTornadeTrapBladeBody>> body;

    // Sets the trap at `target`, spinning its blade once per 200 / `spinrate` seconds, for
    // `duration` seconds (-1: until something else ends it); its bodies hit for the trap's weapon.
    void StartAttack(eng::Vec3 target, float spinrate, float duration);
};

}  // namespace game
