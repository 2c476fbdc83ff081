/*
 * Shows one weapon by switching scene objects on and off. Add resets the whole slot for its
 * weapon; Upgrade and Evolution then update the badge and the stars as the weapon reports changes.
 * Each scene reference is tested before use, so a slot lacking one part still drives the others.
 */
#include "Player/Weapon/WeaponListElement.h"

#include <algorithm>
#include <string>

#include "Event/WeaponIconView.h"
#include "Player/Weapon/WeaponBase.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

// The badge is the object holding the upgrade count.
eng::GameObject* BadgeOf(eng::Text* count) {
    if (!count) return nullptr;
    eng::Transform* parent = count->transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

}  // namespace

void WeaponListElement::Add(WeaponBase* w) {
    weapon = w;
    if (eng::GameObject* frame = emptyFrame.Get()) frame->SetActive(false);
    if (eng::Image* icon = iconImage.Get()) {
        if (auto* view = icon->GetComponent<WeaponIconView>()) {
            // A null weapon still hides the frame and shows an icon, the unknown one, with a gauge
            // maximum of 0.
            if (w)
                view->Show(w->Type());
            else
                view->ShowUnknown();
        }
        icon->gameObject()->SetActive(true);
    }
    if (eng::Text* count = upgradeCount.Get()) {
        count->SetText("0");
        if (eng::GameObject* badge = BadgeOf(count)) badge->SetActive(false);
    }
    if (eng::Slider* gauge = killGauge.Get()) {
        gauge->SetValue(0);
        gauge->SetMaxValue(w ? static_cast<float>(w->KillInfo().second) : 0.0f);
        gauge->gameObject()->SetActive(false);
    }
    for (const auto& star : EvolutionCountStar)
        if (eng::GameObject* go = star.Get()) go->SetActive(false);
}

void WeaponListElement::Upgrade() {
    eng::Text* count = upgradeCount.Get();
    if (!count) return;
    if (eng::GameObject* badge = BadgeOf(count); badge && !badge->activeInHierarchy()) badge->SetActive(true);
    // The number is read from the weapon rather than counted here, so a repeated call cannot make
    // it drift.
    if (WeaponBase* w = weapon.Get()) count->SetText(std::to_string(w->UpgradeCount()));
}

void WeaponListElement::Evolution(int32_t count) {
    // More steps than stars light every star; the slot keeps working.
    const size_t lit = count < 0 ? 0 : std::min<size_t>(static_cast<size_t>(count), EvolutionCountStar.size());
    // Stars are only switched on here: a count of 1 after a count of 3 leaves three lit. Add is
    // what darkens them.
    for (size_t i = 0; i < lit; ++i)
        if (eng::GameObject* go = EvolutionCountStar[i].Get()) go->SetActive(true);
}

void WeaponListElement::Kill() {}

// Looks at each star's own active flag, so lit stars still count while a parent object is hidden.
int32_t WeaponListElement::LitStars() const {
    int32_t n = 0;
    for (const auto& star : EvolutionCountStar)
        if (eng::GameObject* go = star.Get(); go && go->activeSelf()) ++n;
    return n;
}

}  // namespace game
