#include "typing/VirtualScreenKeyboard.h"

#include "engine/input/Input.h"

namespace game {
namespace {
// Keys are looked at row by row, so of two keys pressed together the upper-left one wins.
constexpr char kKeyOrder[] = "qwertyuiopasdfghjklzxcvbnm";
}  // namespace

void VirtualScreenKeyboard::Start() { text.clear(); }

void VirtualScreenKeyboard::Update() {
    for (const char* k = kKeyOrder; *k; ++k) {
        // Letter key codes equal their lower-case letters.
        if (eng::Input::GetKeyDown(static_cast<eng::KeyCode>(*k))) {
            text += *k;
            return;
        }
    }
}

}  // namespace game
