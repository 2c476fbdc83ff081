// Display of a word placed in the game world: dims, restores, hides and plays the word's exit.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/WorldText.h"

namespace game {

class WordoutEffect : public eng::Component {
public:
    // Length of the exit's fade and growth, in seconds.
    static constexpr float tweenTime = 0.5f;

    // Finds the text and sorting group on this object and remembers the group's order.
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

    // The world text this display drives.
    eng::WorldText* TextMesh() const { return textMesh.Get(); }
    // The sorting order found on the object.
    int DefaultOrder() const { return defaultOrder; }

private:
    void FindParts();
    void SetAlpha(float alpha);
    void SetOrder(int order);
    eng::Routine ExeAction(std::function<void()> action);

    eng::Ref<eng::WorldText> textMesh;
    eng::Ref<eng::SortingGroup> sortingGroup;
    int defaultOrder = 0;
};

}  // namespace game
