// An object whose members the debug console lists as options.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "platform/DebugOption.h"

namespace platform {

class DebugOptionContainer {
public:
    virtual ~DebugOptionContainer() = default;
    // The options, in declaration order.
    virtual std::vector<DebugOption> Options() = 0;

    // Raised with a member's name when its value changed behind the console's back; the console
    // then shows that option's current value again.
    eng::Action<const std::string&> PropertyChanged;
};

}  // namespace platform
