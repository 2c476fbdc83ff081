// Names of the game's enumerations as designers write them in data files and logs.
//
// The engine's reader knows an enumeration's names through eng::EnumNames (engine/core/DataReader.h).
// Declare an enumeration with its names written once:
//     ENG_ENUM(ConditionType, int32_t, none, startwith, include);
// (ENG_MEMBER_ENUM inside a class). An older form, a specialisation next to the declaration,
//     template <> struct EnumNames<E> { static constexpr std::array<std::string_view, N> names{...}; };
// is still understood.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/DataReader.h"

namespace game {

template <class E>
struct EnumNames;

// Hands a specialisation of game::EnumNames to the engine's reader.
template <class E>
    requires requires { EnumNames<E>::names; }
std::span<const std::string_view> EnumNameList(E) {
    return EnumNames<E>::names;
}

using eng::EnumCount;
using eng::EnumExpectation;
using eng::EnumFromName;
using eng::EnumIsValid;
using eng::EnumName;

}  // namespace game
