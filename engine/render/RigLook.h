// What a procedurally drawn character looks like: one description per character or enemy kind.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace eng {

enum class RigKind : uint8_t {
    PlayerMage,    // robed mage with a pointed hat and a staff
    Soldier,       // helmeted foot soldier with a sword
    Covert,        // sneaky hooded figure with a dagger
    Tank,          // big armoured brute with a shield
    Sniper,        // long-gun marksman with a visor cap
    SniperBullet,  // the sniper's shot: a small spider
    Shatter,       // crystal golem
    ShatterChild,  // crystal shard
    Supporter,     // healer with a halo
    GroupHead,     // crowned leader
    GroupChild,    // small follower
    Wolf,          // the wolf familiar
    Fairy,         // the fairy familiar
};

enum class RigHead : uint8_t { Round, Square, Crystal, Hood, None };
enum class RigEyes : uint8_t { Dots, Wide, Visor, Glow, Slit };
enum class RigHat : uint8_t { None, Wizard, Helmet, Hood, Crown, Halo, Cap, Horns };
enum class RigWeapon : uint8_t { None, Staff, Sword, Dagger, Shield, LongGun, Wand };
enum class RigBody : uint8_t { Humanoid, Spider, Beast, Crystal, Floating };

struct RigLook {
    RigKind kind = RigKind::Soldier;
    RigBody body = RigBody::Humanoid;
    RigHead head = RigHead::Round;
    RigEyes eyes = RigEyes::Dots;
    RigHat hat = RigHat::None;
    RigWeapon weapon = RigWeapon::None;
    Color bodyColor = Color::Hex(0x4a7bd0);
    Color accentColor = Color::Hex(0xe8c547);
    Color skinColor = Color::Hex(0xf2c79b);
    Color eyeColor = Color::Hex(0x1b1b28);
    Color weaponColor = Color::Hex(0x9aa3ad);
    Color outlineColor = Color::Hex(0x1a1423);
    // World units per rig height (a humanoid's body from feet to crown; hats stick out above it,
    // low creatures such as the spider fill about half of it). Before the object's scale.
    float height = 1.0f;
    // Extra width factor (the tank is broad, the child slim).
    float bulk = 1.0f;
    bool armour = false;
    bool cape = false;

    // The look of a kind as the game shows it.
    static RigLook For(RigKind kind);
};

}  // namespace eng
