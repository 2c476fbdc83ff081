// One arm of a wind cutter's blade: it turns with the blade and cuts every enemy it enters, as
// often as it enters.
#pragma once

#include "Player/Weapon/MagicEffect/MagicEffectBase.h"

namespace game {

class MagicEffectWindCutterBladeBody : public MagicEffectBase {};

}  // namespace game
