#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"

namespace eng {

void Collider2D::OnEnable() { Physics2D::Get().Register(this); }

void Collider2D::OnDisable() { Physics2D::Get().Unregister(this); }

namespace {

// The turn of an object's x axis in the screen plane; a full 3D turn reduces to it.
float ScreenAngle(Vec3 right) { return (right.x == 0 && right.y == 0) ? 0.0f : std::atan2(right.y, right.x); }

}  // namespace

Collider2D::Pose Collider2D::WorldPose(bool withAngle) const {
    if (!poseTransform_) poseTransform_ = transform();
    const Transform* t = poseTransform_;
    if (!t->parent()) {
        // Most colliders sit on root objects: their matrix is one TRS, so use its two columns
        // directly instead of composing matrices.
        Vec3 p = t->localPosition();
        Quat q = t->localRotation();
        Vec3 s = t->localScale();
        Vec3 right{1 - 2 * (q.y * q.y + q.z * q.z), 2 * (q.x * q.y + q.w * q.z), 0};
        Vec2 center{p.x, p.y};
        if (offset.x != 0 || offset.y != 0) {
            Vec2 up{2 * (q.x * q.y - q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z)};
            center.x += right.x * s.x * offset.x + up.x * s.y * offset.y;
            center.y += right.y * s.x * offset.x + up.y * s.y * offset.y;
        }
        return {center, withAngle ? ScreenAngle(right) : 0.0f, {s.x, s.y}};
    }
    Vec3 c = t->localToWorldMatrix().MultiplyPoint({offset.x, offset.y, 0});
    float angle = withAngle ? ScreenAngle(t->rotation().Rotate({1, 0, 0})) : 0.0f;
    Vec3 s = t->lossyScale();
    return {{c.x, c.y}, angle, {s.x, s.y}};
}

}  // namespace eng
