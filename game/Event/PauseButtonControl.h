// The run's pause toggle: keeps its button just above the software keyboard, moving it every
// frame to the keyboard's height, and pauses and resumes play through the game manager. The
// toggle is its own: other pauses (level-up, evolution, advertisements) do not change it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace eng {
class CanvasScaler;
class RectTransform;
}  // namespace eng

namespace game {

class PauseButtonControl : public eng::Component {
public:
    // ---- scene values -----------------------------------------------------------------------
    // The scaler of the canvas the button lies in; its reference height converts pixels to units.
    eng::Ref<eng::CanvasScaler> m_canvasScaler;
    // The button's rectangle (anchored at the bottom), whose height above the bottom is set.
    eng::Ref<eng::RectTransform> rectTransform;
    // Shown while this button holds play paused (optional).
    eng::Ref<eng::GameObject> pausedMark;

    // ---- state ------------------------------------------------------------------------------
    // Whether this button has paused play.
    bool isPause = false;

    // The first press after the scene load always pauses.
    void Start() override;
    // Keeps the button on top of the keyboard, paused or not.
    void Update() override;

    // The button's tap: pauses, or resumes when this button paused.
    void OnClickPauseButton();
    // Logs "change" and places the button above the keyboard.
    void ChangePosition();

    // The button's height above the screen bottom, in canvas units, for a keyboard of `keyboardPixels`
    // on a screen `screenPixels` high with a canvas `referenceHeight` units high.
    static float HeightFor(float keyboardPixels, float referenceHeight, float screenPixels);

private:
    void Place();
};

}  // namespace game
