// Templates of the orbit orb and pulse wave weapons and their effects, built in code with their
// values from assets/data.
//
//   "WeaponOrbitOrb"                the orbit orb weapon (values: "type", "weaponName", "weaponIcon", ...)
//   "MagicEffectOrbitOrb"           one homing orb
//   "MagicEffectOrbitOrbExplosion"  the blast an exploding orb leaves where it ends
//   "WeaponPulseWave"               the pulse wave weapon with its sweeping emitter
//   "MagicEffectPulseWave"          one pulse wave
#pragma once

namespace game {

// Template names of the two weapons and their effects.
inline constexpr const char* kWeaponOrbitOrbTemplate = "WeaponOrbitOrb";
inline constexpr const char* kOrbitOrbTemplate = "MagicEffectOrbitOrb";
inline constexpr const char* kOrbitOrbExplosionTemplate = "MagicEffectOrbitOrbExplosion";
inline constexpr const char* kWeaponPulseWaveTemplate = "WeaponPulseWave";
inline constexpr const char* kPulseWaveTemplate = "MagicEffectPulseWave";

// Registers the orbit orb and pulse wave templates with the engine; safe to call more than once.
void RegisterOrbitPulseTemplates();

}  // namespace game
