/*
 * Turns a debug weapon number into a weapon kind's name, and gives the player the template at that
 * index of levelupWeapons.
 */
#include "Debug/WeaponDebugManager.h"

#include "Debug/DebugOptions.h"
#include "Player/PlayerManager.h"
#include "Player/Weapon/WeaponTypes.h"
#include "core/EnumNames.h"
#include "engine/core/Log.h"

namespace game {

void WeaponDebugManager::Awake() { SingletonAwake(); }

void WeaponDebugManager::OnDestroy() { SingletonOnDestroy(); }

// Shifts by one: 0 gives kind 1 and 8 gives kind 9, while -1 or 9 falls back to orbitOrb.
std::string WeaponDebugManager::WeaponName(int32_t num) {
    // Numbers count the level-up kinds, which start after the mana bullet.
    WeaponType type = num >= 0 && num <= 8 ? static_cast<WeaponType>(num + 1) : WeaponType::orbitOrb;
    return EnumName(type);
}

void WeaponDebugManager::AddWeapon() {
    DebugOptions* options = DebugOptions::Current();
    if (!options) {
        eng::LogWarning("WeaponDebugManager.AddWeapon: there are no debug options to take the weapon number from");
        return;
    }
    int32_t num = options->WeaponNumber();
    // Has to come before the cast below, which would turn -1 into a huge index.
    if (!guard.InRange("WeaponDebugManager.levelupWeapons", levelupWeapons.size(), num)) return;
    PlayerManager::Instance()->AddWeapon(levelupWeapons[static_cast<size_t>(num)]);
}

}  // namespace game
