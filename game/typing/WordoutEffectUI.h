// Display of a word on a canvas, sorted through that canvas's order: dims, restores, hides and
// plays the word's exit, and measures the word.
#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "typing/WordoutEffectBase.h"

namespace game {

class WordoutEffectUI : public WordoutEffectBase<eng::Text> {
public:
    // The canvas whose sorting order the display changes (scene value).
    eng::Ref<eng::Canvas> canvas;

    // Width of the shown text as it is laid out.
    float Width() const;

protected:
    // Reads the canvas's order.
    std::optional<int> FindOrder() override;
    // Sets the canvas's order.
    void SetOrder(int order) override;
};

}  // namespace game
