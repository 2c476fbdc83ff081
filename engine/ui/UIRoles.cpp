#include "engine/ui/UIRoles.h"

#include <typeinfo>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace eng {
namespace {
// The roles hang only on the exact type, so each type is worked out once. A direct-mapped table
// keeps the lookup to a few instructions; a type landing on a taken slot simply takes it over.
struct Slot {
    const std::type_info* type = nullptr;
    uint8_t roles = 0;
};
constexpr size_t kSlots = 256;
Slot g_slots[kSlots];

uint8_t Work(Component* c) {
    uint8_t r = 0;
    if (dynamic_cast<Canvas*>(c)) r |= UIRoles::kCanvas;
    if (dynamic_cast<CanvasGroup*>(c)) r |= UIRoles::kCanvasGroup;
    if (dynamic_cast<Graphic*>(c)) r |= UIRoles::kGraphic;
    if (dynamic_cast<Selectable*>(c)) r |= UIRoles::kSelectable;
    if (dynamic_cast<RectTransform*>(c)) r |= UIRoles::kRectTransform;
    return r;
}
}  // namespace

uint8_t UIRoles::Of(const Component* c) {
    if (!c) return 0;
    const std::type_info* t = &typeid(*c);
    Slot& s = g_slots[(reinterpret_cast<uintptr_t>(t) >> 4) % kSlots];
    if (s.type != t) {
        s.roles = Work(const_cast<Component*>(c));
        s.type = t;
    }
    return s.roles;
}

// Every role is a single, non-virtual base of the component, so the cast is a plain one.
Canvas* UIRoles::AsCanvas(Component* c) { return (Of(c) & kCanvas) ? static_cast<Canvas*>(c) : nullptr; }
CanvasGroup* UIRoles::AsCanvasGroup(Component* c) {
    return (Of(c) & kCanvasGroup) ? static_cast<CanvasGroup*>(c) : nullptr;
}
Graphic* UIRoles::AsGraphic(Component* c) { return (Of(c) & kGraphic) ? static_cast<Graphic*>(c) : nullptr; }
Selectable* UIRoles::AsSelectable(Component* c) {
    return (Of(c) & kSelectable) ? static_cast<Selectable*>(c) : nullptr;
}
RectTransform* UIRoles::AsRectTransform(Component* c) {
    return (Of(c) & kRectTransform) ? static_cast<RectTransform*>(c) : nullptr;
}

}  // namespace eng
