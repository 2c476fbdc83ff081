/*
 * Moves cards by their anchored position and paces the slides with coroutines that await real-time
 * delays. The slides come in as callbacks, so the coroutines need to know nothing about the cards
 * behind them.
 */
#include "Event/ChoiceCardMotion.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace game {

void ChoiceCardMotion::ShiftOut(eng::RectTransform* card) {
    if (!card) return;
    // A card still sliding would otherwise be pulled back by its old slide.
    eng::tween::Kill(card);
    eng::Vec2 p = card->anchoredPosition();
    card->SetAnchoredPosition({p.x + kFillOffset, p.y});
}

void ChoiceCardMotion::SlideIn(eng::RectTransform* card) {
    if (!card) return;
    eng::tween::Kill(card);
    eng::tween::MoveAnchoredX(card, kRestX, kSlideSeconds).SetUpdate(true);
}

eng::Routine ChoiceCardMotion::Reveal(std::vector<std::function<void()>> slideIns, float waitInteract,
                                      std::function<void()> makeUsable) {
    // The callbacks are held by value in the coroutine, so they outlast the waits. Three cards
    // start at 0, 0.2 and 0.4 seconds, and makeUsable runs at 0.6 plus waitInteract.
    for (const auto& slide : slideIns) {
        if (slide) slide();
        co_await eng::WaitForSecondsRealtime(kSlideStagger);
    }
    co_await eng::WaitForSecondsRealtime(waitInteract);
    if (makeUsable) makeUsable();
}

eng::Routine ChoiceCardMotion::SlideAll(std::vector<std::function<void()>> slideIns) {
    for (size_t i = 0; i < slideIns.size(); ++i) {
        if (slideIns[i]) slideIns[i]();
        // No wait follows the last slide: with three cards the routine ends at 0.4 seconds.
        if (i + 1 < slideIns.size()) co_await eng::WaitForSecondsRealtime(kSlideStagger);
    }
}

}  // namespace game
