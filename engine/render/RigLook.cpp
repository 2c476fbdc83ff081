/*
 * Turns a character kind into the colours, parts and proportions that RigArt paints. It starts
 * from a default RigLook and overrides only what sets the kind apart, so a field not assigned in a
 * case keeps its default. The body chosen here decides which painter runs, and with it which of
 * the other fields matter.
 */
#include "engine/render/RigLook.h"

namespace eng {

RigLook RigLook::For(RigKind kind) {
    RigLook l;
    // Kept in the look because RigArt tests it too: PlayerMage and Supporter wear a robe instead
    // of legs, and PlayerMage has its own cape colour.
    l.kind = kind;
    switch (kind) {
        case RigKind::PlayerMage:
            l.bodyColor = Color::Hex(0x6a4bc4);
            l.accentColor = Color::Hex(0xf2c14e);
            l.weaponColor = Color::Hex(0x8b5a2b);
            l.eyeColor = Color::Hex(0x1d1a33);
            l.hat = RigHat::Wizard;
            // The staff's glow runs on time, so MovesWithTime is true for this look.
            l.weapon = RigWeapon::Staff;
            l.cape = true;
            l.height = 1.2f;
            break;
        case RigKind::Soldier:
            l.bodyColor = Color::Hex(0x5b7f3a);
            l.accentColor = Color::Hex(0x8c96a0);
            l.weaponColor = Color::Hex(0xc9d1d9);
            l.hat = RigHat::Helmet;
            l.weapon = RigWeapon::Sword;
            break;
        case RigKind::Covert:
            l.bodyColor = Color::Hex(0x2f3e4f);
            l.accentColor = Color::Hex(0x8e44ad);
            // Colours only the hand here, since the hooded head paints a dark face of its own.
            l.skinColor = Color::Hex(0x11151c);
            l.eyeColor = Color::Hex(0xffe066);
            l.weaponColor = Color::Hex(0xb8c4cc);
            l.head = RigHead::Hood;
            l.eyes = RigEyes::Glow;
            l.weapon = RigWeapon::Dagger;
            l.bulk = 0.9f;
            break;
        case RigKind::Tank:
            l.bodyColor = Color::Hex(0x8a4b3c);
            l.accentColor = Color::Hex(0x7d8790);
            l.weaponColor = Color::Hex(0x6b7580);
            l.skinColor = Color::Hex(0xc99a78);
            l.head = RigHead::Square;
            l.eyes = RigEyes::Slit;
            l.hat = RigHat::Horns;
            l.weapon = RigWeapon::Shield;
            // Adds the chest plate and shoulder piece and also switches the legs from the body
            // colour to the accent colour.
            l.armour = true;
            // The same 24 rig pixels are spread over this height, so a pixel is 1.5 / 24 = 0.0625
            // units here against 0.025 for a height of 0.6.
            l.height = 1.5f;
            l.bulk = 1.35f;
            break;
        case RigKind::Sniper:
            l.bodyColor = Color::Hex(0x4d5b7a);
            l.accentColor = Color::Hex(0x2f3640);
            l.eyeColor = Color::Hex(0xff4d4d);
            l.weaponColor = Color::Hex(0x3a3f47);
            l.eyes = RigEyes::Visor;
            l.hat = RigHat::Cap;
            l.weapon = RigWeapon::LongGun;
            break;
        case RigKind::SniperBullet:
            l.body = RigBody::Spider;
            l.bodyColor = Color::Hex(0x3b2446);
            l.accentColor = Color::Hex(0x9b59b6);
            l.eyeColor = Color::Hex(0xff3b3b);
            l.eyes = RigEyes::Glow;
            l.head = RigHead::None;
            l.height = 0.9f;
            break;
        case RigKind::Shatter:
            l.body = RigBody::Crystal;
            l.head = RigHead::Crystal;
            l.bodyColor = Color::Hex(0x5cc8f0);
            // Shows on the shards while they pass in front of the core; behind it they take a
            // darker body colour.
            l.accentColor = Color::Hex(0xd6f6ff);
            l.eyeColor = Color::Hex(0xffffff);
            l.eyes = RigEyes::Glow;
            l.outlineColor = Color::Hex(0x16324a);
            l.height = 1.3f;
            break;
        case RigKind::ShatterChild:
            l.body = RigBody::Crystal;
            l.head = RigHead::Crystal;
            l.bodyColor = Color::Hex(0x9be7ff);
            l.accentColor = Color::Hex(0xeefbff);
            l.eyeColor = Color::Hex(0xffffff);
            l.eyes = RigEyes::Glow;
            l.outlineColor = Color::Hex(0x16324a);
            // Less than half the height of Shatter, with the same shapes in paler colours.
            l.height = 0.6f;
            break;
        case RigKind::Supporter:
            l.bodyColor = Color::Hex(0xe8e4d8);
            l.accentColor = Color::Hex(0x6cc96c);
            l.weaponColor = Color::Hex(0xa0704a);
            l.eyes = RigEyes::Wide;
            // The halo hovers by time, so this look also changes with the clock.
            l.hat = RigHat::Halo;
            l.weapon = RigWeapon::Wand;
            break;
        case RigKind::GroupHead:
            l.bodyColor = Color::Hex(0xb8323c);
            l.accentColor = Color::Hex(0xf5c542);
            l.weaponColor = Color::Hex(0xd9dee3);
            l.eyes = RigEyes::Wide;
            l.hat = RigHat::Crown;
            l.weapon = RigWeapon::Sword;
            l.cape = true;
            l.height = 1.2f;
            break;
        case RigKind::GroupChild:
            l.bodyColor = Color::Hex(0xe08a3c);
            // The same gold as GroupHead, which ties the two together.
            l.accentColor = Color::Hex(0xf5c542);
            l.eyes = RigEyes::Wide;
            l.height = 0.7f;
            break;
        case RigKind::Wolf:
            l.body = RigBody::Beast;
            l.bodyColor = Color::Hex(0x7e8ca6);
            // Used for the belly and the muzzle.
            l.accentColor = Color::Hex(0xdde4f0);
            l.eyeColor = Color::Hex(0x7df9ff);
            l.eyes = RigEyes::Glow;
            l.head = RigHead::None;
            l.height = 0.8f;
            break;
        case RigKind::Fairy:
            l.body = RigBody::Floating;
            l.bodyColor = Color::Hex(0xff9ad5);
            // Tints the wings and, much fainter, the glow around the body.
            l.accentColor = Color::Hex(0xbff3ff);
            l.eyes = RigEyes::Dots;
            l.height = 0.7f;
            break;
    }
    // A kind that matches no case comes back as the default look with only its kind set.
    return l;
}

}  // namespace eng
