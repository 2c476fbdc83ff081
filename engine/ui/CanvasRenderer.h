// Marks an object as drawn by its canvas (components that lay out canvas rectangles require it).
// Drawing itself goes through the graphics on the object; this holds no state of its own.
#pragma once

#include "engine/core/Component.h"

namespace eng {

class CanvasRenderer : public Component {};

}  // namespace eng
