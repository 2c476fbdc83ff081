// A tappable button: a tap pressed and released on it, while it is usable, runs onClick.
#pragma once

#include "engine/core/Action.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Button : public Selectable {
public:
    // What the button does; the scene binds its handlers here.
    Action<> onClick;

    // Runs onClick as a tap would (only when the button is usable); true when it ran.
    bool Press();

    void OnPointerClick() override;
};

}  // namespace eng
