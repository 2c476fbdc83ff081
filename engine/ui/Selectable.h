// Base of the controls a tap can reach (buttons, sliders): whether it is usable, and the colour
// tint its target graphic takes when normal, hovered, pressed or disabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class Graphic;

// Tints a control's graphic takes in each state (multiplied with the graphic's colour).
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // Multiplies the state colour (values above 1 brighten).
    float colorMultiplier = 1.0f;
};

class Selectable : public Component {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

    ColorBlock colors;
    Transition transition = Transition::ColorTint;
    // The graphic that shows the state tint (empty: the graphic on this object).
    Ref<Graphic> targetGraphic;

    // Whether this control itself is set usable.
    bool interactable() const { return interactable_; }
    // Makes the control usable or unusable (an unusable one ignores taps and shows disabled).
    void SetInteractable(bool on) { interactable_ = on; }
    // Usable, active and enabled, and no canvas group above forbids interaction.
    bool IsInteractable() const;
    // The state the control shows this frame.
    SelectionState currentState() const;
    // The graphic the tint goes to (targetGraphic, else the graphic on this object).
    Graphic* tintTarget() const;

    // A tap pressed and released on this control (the UI system calls it).
    virtual void OnPointerClick() {}

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class UISystem;
    bool interactable_ = true;
    bool hovered_ = false;  // set by the UI system each frame
    bool pressed_ = false;  // held down by a pointer that is over it
};

}  // namespace eng
