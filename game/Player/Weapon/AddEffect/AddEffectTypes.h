// The kinds of lasting status effects, shared by the effects, the weapons and the evolution data.
// AddEffectBase takes it in as its own (AddEffectBase::AddEffectType).
#pragma once

#include <cstdint>

#include "core/EnumNames.h"

namespace game {

// The lasting status effects a hit can attach.
ENG_ENUM(AddEffectType, int32_t,
    None,
    bleeding,
    ignite,
    stan,
    freeze,
    blight,
);

}  // namespace game
