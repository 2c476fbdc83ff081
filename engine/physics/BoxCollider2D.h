// A rectangular trigger: `size` around the offset point, turned and scaled with the object.
#pragma once

#include "engine/physics/Collider2D.h"

namespace eng {

class BoxCollider2D final : public Collider2D {
public:
    // Width and height in the object's local units; a change takes effect at the next step.
    Vec2 size{1, 1};

    // The box in world units: half the size times |lossy scale|, turned with the object.
    WorldShape2D WorldShape() const override;
};

}  // namespace eng
