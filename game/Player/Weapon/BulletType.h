// How a mana bullet burst is laid out and what its bullets do on a hit, shared by the weapon and
// its bullets. WeaponBullet takes it in as its own (WeaponBullet::BulletType).
#pragma once

#include <cstdint>

#include "core/EnumNames.h"

namespace game {

enum class BulletType : int32_t {
    Normal = 0,    // in a line; a bullet ends on its hit
    Ricochet = 1,  // in a line; a bullet turns to another enemy after a hit
    Shotgun = 2,   // over a fan; a bullet ends on its hit
    Double = 3,    // over a fan; a bullet turns to another enemy after a hit
};

template <>
struct EnumNames<BulletType> {
    static constexpr std::array<std::string_view, 4> names{"Normal", "Ricochet", "Shotgun", "Double"};
};

}  // namespace game
