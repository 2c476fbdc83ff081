/*
 * Runs coroutines on behalf of components. StartRoutine takes the frame out of a Routine, ties it
 * to its owner and runs it to its first wait, where ArmWait writes the kind, deadline and frame
 * number into the shared RoutineState. ResumeRoutines reads that state during each frame and
 * passes ready routines to ResumeOne. A routine stopped while suspended loses its frame in
 * StopRoutine; one stopped from inside its own resume loses it in ResumeOne.
 */
#include "engine/core/Routine.h"

#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace eng {

namespace detail {
void ArmWait(RoutineState& s, WaitKind kind, double seconds, std::function<bool()> until) {
    s.wait = kind;
    // A wait of 0 seconds has a deadline that is already reached, so this number is what holds the
    // routine back until a later frame.
    s.issuedFrame = Time::frameCount();
    s.until = std::move(until);
    if (kind == WaitKind::Scaled) s.deadline = Time::timeAsDouble() + seconds;
    if (kind == WaitKind::Realtime) s.deadline = Time::unscaledTimeAsDouble() + seconds;
}
}  // namespace detail

RoutineHandle World::StartRoutine(Component* owner, Routine r) {
    auto h = r.Release();
    if (!h) return {};
    // The promise dies with the frame, so this shared copy keeps the state alive for the returned
    // handle after h.destroy().
    auto state = h.promise().state;
    state->handle = h;
    state->owner = owner;
    if (!owner || owner->IsDestroyed() || !owner->gameObject()->activeInHierarchy()) {
        LogWarning("Routine not started: {} is inactive or destroyed",
                   owner && owner->gameObject() ? owner->gameObject()->name : std::string("<none>"));
        state->running = false;
        h.destroy();
        state->handle = nullptr;
        return RoutineHandle(state);
    }
    state->ownerToken = owner->Token();
    routines_.push_back(state);
    // Each component keeps its own list so stopping an object's routines never scans them all.
    auto& own = owner->routines_;
    if (own.size() >= 8) std::erase_if(own, [](const std::shared_ptr<RoutineState>& r) { return !r->running; });
    own.push_back(state);
    ResumeOne(state);
    return RoutineHandle(state);
}

void World::ResumeOne(const std::shared_ptr<RoutineState>& s) {
    s->resuming = true;
    s->wait = WaitKind::None;
    s->handle.resume();
    s->resuming = false;
    if (s->error) {
        ReportException(s->ownerToken.expired() ? nullptr : s->owner, "routine", s->error);
        s->error = nullptr;
        s->running = false;
    }
    // Tested only once control is back here: a coroutine may be destroyed only while suspended, so
    // a stop from inside the routine takes effect at this point.
    if (s->handle.done() || s->stopRequested || !s->running) {
        s->running = false;
        s->handle.destroy();
        s->handle = nullptr;
    }
}

void World::StopRoutine(RoutineHandle& h) {
    auto& s = h.State();
    if (!s || !s->running) return;
    s->running = false;
    if (s->resuming) {
        s->stopRequested = true;  // the frame goes once it next suspends
        return;
    }
    if (s->handle) {
        s->handle.destroy();
        s->handle = nullptr;
    }
}

void World::StopRoutinesOf(const Component* owner) {
    if (!owner) return;
    // Moved out first, so a routine started while frames are torn down joins the component's
    // emptied list and leaves the vector of this loop alone.
    auto own = std::move(const_cast<Component*>(owner)->routines_);
    for (auto& s : own) {
        if (!s->running) continue;
        RoutineHandle h(s);
        StopRoutine(h);
    }
}

void World::StopRoutinesOfObject(const GameObject* go) {
    for (auto& c : go->components()) StopRoutinesOf(c.get());
}

void World::ResumeRoutines() {
    const uint64_t frame = Time::frameCount();
    const double now = Time::timeAsDouble();
    const double realNow = Time::unscaledTimeAsDouble();
    constexpr double kEps = 1e-7;
    // Routines started during the loop land past n and wait for the next call; the shared pointer
    // copied below stays valid when the vector grows.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        auto s = routines_[i];
        if (!s->running || !s->handle) continue;
        if (s->ownerToken.expired() || !s->ownerToken.lock()->target) {
            RoutineHandle h(s);
            StopRoutine(h);
            continue;
        }
        if (frame <= s->issuedFrame) continue;
        bool ready = false;
        switch (s->wait) {
            case WaitKind::None:
            case WaitKind::Frame: ready = true; break;
            // The tolerance absorbs rounding: ten frames of 0.1 s add up to 0.9999999999999999,
            // which still ends a 1 s wait begun at 0.
            case WaitKind::Scaled: ready = std::isfinite(s->deadline) && now + kEps >= s->deadline; break;
            case WaitKind::Realtime: ready = std::isfinite(s->deadline) && realNow + kEps >= s->deadline; break;
            case WaitKind::Until:
                try {
                    ready = s->until && s->until();
                } catch (...) {
                    ReportException(s->owner, "routine condition", std::current_exception());
                    RoutineHandle h(s);
                    StopRoutine(h);
                    continue;
                }
                break;
        }
        if (ready) ResumeOne(s);
    }
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return !s->running; });
}

}  // namespace eng
