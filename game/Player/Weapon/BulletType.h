// How a mana bullet burst is laid out and what its bullets do on a hit, shared by the weapon and
// its bullets. WeaponBullet takes it in as its own (WeaponBullet::BulletType).
#pragma once

#include <cstdint>

#include "core/EnumNames.h"

namespace game {

ENG_ENUM(BulletType, int32_t,
    Normal,    // in a line; a bullet ends on its hit
    Ricochet,  // in a line; a bullet turns to another enemy after a hit
    Shotgun,   // over a fan; a bullet ends on its hit
    Double,    // over a fan; a bullet turns to another enemy after a hit
);

}  // namespace game
