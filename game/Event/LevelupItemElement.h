// One card of the level-up screen: shows a level-up card as a new-weapon card (large text) or an
// upgrade card (title and small text), with the weapon's icon and name and the rarity stars, and
// slides in from the right.
#pragma once

#include <memory>
#include <vector>

#include "core/LevelUpItem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace game {

class RarityStarControl;

class LevelupItemElement : public eng::Component {
public:
    // ---- scene values -----------------------------------------------------------------------
    // The card's button; the scene binds it to the level-up screen's EventEnd with this card's index.
    eng::Ref<eng::Button> button;
    // The weapon's icon (drawn by the WeaponIconView on the same object when there is one).
    eng::Ref<eng::Image> iconImage;
    // Entry 0: the new-weapon marker; entry 1: the upgrade marker.
    std::vector<eng::Ref<eng::GameObject>> itemType;
    // The weapon's name.
    eng::Ref<eng::Text> targetWeaponText;
    // The card title (upgrade cards).
    eng::Ref<eng::Text> nameText;
    // The body of an upgrade card.
    eng::Ref<eng::Text> descriptionText;
    // The body of a new-weapon card, in a larger area.
    eng::Ref<eng::Text> descriptBig;
    // The rarity stars.
    eng::Ref<RarityStarControl> starControl;
    // The card's frame, tinted by rarity (optional).
    eng::Ref<eng::Image> rarityFrame;

    // ---- state ------------------------------------------------------------------------------
    // The card shown; set by SetItem.
    std::shared_ptr<LevelUpItem> levelupItem;

    // Fills the card with a level-up card and moves it 1000 units right of where it is; an empty
    // card is shown blank and its button stays unusable.
    void SetItem(std::shared_ptr<LevelUpItem> item);
    // Slides the card to its place (anchored x 540) in 0.3 real seconds.
    void SlideIn();
    // The card shown, or null when the card is blank.
    const std::shared_ptr<LevelUpItem>& Item() const { return levelupItem; }
    // Makes the card's button usable or not (a blank card's button stays unusable).
    void SetButtonInteract(bool on);
    // Whether a tap on the card would choose it now.
    bool ButtonInteractable() const;

    // The frame colour of a rarity (1 to 3; other values take the nearest).
    static eng::Color RarityColor(int32_t rarity);
};

}  // namespace game
