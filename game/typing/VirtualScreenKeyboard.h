// Collects letter keys of a hardware keyboard into a text; play does not read it.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

class VirtualScreenKeyboard : public eng::Component {
public:
    // The letters collected so far, in lower case; empty from the first frame on.
    std::string text;

    // Starts with an empty text.
    void Start() override;
    // Appends the first letter key that went down this frame (keyboard rows from Q to M).
    void Update() override;
};

}  // namespace game
