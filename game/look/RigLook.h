// What a procedurally drawn character looks like: a body plan with its options and colours. Each
// look is a file assets/looks/<id>.json holding the fields below by name; a field left out keeps
// the default written here.
#pragma once

#include <cstdint>

#include "engine/core/DataReader.h"
#include "engine/core/Math.h"

namespace game {

// How the creature is built:
//   humanoid  two legs, two arms, a head with a hat and a held staff
//   spider    round body, eight legs
//   beast     four legs, a tail, a head with ears and a snout
//   fairy     a small winged sprite
//   bat       furry body with flapping wings, flying
//   scorpion  low segmented body, claws, a curled stinging tail
//   crab      wide shell, two big claws, eyes on stalks
//   tortoise  domed shell on stubby legs
//   frog      squat, big eyes on top, hops
//   duck      round body, flat bill, waddles
//   golem     a hulking figure of blocks with heavy fists
//   stump     a tree stump walking on its roots
//   ghost     a floating sheet with a trailing tail
//   slime     a wobbling dome of jelly
//   cube      a wobbling cube of jelly with something caught inside
//   eye       a floating orb with one great eye (and, with stalks, eye stalks and a toothy mouth)
ENG_ENUM(RigBody, uint8_t, humanoid, spider, beast, fairy, bat, scorpion, crab, tortoise, frog, duck, golem, stump, ghost,
         slime, cube, eye);
ENG_ENUM(RigEyes, uint8_t, dots, wide, glow, slit);
// Humanoids: what they wear on the head and carry.
ENG_ENUM(RigHat, uint8_t, none, wizard);
ENG_ENUM(RigWeapon, uint8_t, none, staff);
// Beasts: the shape of the ears, the tail and the snout.
ENG_ENUM(RigEars, uint8_t, pointed, round, floppy);
ENG_ENUM(RigTail, uint8_t, bushy, thin, curly, stub);
ENG_ENUM(RigSnout, uint8_t, muzzle, stubby, flat);
// Golems, stumps and floating eyes: what grows on the shoulders or on top.
ENG_ENUM(RigTop, uint8_t, none, moss, crystals, sprout, mushrooms, stalks);

struct RigLook {
    RigBody body = RigBody::humanoid;
    RigEyes eyes = RigEyes::dots;
    RigHat hat = RigHat::none;
    RigWeapon weapon = RigWeapon::none;
    RigEars ears = RigEars::pointed;
    RigTail tail = RigTail::bushy;
    RigSnout snout = RigSnout::muzzle;
    RigTop top = RigTop::none;
    eng::Color bodyColor = eng::Color::Hex(0x4a7bd0);
    eng::Color accentColor = eng::Color::Hex(0xe8c547);
    // A third colour for details: bellies, moss, markings, the thing inside a cube.
    eng::Color detailColor = eng::Color::Hex(0xf4efe2);
    eng::Color skinColor = eng::Color::Hex(0xf2c79b);
    eng::Color eyeColor = eng::Color::Hex(0x1b1b28);
    eng::Color weaponColor = eng::Color::Hex(0x9aa3ad);
    eng::Color capeColor = eng::Color::Hex(0x7a1c2b);
    eng::Color outlineColor = eng::Color::Hex(0x1a1423);
    // World units per rig height (a humanoid's body from feet to crown; hats stick out above it,
    // low creatures such as the spider fill about half of it). Before the object's scale.
    float height = 1.0f;
    // Extra width factor (broad golems, slim followers).
    float bulk = 1.0f;
    // Beasts: leg length in rig pixels (short for rats and pigs).
    float legLength = 7.5f;
    bool cape = false;
    // A long robe over the legs instead of trousers.
    bool robe = false;

    static void Read(eng::DataReader& r, RigLook& out);
};

}  // namespace game
