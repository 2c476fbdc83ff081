/*
 * Runs callbacks after a delay in unscaled time. After stores each call with its frame and due
 * time, and Dispatch, hooked into the Input phase, takes out and runs those that are ready. A
 * world reset drops waiting calls without running them.
 */
#include "platform/ServiceQueue.h"

#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace platform {
namespace {
struct Pending {
    uint64_t id;
    uint64_t queuedFrame;
    double due;
    std::function<void()> fn;
};
struct State {
    std::vector<Pending> items;
    uint64_t nextId = 1;
    bool hooked = false;
};
State& S() {
    static State s;
    return s;
}

// Waits share the routines' tolerance, so delays on the fixed frame land on exact frames.
constexpr double kTolerance = 1e-7;

void Dispatch() {
    State& s = S();
    if (s.items.empty()) return;
    const double now = eng::Time::unscaledTimeAsDouble();
    const uint64_t frame = eng::Time::frameCount();
    // Ready calls leave the queue before any runs, because a callback may itself change items
    // through After or Cancel. They run in the order queued, not by due time, and Cancel no longer
    // finds them.
    std::vector<Pending> due;
    for (size_t i = 0; i < s.items.size();) {
        // A zero delay queued in frame 10 is due at once, yet the frame test holds it until frame
        // 11.
        if (s.items[i].queuedFrame < frame && s.items[i].due <= now + kTolerance) {
            due.push_back(std::move(s.items[i]));
            s.items.erase(s.items.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // Calls made by these run at a later frame at the earliest.
    for (auto& p : due) p.fn();
}

void Hook() {
    State& s = S();
    // A reset clears the items but not this flag, so the hook is added once.
    if (s.hooked) return;
    s.hooked = true;
    eng::World::Get().AddHook(eng::FramePhase::Input, &s, Dispatch);
    eng::World::Get().AddResetListener(&s, [] { S().items.clear(); });
}
}  // namespace

uint64_t ServiceQueue::After(double seconds, std::function<void()> fn) {
    Hook();
    State& s = S();
    // Ids start at 1, so 0 never names a queued call.
    uint64_t id = s.nextId++;
    s.items.push_back({id, eng::Time::frameCount(), eng::Time::unscaledTimeAsDouble() + (seconds > 0 ? seconds : 0), std::move(fn)});
    return id;
}

void ServiceQueue::Cancel(uint64_t id) {
    auto& items = S().items;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].id == id) {
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

void ServiceQueue::Clear() { S().items.clear(); }
size_t ServiceQueue::pending() { return S().items.size(); }

}  // namespace platform
