// One slot of the weapon list on the player's display: the weapon's icon, a badge with the number
// of upgrades it received, a row of evolution stars, and a kill gauge kept hidden. Empty (its frame
// shown) until a weapon arrives; then it shows that weapon for the rest of the run.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
class Slider;
class Text;
}  // namespace eng

namespace game {

class WeaponBase;

class WeaponListElement : public eng::Component {
public:
    // ---- scene values -----------------------------------------------------------------------
    // The weapon's icon, hidden while the slot is empty (drawn by its WeaponIconView).
    eng::Ref<eng::Image> iconImage;
    // The empty-slot frame, shown until a weapon arrives.
    eng::Ref<eng::GameObject> emptyFrame;
    // The number of upgrades; its parent object is the badge, hidden until the first upgrade.
    eng::Ref<eng::Text> upgradeCount;
    // The kill gauge, set up and kept hidden.
    eng::Ref<eng::Slider> killGauge;
    // The evolution stars, in order.
    std::vector<eng::Ref<eng::GameObject>> EvolutionCountStar;

    // ---- state ------------------------------------------------------------------------------
    // The weapon shown; set by Add.
    eng::Ref<WeaponBase> weapon;

    // Sets the slot up for a weapon: icon shown, badge at 0 and hidden, stars dark.
    void Add(WeaponBase* weapon);
    // Shows the badge with the weapon's current upgrade count.
    void Upgrade();
    // Lights the first `count` evolution stars (as many as there are at most).
    void Evolution(int32_t count);
    // Kills are not shown on the slot.
    void Kill();

    // Whether the slot shows a weapon.
    bool Filled() const { return static_cast<bool>(weapon); }
    // How many evolution stars are lit.
    int32_t LitStars() const;
};

}  // namespace game
