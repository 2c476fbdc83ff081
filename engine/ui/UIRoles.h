// Which UI roles a component plays (canvas, canvas group, graphic, control, rect transform),
// each answered by ComponentCast (a table keyed by the exact type, not a dynamic_cast chain):
// the UI walks every object of every canvas several times a frame.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace eng {

class Canvas;
class CanvasGroup;
class Graphic;
class RectTransform;
class Selectable;

class UIRoles {
public:
    enum : uint8_t {
        kCanvas = 1 << 0,
        kCanvasGroup = 1 << 1,
        kGraphic = 1 << 2,
        kSelectable = 1 << 3,
        kRectTransform = 1 << 4,
    };
    // The roles of a component (0 for null).
    static uint8_t Of(const Component* c);

    // The component as that role, or null (the same answers as dynamic_cast).
    static Canvas* AsCanvas(Component* c);
    static CanvasGroup* AsCanvasGroup(Component* c);
    static Graphic* AsGraphic(Component* c);
    static Selectable* AsSelectable(Component* c);
    static RectTransform* AsRectTransform(Component* c);
};

}  // namespace eng
