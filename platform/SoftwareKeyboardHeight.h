// How much of the screen the phone's software keyboard covers, in screen pixels.
//
// This machine's builds run on the desktop (or headless), where typing goes through SDL text
// input and no on-screen keyboard ever covers the window: both heights read 0 there. Tests and
// headless runs can pretend a phone keyboard is showing; the pretend size lasts until the world
// is reset (so every test starts at 0). The game's keyboard-area helper asks this in place of a
// phone's view system.
#pragma once

namespace platform {

class SoftwareKeyboardHeight {
public:
    // Pixels of the screen's height hidden below the visible frame, under the keyboard.
    static int KeyboardPixels();
    // Pixels of the keyboard's own input line, which stands on top of the keyboard.
    static int InputLinePixels();
    // Pixels the keyboard area takes from the bottom of the screen, with its input line when asked.
    static int Height(bool includeInputLine = false);
    // Pretends a keyboard of this height (and input line) is showing; negative sizes read as 0.
    static void SetHeightForTests(int keyboardPx, int inputLinePx = 0);
    // Back to the desktop's 0 and 0.
    static void Clear();
};

}  // namespace platform
