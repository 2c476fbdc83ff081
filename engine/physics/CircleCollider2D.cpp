/*
 * Measures the circle in world units for the physics step.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace eng {

WorldShape2D CircleCollider2D::WorldShape() const {
    Pose p = WorldPose(false);
    WorldShape2D s;
    s.kind = WorldShape2D::Kind::Circle;
    s.center = p.center;
    // Radius 0.5 at scale (2, -3) gives 1.5, so it stays round.
    s.radius = std::fabs(radius) * std::max(std::fabs(p.scale.x), std::fabs(p.scale.y));
    return s;
}

}  // namespace eng
