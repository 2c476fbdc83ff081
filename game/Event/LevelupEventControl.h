// The level-up screen: when the game manager starts a level-up (play already paused) it draws
// three cards from the loot table, slides them in on real time, and waits for the player to tap
// one; the chosen card goes to the player, which applies it and resumes play, and the screen
// ends the event. A reroll button draws a new offer in place of the shown one.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/LevelUpItem.h"
#include "core/LevelUpLootTable.h"
#include "core/SoundManager.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class Button;
class Canvas;
class Text;
}  // namespace eng

namespace game {

class LevelupItemElement;

class LevelupEventControl : public eng::Component {
public:
    // Real seconds between the last card's slide-in and the buttons becoming usable.
    static constexpr float waitIntaract = 1.0f;

    // ---- scene values -----------------------------------------------------------------------
    // Everything the lottery draws from.
    std::shared_ptr<const LevelUpLootTable> lootTable;
    // The screen; its object is shown at the start and hidden at the end.
    eng::Ref<eng::Canvas> canvas;
    // The three cards in screen order; card i shows offer entry i.
    std::vector<eng::Ref<LevelupItemElement>> elements;
    // Shows the player's level.
    eng::Ref<eng::Text> levelText;
    // The reroll button.
    eng::Ref<eng::Button> rerollButton;
    // Played when the screen opens.
    SoundManager::Clip levelupSE;

    // ---- state ------------------------------------------------------------------------------
    // The current offer, in draw order.
    std::vector<std::shared_ptr<LevelUpItem>> items;
    // During a reroll: the offer the reroll replaced.
    std::vector<std::shared_ptr<LevelUpItem>> prevItems;
    // Whether the current offer comes from a reroll.
    bool isReroll = false;

    // Opens the screen with a fresh offer (the game manager's level-up event); with no card to
    // offer at all it closes at once with a warning and play goes on.
    void EventStart();
    // Applies card `number` (0, 1 or 2) and closes; a number without a card is ignored.
    void EventEnd(int number);
    // Draws a new offer in place of the shown one and slides the cards in again.
    void RerollAction();

    // Whether the screen is up, waiting for a choice.
    bool IsOpen() const { return open_; }
    // Whether the cards are still sliding in (the buttons are not usable yet).
    bool IsRevealing() const { return reveal_.IsRunning(); }
    // The button of card `index`, or null (for drivers that press it).
    eng::Button* CardButton(int index) const;
    // Whether card `index` can be chosen now.
    bool CardUsable(int index) const;

private:
    // Draws the offer into items.
    void LotteryAction();
    // Hides the screen, hands the chosen card (or none) to the player, who resumes play, and ends
    // the event.
    void Close(const LevelUpItem* chosen);
    // Fills each card with its offer entry.
    void FillCards();
    // Makes every card button and the reroll button usable or not.
    void SetButtons(bool on);
    // The slide-in of each card, in order.
    std::vector<std::function<void()>> SlideIns() const;

    bool open_ = false;
    eng::RoutineHandle reveal_;
    eng::RoutineHandle slide_;
};

}  // namespace game
