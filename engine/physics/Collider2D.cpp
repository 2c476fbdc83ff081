#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"

namespace eng {

void Collider2D::OnEnable() { Physics2D::Get().Register(this); }

void Collider2D::OnDisable() { Physics2D::Get().Unregister(this); }

Collider2D::Pose Collider2D::WorldPose() const {
    const Transform* t = transform();
    Vec3 c = t->localToWorldMatrix().MultiplyPoint({offset.x, offset.y, 0});
    // The turn of the object's x axis in the screen plane; a full 3D turn reduces to it.
    Vec3 right = t->rotation().Rotate({1, 0, 0});
    float angle = (right.x == 0 && right.y == 0) ? 0.0f : std::atan2(right.y, right.x);
    Vec3 s = t->lossyScale();
    return {{c.x, c.y}, angle, {s.x, s.y}};
}

}  // namespace eng
