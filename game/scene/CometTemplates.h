// The comet weapon's templates, built in code with their values from assets/data:
//
//   "WeaponComet"                the weapon (values: "type", "weaponName", "weaponIcon", "range",
//                                "spawnRate", "attackInterval", "boxOffset", "boxSize", ...)
//   "MagicEffectComet"           a comet marker: circle, outline, word, waiting and shower looks
//   "MagicEffectCometBody"       one falling comet with its trail
//   "MagicEffectCometExplosion"  the burst where a comet lands (also usable by other effects)
#pragma once

namespace game {

// Template names of the comet weapon and its effects.
inline constexpr const char* kWeaponCometTemplate = "WeaponComet";
inline constexpr const char* kCometMarkerTemplate = "MagicEffectComet";
inline constexpr const char* kCometBodyTemplate = "MagicEffectCometBody";
inline constexpr const char* kCometExplosionTemplate = "MagicEffectCometExplosion";

// Registers the comet weapon's templates with the engine; safe to call more than once.
void RegisterCometTemplates();

}  // namespace game
