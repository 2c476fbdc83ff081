// The jacks field's templates: the weapon, its field, the beam with its line and end
// decorations, and the stun its beams may attach, built in code with their values from
// assets/data.
//
//   "WeaponJacksField"            the weapon (values: "type", "weaponName", "weaponIcon", ...)
//   "MagicEffectJacksField"       one field: a circle trigger with its drawn area
//   "MagicEffectJacksFieldBeam"   one beam from the field's centre to an enemy
//   "JacksFieldBeamLine"          the beam's scrolling line
//   "JacksFieldBeamStart", "JacksFieldBeamEnd"   glows at the beam's two ends
//   "AddEffectJacksFieldStan"     the stun a beam hit may attach (values: "effectType", ...)
#pragma once

namespace game {

// Template names of the jacks field.
inline constexpr const char* kWeaponJacksFieldTemplate = "WeaponJacksField";
inline constexpr const char* kJacksFieldTemplate = "MagicEffectJacksField";
inline constexpr const char* kJacksFieldBeamTemplate = "MagicEffectJacksFieldBeam";
inline constexpr const char* kJacksFieldBeamLineTemplate = "JacksFieldBeamLine";
inline constexpr const char* kJacksFieldBeamStartTemplate = "JacksFieldBeamStart";
inline constexpr const char* kJacksFieldBeamEndTemplate = "JacksFieldBeamEnd";
inline constexpr const char* kJacksFieldStanTemplate = "AddEffectJacksFieldStan";

// Registers every jacks field template with the engine; safe to call more than once.
void RegisterJacksFieldTemplates();

}  // namespace game
