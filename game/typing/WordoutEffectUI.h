// Display of a word on a canvas: dims, restores, hides and plays the word's exit, and measures it.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace game {

class WordoutEffectUI : public eng::Component {
public:
    // Length of the exit's fade and growth, in seconds.
    static constexpr float tweenTime = 0.5f;

    // The canvas whose sorting order the display changes (scene value).
    eng::Ref<eng::Canvas> canvas;

    // Finds the text on this object and remembers the canvas's order.
    void Awake() override;
    // Reads them again on the first frame (the scene may have changed the order meanwhile).
    void Start() override;

    // Plays the exit and calls `action` 1.0 s of game time later.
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
    // Width of the shown text as it is laid out.
    float Width() const;

    // The canvas text this display drives.
    eng::Text* TextMesh() const { return textMesh.Get(); }
    // The sorting order found on the canvas.
    int DefaultOrder() const { return defaultOrder; }

private:
    void FindParts();
    void SetAlpha(float alpha);
    void SetOrder(int order);
    eng::Routine ExeAction(std::function<void()> action);

    eng::Ref<eng::Text> textMesh;
    int defaultOrder = 0;
};

}  // namespace game
