// The weapon enumerations shared by the weapons, their data assets and the screens.
// WeaponBase takes them in as its own (WeaponBase::WeaponType and so on).
#pragma once

#include <cstdint>

#include "core/EnumNames.h"

namespace game {

// The eleven weapon kinds.
ENG_ENUM(WeaponType, int32_t,
    manaBullet,
    orbitOrb,
    familiarFairy,
    jacksField,
    pulseWave,
    comet,
    familiarWolf,
    windCutter,
    mineVolt,
    tornadoTrap,
    fireball,
);

// The element that tags a damage entry.
ENG_ENUM(ElementType, int32_t,
    kinetic,
    cold,
    explosive,
    heat,
    electric,
    chemical,
);

// How a weapon's word condition tests a finished word.
ENG_ENUM(ConditionType, int32_t,
    none,
    startwith,
    include,
);

}  // namespace game
