/*
 * Holds two pretend keyboard sizes in one static and adds them up on request. Both start at 0 and
 * only SetHeightForTests raises them; its first call also registers the world reset listener that
 * sets them back through Clear.
 */
#include "platform/SoftwareKeyboardHeight.h"

#include <algorithm>

#include "engine/core/World.h"

namespace platform {
namespace {

struct Pretend {
    int keyboard = 0;
    int inputLine = 0;
    bool hooked = false;
};

Pretend& State() {
    static Pretend s;
    return s;
}

}  // namespace

int SoftwareKeyboardHeight::KeyboardPixels() { return State().keyboard; }

int SoftwareKeyboardHeight::InputLinePixels() { return State().inputLine; }

int SoftwareKeyboardHeight::Height(bool includeInputLine) {
    return KeyboardPixels() + (includeInputLine ? InputLinePixels() : 0);
}

void SoftwareKeyboardHeight::SetHeightForTests(int keyboardPx, int inputLinePx) {
    auto& s = State();
    s.keyboard = std::max(keyboardPx, 0);
    s.inputLine = std::max(inputLinePx, 0);
    if (!s.hooked) {
        // Clear leaves this flag set, so later calls don't register a second listener.
        s.hooked = true;
        // A pretend keyboard from one test must not cover the next test's screen.
        eng::World::Get().AddResetListener(&s, [] { Clear(); });
    }
}

void SoftwareKeyboardHeight::Clear() {
    State().keyboard = 0;
    State().inputLine = 0;
}

}  // namespace platform
