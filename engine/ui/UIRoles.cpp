/*
 * Tells which UI kinds a component is, through one cast per kind. Of combines the outcomes into a
 * byte of flags, while the As functions give the typed pointer, or null when the component is of
 * another kind.
 */
#include "engine/ui/UIRoles.h"

#include "engine/core/ComponentCast.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace eng {

uint8_t UIRoles::Of(const Component* c) {
    if (!c) return 0;
    // The casts take a non-const pointer; their results serve here only as yes or no, so the
    // component is not modified.
    auto* m = const_cast<Component*>(c);
    return static_cast<uint8_t>((AsCanvas(m) ? kCanvas : 0) | (AsCanvasGroup(m) ? kCanvasGroup : 0) |
                                (AsGraphic(m) ? kGraphic : 0) | (AsSelectable(m) ? kSelectable : 0) |
                                (AsRectTransform(m) ? kRectTransform : 0));
}

Canvas* UIRoles::AsCanvas(Component* c) { return ComponentCast<Canvas>(c); }
CanvasGroup* UIRoles::AsCanvasGroup(Component* c) { return ComponentCast<CanvasGroup>(c); }
Graphic* UIRoles::AsGraphic(Component* c) { return ComponentCast<Graphic>(c); }
Selectable* UIRoles::AsSelectable(Component* c) { return ComponentCast<Selectable>(c); }
RectTransform* UIRoles::AsRectTransform(Component* c) { return ComponentCast<RectTransform>(c); }

}  // namespace eng
