// What the frame loop needs from a platform: events in, a frame out, a clock.
#pragma once

#include <string>

namespace eng {

class Backend {
public:
    virtual ~Backend() = default;
    // Feeds this frame's events into Input; false once the user asked to quit.
    virtual bool PumpEvents() = 0;
    // Seconds the next frame covers (fixed when headless, measured and paced in a window).
    virtual double NextFrameDelta() = 0;
    // Shows the frame just rendered.
    virtual void Present() {}
    // Whether frames are drawn (false: no renderer at all).
    virtual bool rendering() const { return false; }
    // Whether anything reads the frame's draw list: the window presents it, and headless tests
    // and tools may inspect it. When false the render step builds no draw list at all.
    virtual bool needsDrawList() const { return true; }
    // Writes the last presented frame as a PNG; false when there is nothing to capture.
    virtual bool SaveScreenshot(const std::string& /*path*/) { return false; }
    // Whether the application is in the background (its window lost focus or is minimised).
    virtual bool suspended() const { return false; }
    // While suspended: waits a little for events (focus, quit) without running a frame; false
    // once the user asked to quit.
    virtual bool WaitWhileSuspended() { return true; }
};

}  // namespace eng
