// How the choice cards of the level-up and evolution screens come into view: filling a card puts
// it 1000 units right of its place, a slide brings it back to anchored x 540 in 0.3 real seconds,
// and the reveal slides the cards in one by one, 0.2 real seconds apart, then makes them usable.
// Everything runs on real time, so the cards move while play is paused.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Routine.h"

namespace eng {
class RectTransform;
}

namespace game {

class ChoiceCardMotion {
public:
    ChoiceCardMotion() = delete;

    // Where a card rests: its horizontal anchored position.
    static constexpr float kRestX = 540.0f;
    // How far right of its place a freshly filled card waits.
    static constexpr float kFillOffset = 1000.0f;
    // Real seconds a card takes to slide in.
    static constexpr float kSlideSeconds = 0.3f;
    // Real seconds between the starts of two cards' slides.
    static constexpr float kSlideStagger = 0.2f;

    // Puts a card 1000 units right of where it is now, ending any slide it was in.
    static void ShiftOut(eng::RectTransform* card);
    // Slides a card to its resting x on real time, with the default easing.
    static void SlideIn(eng::RectTransform* card);

    // The reveal: runs each slide-in in order with the stagger after each, waits `waitInteract`
    // real seconds more, then calls `makeUsable`. Start it with the screen's StartCoroutine.
    static eng::Routine Reveal(std::vector<std::function<void()>> slideIns, float waitInteract,
                               std::function<void()> makeUsable);
    // The same slides without the wait and without touching the buttons (after a reroll).
    static eng::Routine SlideAll(std::vector<std::function<void()>> slideIns);
};

}  // namespace game
