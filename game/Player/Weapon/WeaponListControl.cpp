/*
 * Links the player's weapons to the display slots. Start finds the player, and Follow subscribes
 * to its additions, then feeds the weapons already held through the same AddWeapon. That fills the
 * slot at index count, ties the slot to the weapon's events and moves count on. Both AddWeapon
 * forms share this count, each with its own list.
 */
#include "Player/Weapon/WeaponListControl.h"

#include "Event/WeaponIconView.h"
#include "Player/PlayerManager.h"
#include "Player/Weapon/WeaponBase.h"
#include "Player/Weapon/WeaponListElement.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace game {

void WeaponListControl::Awake() {
    if (!SingletonAwake()) return;
    count = 0;
}

void WeaponListControl::Start() {
    if (PlayerManager* player = PlayerManager::Find()) Follow(player);
}

void WeaponListControl::Follow(PlayerManager* player) {
    // A second subscription would deliver each new weapon twice.
    if (following_) return;
    following_ = true;
    player->OnWeaponAddedAction += [self = eng::Ref<WeaponListControl>(this)](WeaponBase* weapon) {
        if (self) self->AddWeapon(weapon);
    };
    // The player may have made its first weapon before this list's first frame.
    for (const eng::Ref<WeaponBase>& w : player->WeaponList())
        if (WeaponBase* weapon = w.Get(); weapon && !SlotOf(weapon)) AddWeapon(weapon);
}

void WeaponListControl::AddWeapon(WeaponBase* weapon) {
    // A weapon may come both by event and by the walk in Follow; it must not take two slots.
    if (!weapon || SlotOf(weapon)) return;
    // An unset entry counts as no free slot too. As count stays put, later weapons stop at the
    // same entry.
    if (count < 0 || static_cast<size_t>(count) >= weaponLists.size() ||
        !weaponLists[static_cast<size_t>(count)]) {
        eng::LogWarning("weapon list: no free slot for \"{}\"; it is not shown", weapon->WeaponName());
        return;
    }
    eng::Ref<WeaponListElement> slot = weaponLists[static_cast<size_t>(count)];
    slot->Add(weapon);
    // The weapon tells its slot about its upgrades and evolutions from now on.
    weapon->OnUpgradeAction += [slot](int32_t) {
        if (slot) slot->Upgrade();
    };
    weapon->OnEvolutionAction += [slot](int32_t evolutions) {
        if (slot) slot->Evolution(evolutions);
    };
    ++count;
}

void WeaponListControl::AddWeapon(const std::string& icon) {
    if (count < 0 || static_cast<size_t>(count) >= iconList.size()) {
        eng::LogWarning("weapon list: no free icon place for \"{}\"", icon);
        return;
    }
    if (eng::Image* image = iconList[static_cast<size_t>(count)].Get()) {
        if (auto* view = image->GetComponent<WeaponIconView>()) view->ShowIcon(icon);
        image->gameObject()->SetActive(true);
    }
    // Moves on even when the entry was unset, unlike the weapon form.
    ++count;
}

WeaponListElement* WeaponListControl::SlotOf(const WeaponBase* weapon) const {
    if (!weapon) return nullptr;
    for (const auto& s : weaponLists)
        if (WeaponListElement* slot = s.Get(); slot && slot->weapon.Get() == weapon) return slot;
    return nullptr;
}

}  // namespace game
