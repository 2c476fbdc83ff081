// The screen of the immediate update flow: while the stand-in store installs the update, a
// full-screen page covers the game and takes every tap, as a phone's update screen does, and it
// goes when the flow completes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Slider;
}

namespace platform {

class InAppUpdateView : public eng::Component {
public:
    // Above the game's screens and the advertisements.
    static constexpr int kCanvasOrder = 31000;

    // Shows the page for a flow of `seconds`; it fills its bar over that time.
    static void Open(double seconds);
    // Takes the page away (the flow has completed).
    static void Close();
    // The page on screen, or null.
    static InAppUpdateView* Existing();

    void Update() override;

private:
    double openedAt_ = 0;
    double seconds_ = 0;
    eng::Ref<eng::Slider> bar_;
};

}  // namespace platform
