// The burst a volt mine leaves where it goes off: it stays in place for its short lifetime and
// hits every enemy that it touches.
#pragma once

#include "Player/Weapon/MagicEffect/MagicEffectBase.h"

namespace game {

class MagicEffectMineVoltExplosion : public MagicEffectBase {};

}  // namespace game
