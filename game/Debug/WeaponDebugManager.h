// The weapon templates the debug options can name and hand to the player.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Debug/DebugIndexGuard.h"
#include "core/SceneSingleton.h"

namespace game {

class WeaponDebugManager : public SceneSingleton<WeaponDebugManager> {
public:
    // Weapon template names (scene values): the starting weapons, and the level-up weapons in
    // the order WeaponName names them (orbitOrb first).
    std::vector<std::string> mainWeapons;
    std::vector<std::string> levelupWeapons;

    // Registers a duplicate-free manager (a duplicate removes its own object).
    void Awake() override;
    // Forgets the registered manager when it is this one.
    void OnDestroy() override;

    // The weapon kind's name for a weapon number: 0 "orbitOrb" up to 8 "tornadoTrap"; any
    // other number gives "orbitOrb".
    static std::string WeaponName(int32_t num);
    // Hands the level-up weapon picked by the debug options' weapon number to the player;
    // nothing (one warning) when the number lies outside levelupWeapons.
    void AddWeapon();

private:
    DebugIndexGuard guard;
};

}  // namespace game
