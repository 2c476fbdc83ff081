// A weapon's icon drawn from flat shapes: a coloured disc per weapon kind with a small emblem on
// it (bullet, orbs, fairy, field, waves, comet, wolf, blades, mine, tornado, fireball). Sits on an
// image, which becomes the disc; the emblem's parts are child images, rebuilt on every change.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Player/Weapon/WeaponTypes.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class WeaponIconView : public eng::Component {
public:
    // Draws the icon of a weapon kind.
    void Show(WeaponType type);
    // Draws the icon named by a weapon's icon id ("icon_mana_bullet"); a neutral mark when unknown.
    void ShowIcon(const std::string& iconName);
    // Draws the neutral mark of a weapon that is not known.
    void ShowUnknown();
    // Removes the emblem (the disc stays).
    void Clear();

    // The kind shown, when a known one is.
    std::optional<WeaponType> shownType() const { return shown_; }
    // The weapon kind an icon id stands for: "icon_" and the kind's name in snake case.
    static std::optional<WeaponType> TypeForIcon(const std::string& iconName);
    // The icon id of a weapon kind ("icon_mana_bullet").
    static std::string IconName(WeaponType type);

private:
    void Build(int kindIndex);
    std::vector<eng::Ref<eng::GameObject>> parts_;
    std::optional<WeaponType> shown_;
};

}  // namespace game
