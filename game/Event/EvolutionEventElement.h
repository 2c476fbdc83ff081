// One card of the evolution screen: shows an evolution step (its card's icon, title and text) in
// the colour of its route, with the route's letter and the step's place in the route, and slides
// in from the right like the level-up cards.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/EvolutionTree.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace game {

class EvolutionEventElement : public eng::Component {
public:
    // Where a shown step sits in its tree (for the route colour and the step line).
    struct RoutePlace {
        int route = -1;  // route index in the tree (-1: not known)
        int step = -1;   // step index in the route, first step 0
        int steps = 0;   // steps in the route
    };

    // ---- scene values -----------------------------------------------------------------------
    // The card's button; the scene binds it to the evolution screen's EventEnd with this card's index.
    eng::Ref<eng::Button> button;
    // The step's icon: a disc in the route's colour with the card's emblem drawn on it.
    eng::Ref<eng::Image> iconImage;
    // The card title.
    eng::Ref<eng::Text> nameText;
    // The card body.
    eng::Ref<eng::Text> descriptionText;
    // The card's frame, tinted with the route's colour (optional).
    eng::Ref<eng::Image> routeFrame;
    // The route badge and its letter ("ROUTE A"), in the route's colour (optional).
    eng::Ref<eng::Image> routeBadge;
    eng::Ref<eng::Text> routeText;
    // The step's place in its route ("STEP 2 / 3") (optional).
    eng::Ref<eng::Text> stepText;

    // ---- state ------------------------------------------------------------------------------
    // The step the card shows (a step of the shared tree), or null for a blank card.
    std::shared_ptr<EvolutionData> evoItem;
    // Where that step sits in its tree.
    RoutePlace place;

    // Fills the card with a step and moves it 1000 units right of where it is; a blank card
    // (no step) is hidden and its button stays unusable.
    void SetItem(std::shared_ptr<EvolutionData> data, RoutePlace where);
    // The same for a step whose place in the tree is not known.
    void SetItem(std::shared_ptr<EvolutionData> data);
    // Slides the card to its place (anchored x 540) in 0.3 real seconds.
    void SlideIn();
    // The step shown, or null when the card is blank.
    const std::shared_ptr<EvolutionData>& Data() const { return evoItem; }
    // Makes the card's button usable or not (a blank card's button stays unusable).
    void SetButtonInteract(bool on);
    // Whether a tap on the card would choose it now.
    bool ButtonInteractable() const;

    // The colour of a route (by index; the palette repeats; -1 gives a neutral colour).
    static eng::Color RouteColor(int route);
    // The route's name on its badge: "ROUTE A", "ROUTE B", ...
    static std::string RouteLabel(int route);
    // The step line: "STEP 2 / 3" (without the count when it is not known).
    static std::string StepLabel(int step, int steps);
    // Whether an icon id has an emblem of its own (the others get the evolve arrow).
    static bool HasEmblem(const std::string& iconName);

private:
    // Draws the icon: the disc in the route's colour and the emblem of `iconName`.
    void DrawIcon(const std::string& iconName, eng::Color disc);
    std::vector<eng::Ref<eng::GameObject>> iconParts_;
};

}  // namespace game
