/*
 * Runs one offer from opening to choice. EventStart resets the state, draws into items, hands the
 * entries to the cards and starts the timed reveal that finally enables the buttons. RerollAction
 * repeats the middle of that path, with the replaced offer kept in prevItems as a list of rejects.
 * A tapped card (through EventEnd) and an empty offer both leave through Close, which clears
 * open_; EventEnd and RerollAction test that flag, so a press after closing changes nothing.
 */
#include "Event/LevelupEventControl.h"

#include <string>

#include "Event/ChoiceCardMotion.h"
#include "Event/LevelupItemElement.h"
#include "Event/LevelupLottery.h"
#include "Player/PlayerManager.h"
#include "Player/Weapon/WeaponBase.h"
#include "core/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace game {

void LevelupEventControl::EventStart() {
    if (eng::Canvas* c = canvas.Get()) c->gameObject()->SetActive(true);
    if (levelupSE) SoundManager::Instance()->PlaySE(levelupSE, false);
    PlayerManager* player = PlayerManager::Find();
    if (eng::Text* t = levelText.Get()) t->SetText(std::to_string(player ? player->Level() : 0));
    isReroll = false;
    items.clear();
    prevItems.clear();
    open_ = true;
    // The buttons stay unusable until the cards are in, whatever the scene left them at.
    SetButtons(false);
    LotteryAction();
    if (items.empty()) {
        // No table, or one left without a single card: a screen with nothing to tap would hold
        // the run paused for good.
        eng::LogWarning("level-up screen: no card to offer; play goes on without a choice");
        Close(nullptr);
        return;
    }
    FillCards();
    StopCoroutine(slide_);
    StopCoroutine(reveal_);
    // FillCards has to run before this, since SetItem shifts each card out to the right and the
    // reveal slides it back in. The callback tests both its Ref and open_, so a reveal that ends
    // after the component is gone or the screen has closed leaves the buttons alone.
    reveal_ = StartCoroutine(ChoiceCardMotion::Reveal(SlideIns(), waitIntaract, [self = eng::Ref<LevelupEventControl>(this)] {
        if (self && self->open_) self->SetButtons(true);
    }));
}

void LevelupEventControl::EventEnd(int number) {
    if (!open_) {
        eng::LogWarning("level-up screen: card {} chosen while the screen is closed; ignored", number);
        return;
    }
    LevelupItemElement* card = number >= 0 && static_cast<size_t>(number) < elements.size()
                                   ? elements[static_cast<size_t>(number)].Get()
                                   : nullptr;
    // A copy of the pointer, so the chosen card stays alive through Close even if the element is
    // given another card meanwhile.
    std::shared_ptr<LevelUpItem> item = card ? card->Item() : nullptr;
    if (!item) {
        eng::LogWarning("level-up screen: no card {} to choose; ignored", number);
        return;
    }
    Close(item.get());
}

void LevelupEventControl::Close(const LevelUpItem* chosen) {
    // Cleared before the player is told, so a press arriving during the handover is turned away.
    open_ = false;
    StopCoroutine(reveal_);
    SetButtons(false);
    if (eng::Canvas* c = canvas.Get()) c->gameObject()->SetActive(false);
    if (PlayerManager* player = PlayerManager::Find()) {
        if (chosen)
            player->LevelupComplete(*chosen);
        else
            player->LevelupResume();
    } else if (GameManager::Existing()) {
        GameManager::Instance()->GamePause(false);  // nobody else would resume play
    }
    if (GameManager::Existing()) GameManager::Instance()->EventEnd();
}

void LevelupEventControl::RerollAction() {
    if (!open_) return;
    // The lottery reads prevItems while its result replaces items, hence a copy. Only the offer
    // just replaced is kept: after two rerolls the cards of the first offer can come up again.
    prevItems = items;
    isReroll = true;
    items.clear();
    LotteryAction();
    FillCards();
    if (reveal_.IsRunning()) {
        // Still revealing: the reveal starts over with the new cards and unlocks them at its end.
        StopCoroutine(reveal_);
        reveal_ = StartCoroutine(ChoiceCardMotion::Reveal(SlideIns(), waitIntaract, [self = eng::Ref<LevelupEventControl>(this)] {
            if (self && self->open_) self->SetButtons(true);
        }));
        return;
    }
    // The new cards slide in as the first ones did; the buttons keep their state.
    StopCoroutine(slide_);
    slide_ = StartCoroutine(ChoiceCardMotion::SlideAll(SlideIns()));
}

void LevelupEventControl::LotteryAction() {
    const LevelUpLootTable* table = lootTable.get();
    if (!table) {
        eng::LogError("level-up screen: no loot table is set");
        return;
    }
    // One entry per weapon held, not per kind; the lottery takes its weapon count from this list's
    // length.
    std::vector<WeaponType> owned;
    if (PlayerManager* player = PlayerManager::Find())
        for (const eng::Ref<WeaponBase>& w : player->WeaponList())
            if (WeaponBase* weapon = w.Get()) owned.push_back(weapon->Type());
    items = LevelupLottery::Draw(*table, owned, isReroll ? &prevItems : nullptr);
}

void LevelupEventControl::FillCards() {
    // Cards past the end of the offer are given null, which blanks them and drops what they showed
    // before: with two entries and three cards, card 2 goes blank.
    for (size_t i = 0; i < elements.size(); ++i)
        if (LevelupItemElement* card = elements[i].Get()) card->SetItem(i < items.size() ? items[i] : nullptr);
}

void LevelupEventControl::SetButtons(bool on) {
    for (const auto& e : elements)
        if (LevelupItemElement* card = e.Get()) card->SetButtonInteract(on);
    if (eng::Button* b = rerollButton.Get()) b->SetInteractable(on);
}

std::vector<std::function<void()>> LevelupEventControl::SlideIns() const {
    std::vector<std::function<void()>> slides;
    // Each closure holds the element's Ref and resolves it when it runs, so a card destroyed
    // between two slides is skipped.
    for (const auto& e : elements)
        slides.push_back([card = e] {
            if (LevelupItemElement* c = card.Get()) c->SlideIn();
        });
    return slides;
}

eng::Button* LevelupEventControl::CardButton(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= elements.size()) return nullptr;
    LevelupItemElement* card = elements[static_cast<size_t>(index)].Get();
    return card ? card->button.Get() : nullptr;
}

bool LevelupEventControl::CardUsable(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= elements.size()) return false;
    LevelupItemElement* card = elements[static_cast<size_t>(index)].Get();
    return card && card->ButtonInteractable();
}

}  // namespace game
