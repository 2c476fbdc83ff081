/*
 * Measures the box in world units for the physics step.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace eng {

WorldShape2D BoxCollider2D::WorldShape() const {
    Pose p = WorldPose(true);
    WorldShape2D s;
    s.kind = WorldShape2D::Kind::Box;
    s.center = p.center;
    // A mirrored scale still gives positive extents: size 2 at scale -3 gives 3.
    s.halfSize = {std::fabs(size.x * p.scale.x) * 0.5f, std::fabs(size.y * p.scale.y) * 0.5f};
    s.angle = p.angle;
    return s;
}

}  // namespace eng
