// Templates of the fireball, volt mine, tornado trap and wind cutter weapons and their effects,
// built in code with their values from assets/data.
//
//   "WeaponFireball"      the fireball weapon  (values: "type", "weaponName", "weaponIcon", ...)
//   "WeaponMineVolt"      the volt mine weapon
//   "WeaponTornadeTrap"   the tornado trap weapon
//   "WeaponWindCutter"    the wind cutter weapon
//   "MagicEffectFireball"            one fireball
//   "MagicEffectMineVolt"            one mine with its outline and spark ring
//   "MagicEffectMineVoltExplosion"   the burst a mine leaves
//   "MagicEffectTornadeTrap"         one trap with its blade and three hit bodies
//   "MagicEffectWindCutter"          one cutter with its blade (its arms are made when thrown)
//   "MagicEffectWindCutterBladeBody" one arm of a cutter's blade
#pragma once

namespace game {

// Template names of the fireball, mine, trap and cutter weapons and their effects.
inline constexpr const char* kWeaponFireballTemplate = "WeaponFireball";
inline constexpr const char* kWeaponMineVoltTemplate = "WeaponMineVolt";
inline constexpr const char* kWeaponTornadeTrapTemplate = "WeaponTornadeTrap";
inline constexpr const char* kWeaponWindCutterTemplate = "WeaponWindCutter";
inline constexpr const char* kFireballTemplate = "MagicEffectFireball";
inline constexpr const char* kMineVoltTemplate = "MagicEffectMineVolt";
inline constexpr const char* kMineVoltExplosionTemplate = "MagicEffectMineVoltExplosion";
inline constexpr const char* kTornadeTrapTemplate = "MagicEffectTornadeTrap";
inline constexpr const char* kWindCutterTemplate = "MagicEffectWindCutter";
inline constexpr const char* kWindCutterBladeBodyTemplate = "MagicEffectWindCutterBladeBody";

// Registers the four weapons and their effect templates with the engine; safe to call more than once.
void RegisterTrapTemplates();

}  // namespace game
