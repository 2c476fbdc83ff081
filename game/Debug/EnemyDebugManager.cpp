/*
 * Keeps one flag list per enemy kind and routes all access by index through GetFlag and SetFlag,
 * which share one range guard. Start sizes the lists from the template names, so until it has run
 * an empty list reads as off and drops writes. The public accessors only choose the list and the
 * name it is reported under.
 */
#include "Debug/EnemyDebugManager.h"

namespace game {

void EnemyDebugManager::Awake() { SingletonAwake(); }

void EnemyDebugManager::Start() {
    auto fill = [](const std::vector<std::string>& templates, std::vector<bool>& flags) {
        // Adds to what is already there: 7 templates and an empty flag list give indexes 0 to 6,
        // all off.
        flags.insert(flags.end(), templates.size(), false);
    };
    fill(enemySoldier, enemySoldierEnableFlag);
    fill(enemyTank, enemyTankEnableFlag);
    fill(enemyCovert, enemyCovertEnableFlag);
    fill(enemySniper, enemySniperEnableFlag);
    fill(enemyShutter, enemyShutterEnableFlag);
    fill(enemySupporter, enemySupporterEnableFlag);
    fill(enemyGroupHead, enemyGroupHeadEnableFlag);
}

void EnemyDebugManager::OnDestroy() { SingletonOnDestroy(); }

// The list name is also the key for the guard's single warning, so one miss silences later ones
// for the same name.
bool EnemyDebugManager::GetFlag(const char* list, const std::vector<bool>& flags, int32_t num) {
    if (!guard.InRange(list, flags.size(), num)) return false;
    return flags[static_cast<size_t>(num)];
}

void EnemyDebugManager::SetFlag(const char* list, std::vector<bool>& flags, int32_t num, bool value) {
    if (!guard.InRange(list, flags.size(), num)) return;
    // vector<bool> packs its elements, so this assigns through a proxy object; a bool& to an
    // element cannot be taken.
    flags[static_cast<size_t>(num)] = value;
}

// Each kind's getter passes the same name as its setter below, so the two share one warning.
bool EnemyDebugManager::GetEnableFlagTypeSoldier(int32_t num) { return GetFlag("enemySoldierEnableFlag", enemySoldierEnableFlag, num); }
bool EnemyDebugManager::GetEnableFlagTypeTank(int32_t num) { return GetFlag("enemyTankEnableFlag", enemyTankEnableFlag, num); }
bool EnemyDebugManager::GetEnableFlagTypeCovert(int32_t num) { return GetFlag("enemyCovertEnableFlag", enemyCovertEnableFlag, num); }
bool EnemyDebugManager::GetEnableFlagTypeSniper(int32_t num) { return GetFlag("enemySniperEnableFlag", enemySniperEnableFlag, num); }
bool EnemyDebugManager::GetEnableFlagTypeShutter(int32_t num) { return GetFlag("enemyShutterEnableFlag", enemyShutterEnableFlag, num); }
bool EnemyDebugManager::GetEnableFlagTypeSupporter(int32_t num) {
    return GetFlag("enemySupporterEnableFlag", enemySupporterEnableFlag, num);
}
bool EnemyDebugManager::GetEnableFlagTypeGroupHead(int32_t num) {
    return GetFlag("enemyGroupHeadEnableFlag", enemyGroupHeadEnableFlag, num);
}

// The name and the vector must belong to the same kind: the vector decides what is written, the
// name only what the warning says.
void EnemyDebugManager::SetEnableFlagTypeSoldier(int32_t num, bool value) { SetFlag("enemySoldierEnableFlag", enemySoldierEnableFlag, num, value); }
void EnemyDebugManager::SetEnableFlagTypeTank(int32_t num, bool value) { SetFlag("enemyTankEnableFlag", enemyTankEnableFlag, num, value); }
void EnemyDebugManager::SetEnableFlagTypeCovert(int32_t num, bool value) { SetFlag("enemyCovertEnableFlag", enemyCovertEnableFlag, num, value); }
void EnemyDebugManager::SetEnableFlagTypeSniper(int32_t num, bool value) { SetFlag("enemySniperEnableFlag", enemySniperEnableFlag, num, value); }
void EnemyDebugManager::SetEnableFlagTypeShutter(int32_t num, bool value) { SetFlag("enemyShutterEnableFlag", enemyShutterEnableFlag, num, value); }
void EnemyDebugManager::SetEnableFlagTypeSupporter(int32_t num, bool value) {
    SetFlag("enemySupporterEnableFlag", enemySupporterEnableFlag, num, value);
}
// The group toggle in the options table uses index 0, so it needs at least one group head template
// to take effect.
void EnemyDebugManager::SetEnableFlagTypeGroupHead(int32_t num, bool value) {
    SetFlag("enemyGroupHeadEnableFlag", enemyGroupHeadEnableFlag, num, value);
}

}  // namespace game
