// How much of the screen's height the software keyboard covers, for placing buttons above it.
#pragma once

#include <cstdint>

namespace game {

class SoftwareKeyboardArea {
public:
    SoftwareKeyboardArea() = delete;

    // Screen pixels hidden under the keyboard, plus its own input line when `includeInput` is set.
    static int32_t GetHeight(bool includeInput);
    // Screen pixels hidden under the keyboard, without its input line.
    static int32_t GetHeight() { return GetHeight(false); }
};

}  // namespace game
