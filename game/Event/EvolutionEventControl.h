// The evolution screen: when the game manager starts an evolution for a weapon's tree (play
// already paused) it shows the weapon, offers the next open step of two different routes of the
// tree, slides the two cards in on real time and waits for the player to tap one. The chosen step
// is marked taken on the shared tree and applied to the player's weapon of the tree's kind, which
// resumes play, and the screen ends the event itself.
#pragma once

#include <memory>
#include <vector>

#include "Event/EvolutionEventElement.h"
#include "Player/Weapon/WeaponTypes.h"
#include "core/EvolutionTree.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class Button;
class Canvas;
class Image;
class Text;
}  // namespace eng

namespace game {

class EvolutionEventControl : public eng::Component {
public:
    // Real seconds between the last card's slide-in and the buttons becoming usable.
    static constexpr float waitIntaract = 1.0f;
    // Draws of a route index before the lottery stops redrawing and picks an open route directly.
    static constexpr int kMaxRouteDraws = 64;

    // ---- scene values -----------------------------------------------------------------------
    // The screen; its object is shown at the start and hidden at the end.
    eng::Ref<eng::Canvas> canvas;
    // The two cards in screen order; card i shows offer entry i.
    std::vector<eng::Ref<EvolutionEventElement>> elements;
    // The evolving weapon's name.
    eng::Ref<eng::Text> weaponName;
    // The evolving weapon's icon (drawn by the WeaponIconView on the same object).
    eng::Ref<eng::Image> weaponIcon;

    // ---- state ------------------------------------------------------------------------------
    // The tree of the current event.
    std::shared_ptr<EvolutionTree> evolutionTree;
    // That tree's weapon kind.
    WeaponType weaponType = WeaponType::manaBullet;
    // The current offer: the next open step of two different routes, in draw order (steps of the
    // shared tree).
    std::vector<std::shared_ptr<EvolutionData>> datas;

    // Opens the screen for `tree` (the game manager's evolution event); with no open step in the
    // tree, or no card to show it on, the event ends at once and play resumes.
    void EventStart(std::shared_ptr<EvolutionTree> tree);
    // Takes the step of card `number` (0 or 1), applies it to the weapon and closes; a number
    // without a card is ignored.
    void EventEnd(int number);
    // Draws the offer into datas: the next open step of two different routes, the first drawn
    // first (one step when only one route is still open).
    void LotteryAction();

    // The route index of offer entry `index`, or -1.
    int OfferRoute(int index) const;
    // Whether the screen is up, waiting for a choice.
    bool IsOpen() const { return open_; }
    // Whether the cards are still sliding in (the buttons are not usable yet).
    bool IsRevealing() const { return reveal_.IsRunning(); }
    // The button of card `index`, or null (for drivers that press it).
    eng::Button* CardButton(int index) const;
    // Whether card `index` can be chosen now.
    bool CardUsable(int index) const;

private:
    // Draws a route index with an open step other than `except`; -1 when there is none.
    int DrawRoute(int except) const;
    // Appends the next open step of `route` to the offer.
    void Offer(int route);
    // Fills each card with its offer entry.
    void FillCards();
    // Whether some card shows an offered step.
    bool AnyCardShown() const;
    // Makes every card button usable or not.
    void SetButtons(bool on);
    // Shows the evolving weapon's name and icon.
    void ShowWeapon();
    // Resumes play and ends the event without taking a step.
    void EndWithoutStep();

    std::vector<int> offerRoutes_;
    bool open_ = false;
    eng::RoutineHandle reveal_;
};

}  // namespace game
