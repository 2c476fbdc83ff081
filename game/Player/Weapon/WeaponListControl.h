// The weapon list on the player's display: owns the weapon slots in display order and fills the
// next free one whenever the player gains a weapon; the weapon's later upgrades and evolutions
// reach its slot. Follows the player on its own: it listens for new weapons from its first frame
// and takes in the ones the player already holds then.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
}

namespace game {

class PlayerManager;
class WeaponBase;
class WeaponListElement;

class WeaponListControl : public SceneSingleton<WeaponListControl, false> {
public:
    // ---- scene values -----------------------------------------------------------------------
    // Plain icon places, filled only by the icon form of AddWeapon.
    std::vector<eng::Ref<eng::Image>> iconList;
    // The slots, in display order.
    std::vector<eng::Ref<WeaponListElement>> weaponLists;

    // ---- state ------------------------------------------------------------------------------
    // Number of slots filled.
    int32_t count = 0;

    // Registers the list (a duplicate removes its own object).
    void Awake() override;
    // Starts following the player's weapons.
    void Start() override;

    // Fills the next slot with a weapon the player gained and links the weapon to it; a weapon
    // arriving with every slot filled is logged and not shown.
    void AddWeapon(WeaponBase* weapon);
    // Puts an icon (by its id) into the next icon place and shows it.
    void AddWeapon(const std::string& icon);

    // The slot that shows a weapon, or null.
    WeaponListElement* SlotOf(const WeaponBase* weapon) const;

private:
    // Listens to the player's new weapons and takes in those it holds already.
    void Follow(PlayerManager* player);
    bool following_ = false;
};

}  // namespace game
