#include "typing/SoftwareKeyboardArea.h"

#include "platform/SoftwareKeyboardHeight.h"

namespace game {

int32_t SoftwareKeyboardArea::GetHeight(bool includeInput) {
    // The screen's height below the visible frame is what the keyboard takes.
    int32_t height = platform::SoftwareKeyboardHeight::KeyboardPixels();
    // The keyboard's input line stands on top of it in a window of its own.
    if (includeInput) height += platform::SoftwareKeyboardHeight::InputLinePixels();
    return height;
}

}  // namespace game
