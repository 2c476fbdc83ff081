// The familiar weapons' templates: the fairy weapon with its fairy and the fairy's shot, the wolf
// weapon with its wolf and the wolf's portal, built in code with their values from assets/data.
//
//   "WeaponFamiliarFairy"              the fairy weapon (values: "type", "weaponName", "weaponIcon", ...)
//   "MagicEffectFamiliarFairy"         the fairy: range trigger, outline, range motes, pivot and muzzle
//   "MagicEffectFamiliarFairyBullet"   one fairy shot
//   "WeaponFamiliarWolf"               the wolf weapon
//   "MagicEffectFamiliarWolf"          one wolf: contact trigger, rig and trail
//   "MagicEffectFamiliarWolfPortal"    the portal a wolf steps out of
#pragma once

namespace game {

// Template names of the familiar weapons.
inline constexpr const char* kWeaponFamiliarFairyTemplate = "WeaponFamiliarFairy";
inline constexpr const char* kFamiliarFairyTemplate = "MagicEffectFamiliarFairy";
inline constexpr const char* kFamiliarFairyBulletTemplate = "MagicEffectFamiliarFairyBullet";
inline constexpr const char* kWeaponFamiliarWolfTemplate = "WeaponFamiliarWolf";
inline constexpr const char* kFamiliarWolfTemplate = "MagicEffectFamiliarWolf";
inline constexpr const char* kFamiliarWolfPortalTemplate = "MagicEffectFamiliarWolfPortal";

// Registers the familiar weapons' templates with the engine; safe to call more than once.
void RegisterFamiliarTemplates();

}  // namespace game
