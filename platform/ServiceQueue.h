// Hands the stand-in services' notices to the main thread, now or after a delay.
//
// Every notice of the advertising, bidding, update and configuration stand-ins goes through here,
// so game code only ever sees them on the main thread, at the start of a frame (after input,
// before the components' steps). Delays count real frame time, which headless is the fixed
// 1/60 s frame, so "after 2 s" there is exactly 120 frames later; time scale 0 does not stop them.
// Clearing the world (tests, a fresh start) drops everything pending.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

class ServiceQueue {
public:
    // Runs `fn` on the main thread `seconds` of real frame time from now, never in the current
    // frame (0 or less: at the next frame). Returns an id for Cancel.
    static uint64_t After(double seconds, std::function<void()> fn);
    // Drops a pending call; unknown or finished ids are ignored.
    static void Cancel(uint64_t id);
    // Drops every pending call.
    static void Clear();
    // Calls still waiting.
    static size_t pending();
};

}  // namespace platform
