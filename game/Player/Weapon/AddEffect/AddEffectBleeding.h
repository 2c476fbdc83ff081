// Bleeding: a status effect that behaves exactly as every status effect does.
#pragma once

#include "Player/Weapon/AddEffect/AddEffectBase.h"

namespace game {

class AddEffectBleeding : public AddEffectBase {};

}  // namespace game
