// What the two word displays share, over the text component they drive (a world text or a canvas
// text): the shown text, dimming behind other words and back, stopping its tweens, hiding, and
// the exit when the word is completed (the text fades out while it grows to twice its size; the
// completion action runs a second after the exit began). The kinds say how their word sorts.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game {

template <class TextT>
class WordoutEffectBase : public eng::Component {
public:
    // Length of the exit's fade and growth, in seconds.
    static constexpr float tweenTime = 0.5f;

    // Finds the text on this object and remembers the word's sorting order.
    void Awake() override;
    // Reads them again on the first frame (the scene may have changed the order meanwhile).
    void Start() override;

    // Plays the exit and calls `action` 1.0 s of game time later; does nothing while hidden.
    void Exec(std::function<void()> action);
    // Normal size and full alpha at the default order.
    void Reset();
    // Full alpha, back at the default order.
    void FullAlpha();
    // Half alpha, sorted behind other words.
    void HalfAlpha();
    // Stops the text's and the object's tweens where they are (the exit's timer goes on).
    void Kill();
    // Shows or hides the display's object.
    void SetActive(bool on);
    // The shown text.
    std::string Text() const;
    // Replaces the shown text.
    void SetText(const std::string& text);

    // The text component this display drives.
    TextT* TextMesh() const { return textMesh.Get(); }
    // The sorting order found for the word.
    int DefaultOrder() const { return defaultOrder; }

protected:
    // Finds what sorts the word and reads its order; empty when there is nothing to sort by.
    virtual std::optional<int> FindOrder() = 0;
    // Sorts the word at `order` (nothing when there is nothing to sort by).
    virtual void SetOrder(int order) = 0;

    eng::Ref<TextT> textMesh;

private:
    void FindParts();
    void SetAlpha(float alpha);
    // Holds (or frees) the raster size of every text of the word, outline copies included.
    void HoldLayoutSize(bool hold);
    eng::Routine ExeAction(std::function<void()> action);

    int defaultOrder = 0;
};

}  // namespace game
