// dynamic_cast<T*> of a component, answered from a small table per T keyed by the component's
// exact type. The runtime's cast walks the class's bases comparing type names as strings; with
// every lookup of a component by type (GetComponent, FindObjectsOfType, the physics' collider
// search) going through it, that walk was a fifth of a headless frame. The answer for one exact
// type never changes: whether it is a T, and how far the T part lies from the Component part
// (a component class derives from Component once, so that distance is fixed).
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Component.h"

namespace eng {

template <class T>
T* ComponentCast(Component* c) {
    static_assert(std::is_base_of_v<Component, T>, "ComponentCast looks up components");
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
        return c;
    } else {
        if (!c) return nullptr;
        // Direct-mapped: a type landing on a taken slot takes it over and is worked out again.
        // Like the rest of the world, used from the main thread only.
        struct Slot {
            const std::type_info* type = nullptr;
            std::ptrdiff_t offset = 0;
            bool is = false;
        };
        static Slot slots[64];
        const std::type_info* type = &typeid(*c);
        Slot& s = slots[(reinterpret_cast<uintptr_t>(type) >> 4) % std::size(slots)];
        if (s.type != type) {
            T* t = dynamic_cast<T*>(c);
            s.is = t != nullptr;
            s.offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : 0;
            s.type = type;
        }
        T* t = s.is ? reinterpret_cast<T*>(reinterpret_cast<char*>(c) + s.offset) : nullptr;
        assert(t == dynamic_cast<T*>(c));
        return t;
    }
}

}  // namespace eng
