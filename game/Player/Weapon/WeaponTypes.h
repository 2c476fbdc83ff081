// The weapon enumerations shared by the weapons, their data assets and the screens.
// WeaponBase takes them in as its own (WeaponBase::WeaponType and so on).
#pragma once

#include <cstdint>

#include "core/EnumNames.h"

namespace game {

// The eleven weapon kinds.
enum class WeaponType : int32_t {
    manaBullet = 0,
    orbitOrb = 1,
    familiarFairy = 2,
    jacksField = 3,
    pulseWave = 4,
    comet = 5,
    familiarWolf = 6,
    windCutter = 7,
    mineVolt = 8,
    tornadoTrap = 9,
    fireball = 10,
};

// The element that tags a damage entry.
enum class ElementType : int32_t {
    kinetic = 0,
    cold = 1,
    explosive = 2,
    heat = 3,
    electric = 4,
    chemical = 5,
};

// How a weapon's word condition tests a finished word.
enum class ConditionType : int32_t {
    none = 0,
    startwith = 1,
    include = 2,
};

template <>
struct EnumNames<WeaponType> {
    static constexpr std::array<std::string_view, 11> names{
        "manaBullet", "orbitOrb",     "familiarFairy", "jacksField", "pulseWave", "comet",
        "familiarWolf", "windCutter", "mineVolt",      "tornadoTrap", "fireball"};
};

template <>
struct EnumNames<ElementType> {
    static constexpr std::array<std::string_view, 6> names{"kinetic", "cold",     "explosive",
                                                           "heat",    "electric", "chemical"};
};

template <>
struct EnumNames<ConditionType> {
    static constexpr std::array<std::string_view, 3> names{"none", "startwith", "include"};
};

}  // namespace game
