// The state a stand-in service keeps for the whole run, returned to its defaults whenever the
// world is cleared (tests, a fresh start), as a fresh process would have it.
#pragma once

#include "engine/core/World.h"

namespace platform {

// The one `State` of a service; `State` must be default-constructible and move-assignable.
template <class State>
State& ServiceState() {
    static State state;
    static const bool hooked = [] {
        eng::World::Get().AddResetListener(&state, [] { state = State{}; });
        return true;
    }();
    (void)hooked;
    return state;
}

}  // namespace platform
