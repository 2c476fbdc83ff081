// One entry of the debug console's options tab: what it is called, where it is listed, and how the
// console reads, writes or presses it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>

namespace platform {

// A value as the console shows and edits it.
using DebugValue = std::variant<bool, int32_t, float, std::string>;

enum class DebugOptionKind {
    Bool,    // a switch
    Int,     // a whole number
    Float,   // a number with a fraction
    Text,    // a text (always read-only)
    Action,  // a button
};

struct DebugOption {
    std::string category;     // the group it is listed under
    std::string member;       // the member's own name (shown when there is no display name)
    std::string displayName;  // shown in place of the member name when not empty
    int sortOrder = 0;        // order within the category, lower first
    DebugOptionKind kind = DebugOptionKind::Bool;
    bool hasRange = false;    // numbers only: the console keeps written values within [min, max]
    double min = 0, max = 0;
    std::function<DebugValue()> get;             // null for actions
    std::function<void(const DebugValue&)> set;  // null for read-only values and actions
    std::function<void()> press;                 // actions only

    // The label the panel shows.
    const std::string& Label() const { return displayName.empty() ? member : displayName; }
    // Whether the console can write it (a getter and a setter, not an action).
    bool Editable() const { return kind != DebugOptionKind::Action && get && set; }
};

}  // namespace platform
