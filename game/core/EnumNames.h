// Names of the game's enumerations as designers write them in data files and logs.
//
// An enumeration E with values 0, 1, ..., N-1 gets its names by specialising
//     template <> struct EnumNames<E> { static constexpr std::array<std::string_view, N> names{...}; };
// next to its declaration.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

template <class E>
struct EnumNames;

// Number of values of the enumeration.
template <class E>
constexpr int EnumCount() {
    return static_cast<int>(EnumNames<E>::names.size());
}

// Whether the integer is one of the enumeration's values.
template <class E>
constexpr bool EnumIsValid(int value) {
    return value >= 0 && value < EnumCount<E>();
}

// The value's name ("manaBullet"), or its number when it is out of range.
template <class E>
std::string EnumName(E value) {
    int i = static_cast<int>(value);
    if (!EnumIsValid<E>(i)) return std::to_string(i);
    return std::string(EnumNames<E>::names[static_cast<size_t>(i)]);
}

// The value with that exact (case-sensitive) name.
template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    for (size_t i = 0; i < EnumNames<E>::names.size(); ++i)
        if (EnumNames<E>::names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

// "one of a, b, c (or 0 to 2)": what a data file must give for the enumeration.
template <class E>
std::string EnumExpectation() {
    std::string s = "one of ";
    for (size_t i = 0; i < EnumNames<E>::names.size(); ++i) {
        if (i) s += ", ";
        s += EnumNames<E>::names[i];
    }
    s += " (or 0 to " + std::to_string(EnumCount<E>() - 1) + ")";
    return s;
}

}  // namespace game
