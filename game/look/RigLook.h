// What a procedurally drawn character looks like: a body plan with its options and colours. Each
// look is a file assets/looks/<id>.json holding the fields below by name; a field left out keeps
// the default written here.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/EnumNames.h"
#include "engine/core/Math.h"

namespace eng {
class DataReader;
}

namespace game {

// How the creature is built.
enum class RigBody : uint8_t {
    Humanoid,  // two legs, two arms, a head with a hat and a held weapon
    Spider,    // round body, eight legs
    Beast,     // four legs, a tail, a head with ears and a snout
    Fairy,     // a small winged sprite
    Bat,       // furry body with flapping wings, flying
    Scorpion,  // low segmented body, claws, a curled stinging tail
    Crab,      // wide shell, two big claws, eyes on stalks
    Tortoise,  // domed shell on stubby legs
    Frog,      // squat, big eyes on top, hops
    Duck,      // round body, flat bill, waddles
    Golem,     // a hulking figure of blocks with heavy fists
    Stump,     // a tree stump walking on its roots, a sprout on top
    Ghost,     // a floating sheet with a trailing tail
    Slime,     // a wobbling dome of jelly
    Cube,      // a wobbling cube of jelly with something caught inside
    Eye,       // a floating orb with one great eye, eye stalks and a toothy mouth
};
enum class RigEyes : uint8_t { Dots, Wide, Glow, Slit };
// Humanoids: what they wear on the head and carry.
enum class RigHat : uint8_t { None, Wizard };
enum class RigWeapon : uint8_t { None, Staff };
// Beasts: the shape of the ears, the tail and the snout.
enum class RigEars : uint8_t { Pointed, Round, Floppy };
enum class RigTail : uint8_t { Bushy, Thin, Curly, Stub };
enum class RigSnout : uint8_t { Long, Short, Flat };
// Golems, stumps and floating eyes: what grows on the shoulders or on top.
enum class RigTop : uint8_t { None, Moss, Crystals, Sprout, Mushrooms, Stalks };

struct RigLook {
    RigBody body = RigBody::Humanoid;
    RigEyes eyes = RigEyes::Dots;
    RigHat hat = RigHat::None;
    RigWeapon weapon = RigWeapon::None;
    RigEars ears = RigEars::Pointed;
    RigTail tail = RigTail::Bushy;
    RigSnout snout = RigSnout::Long;
    RigTop top = RigTop::None;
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
    bool cape = false;
    // A long robe over the legs instead of trousers.
    bool robe = false;

    static void Read(eng::DataReader& r, RigLook& out);
};

template <>
struct EnumNames<RigBody> {
    static constexpr std::array<std::string_view, 16> names{"humanoid", "spider", "beast", "fairy", "bat",   "scorpion",
                                                            "crab",     "tortoise", "frog", "duck",  "golem", "stump",
                                                            "ghost",    "slime",  "cube",  "eye"};
};
template <>
struct EnumNames<RigEyes> {
    static constexpr std::array<std::string_view, 4> names{"dots", "wide", "glow", "slit"};
};
template <>
struct EnumNames<RigHat> {
    static constexpr std::array<std::string_view, 2> names{"none", "wizard"};
};
template <>
struct EnumNames<RigWeapon> {
    static constexpr std::array<std::string_view, 2> names{"none", "staff"};
};
template <>
struct EnumNames<RigEars> {
    static constexpr std::array<std::string_view, 3> names{"pointed", "round", "floppy"};
};
template <>
struct EnumNames<RigTail> {
    static constexpr std::array<std::string_view, 4> names{"bushy", "thin", "curly", "stub"};
};
template <>
struct EnumNames<RigSnout> {
    static constexpr std::array<std::string_view, 3> names{"long", "short", "flat"};
};
template <>
struct EnumNames<RigTop> {
    static constexpr std::array<std::string_view, 6> names{"none", "moss", "crystals", "sprout", "mushrooms", "stalks"};
};

}  // namespace game
