// The kinds of lasting status effects, shared by the effects, the weapons and the evolution data.
// AddEffectBase takes it in as its own (AddEffectBase::AddEffectType).
#pragma once

#include <cstdint>

#include "core/EnumNames.h"

namespace game {

// The lasting status effects a hit can attach.
enum class AddEffectType : int32_t {
    None = 0,
    bleeding = 1,
    ignite = 2,
    stan = 3,
    freeze = 4,
    blight = 5,
};

template <>
struct EnumNames<AddEffectType> {
    static constexpr std::array<std::string_view, 6> names{"None", "bleeding", "ignite",
                                                           "stan", "freeze",   "blight"};
};

}  // namespace game
