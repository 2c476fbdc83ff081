// A circular trigger: a radius around the offset point, grown by the larger of the x/y scales.
#pragma once

#include "engine/physics/Collider2D.h"

namespace eng {

class CircleCollider2D final : public Collider2D {
public:
    // Radius in the object's local units; a change takes effect at the next physics step.
    float radius = 0.5f;

    // The circle in world units: radius times the larger of |scale.x| and |scale.y|.
    WorldShape2D WorldShape() const override;
};

}  // namespace eng
