// Whether a window counts as sent to the background: it had focus and then lost it or was
// minimised. A window that never had focus (hidden, or under a display with no window manager)
// never does, so screenshots and unattended runs keep going.
#pragma once

namespace eng {

class FocusTracker {
public:
    enum class Event { FocusGained, FocusLost, Minimised, Restored };

    void Feed(Event e);
    // Had focus, and now has lost it or is minimised.
    bool suspended() const { return hadFocus_ && (!focused_ || minimised_); }

private:
    bool hadFocus_ = false;
    bool focused_ = false;
    bool minimised_ = false;
};

}  // namespace eng
