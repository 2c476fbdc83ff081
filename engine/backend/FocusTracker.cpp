#include "engine/backend/FocusTracker.h"

namespace eng {

void FocusTracker::Feed(Event e) {
    switch (e) {
        case Event::FocusGained:
            hadFocus_ = focused_ = true;
            // A window that takes focus again is no longer minimised, whatever was reported.
            minimised_ = false;
            break;
        case Event::FocusLost: focused_ = false; break;
        case Event::Minimised: minimised_ = true; break;
        case Event::Restored: minimised_ = false; break;
    }
}

}  // namespace eng
