/*
 * Sends pointer clicks through Press, so both share one usability check.
 */
#include "engine/ui/Button.h"

namespace eng {

bool Button::Press() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick() { Press(); }

}  // namespace eng
