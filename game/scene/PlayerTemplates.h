// The player's templates: the player character, the mana bullet weapon and its bullet, the
// bleeding status effect, the player's hit and death bursts and the kill-zone area, built in code
// with their values from assets/data.
//
//   "Player"               the mage with its trigger, rig and first weapon
//   "WeaponBullet"         the mana bullet weapon (values: "type", "weaponName", "weaponIcon", ...)
//   "MagicEffectBullet"    one mana bullet
//   "AddEffectBleeding"    the bleeding status effect (values: "effectType", ...)
//   "PlayerDamageEffect", "PlayerDeadEffect"   bursts at a hit the player survives and at death
//   "KillZone"             a 1 x 1 area (scaled by the scene) that ends effects entering it
#pragma once

#include <optional>
#include <string>

#include "Player/Weapon/WeaponTypes.h"

namespace game {

// Template names of the player's side.
inline constexpr const char* kPlayerTemplate = "Player";
inline constexpr const char* kWeaponBulletTemplate = "WeaponBullet";
inline constexpr const char* kBulletTemplate = "MagicEffectBullet";
inline constexpr const char* kBleedingTemplate = "AddEffectBleeding";
inline constexpr const char* kPlayerDamageEffectTemplate = "PlayerDamageEffect";
inline constexpr const char* kPlayerDeadEffectTemplate = "PlayerDeadEffect";
inline constexpr const char* kKillZoneTemplate = "KillZone";

// What a weapon template says about itself without being built (level-up cards, screens).
struct WeaponTemplateValues {
    WeaponType type = WeaponType::manaBullet;
    std::string weaponName;
    std::string weaponIcon;
};

// Registers every player-side template with the engine; safe to call more than once.
void RegisterPlayerTemplates();

// The kind, name and icon of a weapon template; empty when unregistered or its values name no kind.
std::optional<WeaponTemplateValues> ReadWeaponTemplate(const std::string& templateName);

}  // namespace game
