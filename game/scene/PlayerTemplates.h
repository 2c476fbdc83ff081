// The player's side of the object templates: the mage, its weapons and their effects and status
// effects. Each family's templates are registered by its Register* function and read their values
// from assets/templates/<family>/<template>.json (see TemplateKit.h); the names below are the
// templates' names and their files' names.
#pragma once

#include <optional>
#include <string>

#include "Player/Weapon/WeaponTypes.h"

namespace game {

// ---- player (assets/templates/player/) ---------------------------------------------------------
// The mage with its trigger, rig and first weapon; the mana bullet weapon and one bullet; the
// bleeding status effect; the bursts at a hit the player survives and at its death; and a 1 x 1
// area (scaled by the scene) that ends effects entering it.
inline constexpr const char* kPlayerTemplate = "Player";
inline constexpr const char* kWeaponBulletTemplate = "WeaponBullet";
inline constexpr const char* kBulletTemplate = "MagicEffectBullet";
inline constexpr const char* kBleedingTemplate = "AddEffectBleeding";
inline constexpr const char* kPlayerDamageEffectTemplate = "PlayerDamageEffect";
inline constexpr const char* kPlayerDeadEffectTemplate = "PlayerDeadEffect";
inline constexpr const char* kKillZoneTemplate = "KillZone";
void RegisterPlayerTemplates();

// ---- comet (assets/templates/comet/) -----------------------------------------------------------
// The comet weapon, its marker (a word to type and the shower's area), a comet and its burst.
inline constexpr const char* kWeaponCometTemplate = "WeaponComet";
inline constexpr const char* kCometMarkerTemplate = "MagicEffectComet";
inline constexpr const char* kCometBodyTemplate = "MagicEffectCometBody";
inline constexpr const char* kCometExplosionTemplate = "MagicEffectCometExplosion";
void RegisterCometTemplates();

// ---- familiars (assets/templates/familiar/) ----------------------------------------------------
// The fairy weapon with its fairy and the fairy's shot; the wolf weapon with its wolf and portal.
inline constexpr const char* kWeaponFamiliarFairyTemplate = "WeaponFamiliarFairy";
inline constexpr const char* kFamiliarFairyTemplate = "MagicEffectFamiliarFairy";
inline constexpr const char* kFamiliarFairyBulletTemplate = "MagicEffectFamiliarFairyBullet";
inline constexpr const char* kWeaponFamiliarWolfTemplate = "WeaponFamiliarWolf";
inline constexpr const char* kFamiliarWolfTemplate = "MagicEffectFamiliarWolf";
inline constexpr const char* kFamiliarWolfPortalTemplate = "MagicEffectFamiliarWolfPortal";
void RegisterFamiliarTemplates();

// ---- jacks field (assets/templates/jacks_field/) -----------------------------------------------
// The field weapon, one field, a beam with its line and its two end glows, and the stun.
inline constexpr const char* kWeaponJacksFieldTemplate = "WeaponJacksField";
inline constexpr const char* kJacksFieldTemplate = "MagicEffectJacksField";
inline constexpr const char* kJacksFieldBeamTemplate = "MagicEffectJacksFieldBeam";
inline constexpr const char* kJacksFieldBeamLineTemplate = "JacksFieldBeamLine";
inline constexpr const char* kJacksFieldBeamStartTemplate = "JacksFieldBeamStart";
inline constexpr const char* kJacksFieldBeamEndTemplate = "JacksFieldBeamEnd";
inline constexpr const char* kJacksFieldStanTemplate = "AddEffectJacksFieldStan";
void RegisterJacksFieldTemplates();

// ---- orbit orb and pulse wave (assets/templates/orbit_pulse/) ----------------------------------
// The orb weapon, one orb and an orb's blast; the wave weapon and one wave.
inline constexpr const char* kWeaponOrbitOrbTemplate = "WeaponOrbitOrb";
inline constexpr const char* kOrbitOrbTemplate = "MagicEffectOrbitOrb";
inline constexpr const char* kOrbitOrbExplosionTemplate = "MagicEffectOrbitOrbExplosion";
inline constexpr const char* kWeaponPulseWaveTemplate = "WeaponPulseWave";
inline constexpr const char* kPulseWaveTemplate = "MagicEffectPulseWave";
void RegisterOrbitPulseTemplates();

// ---- fireball, mine, trap and cutter (assets/templates/trap/) ----------------------------------
// The four weapons; a fireball; a mine and its blast; a trap; a cutter and one of its arms.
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
void RegisterTrapTemplates();

// ---- reading a weapon template -----------------------------------------------------------------

// What a weapon template says about itself without being built (level-up cards, screens).
struct WeaponTemplateValues {
    WeaponType type = WeaponType::manaBullet;
    std::string weaponName;
    std::string weaponIcon;
};

// The kind, name and icon of a weapon template; empty when unregistered or its values name no kind.
std::optional<WeaponTemplateValues> ReadWeaponTemplate(const std::string& templateName);

}  // namespace game
