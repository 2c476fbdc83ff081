// One hit body on a tornado trap's blade: it turns with the blade and cuts every enemy it
// enters. Its trap gives it the weapon and the damage correction and ends it with itself.
#pragma once

#include "Player/Weapon/MagicEffect/MagicEffectBase.h"

namespace game {

class MagicEffectTornadeTrapBladeBody : public MagicEffectBase {
public:
    // Nothing to start: the trap owns the lifetime and sets the correction.
    void Start() override;
};

}  // namespace game
