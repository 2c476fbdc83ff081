#include "engine/physics/TriggerBounds.h"

#include <cmath>

namespace eng {
namespace {

// The box MoveProxy makes from these bounds and this move, grown by `margin` on every side.
b2AABB Stretched(b2AABB box, b2Vec2 move, float margin) {
    b2Vec2 d = TriggerBounds::kLookAheadSteps * move;
    box.lowerBound -= b2Vec2(margin, margin);
    box.upperBound += b2Vec2(margin, margin);
    (d.x < 0 ? box.lowerBound.x : box.upperBound.x) += d.x;
    (d.y < 0 ? box.lowerBound.y : box.upperBound.y) += d.y;
    return box;
}

}  // namespace

b2Vec2 TriggerBounds::PredictedMove(b2Vec2 move) {
    // 50 units a second at the fixed step; stretching a box along a longer jump would make a box
    // across the field that pairs with everything on the way.
    constexpr float kMaxStepMove = 1.0f;
    return move.LengthSquared() > kMaxStepMove * kMaxStepMove ? b2Vec2(0, 0) : move;
}

bool TriggerBounds::StillFits(const b2AABB& fat, const b2AABB& bounds, b2Vec2 move) {
    if (!fat.Contains(bounds)) return false;
    // The slack covers the whole look-ahead, so a steady mover keeps its box until it runs out of
    // the front of it; a shape that stopped or slowed down gets a smaller box. It is never less
    // than MoveProxy's own (four margins), so this test failing means MoveProxy re-inserts.
    float slack = 4 * b2_aabbExtension + kLookAheadSteps * move.Length();
    return Stretched(bounds, move, b2_aabbExtension + slack).Contains(fat);
}

bool TriggerBounds::IsLarge(const b2AABB& bounds, bool wasLarge) {
    // Perimeters; an enemy or an effect is 1 to 5, a kill zone 80.
    constexpr float kLarge = 12.0f, kSmall = 8.0f;
    float perimeter = bounds.GetPerimeter();
    return wasLarge ? perimeter > kSmall : perimeter > kLarge;
}

b2AABB TriggerBounds::TurningBounds(b2Vec2 center, b2Vec2 halfSize) {
    float r = halfSize.Length() + b2_polygonRadius;
    b2AABB box;
    box.lowerBound = center - b2Vec2(r, r);
    box.upperBound = center + b2Vec2(r, r);
    return box;
}

double TriggerBounds::Travel(const WorldShape2D& from, const WorldShape2D& to) {
    double d = (to.center - from.center).Length() + std::fabs(to.radius - from.radius);
    if (to.kind == WorldShape2D::Kind::Box) {
        d += std::fabs(to.halfSize.x - from.halfSize.x) + std::fabs(to.halfSize.y - from.halfSize.y);
        // The corner farthest out, with the polygon's skin and the speck a flat box is kept at.
        d += std::fabs(to.angle - from.angle) * (to.halfSize.Length() + b2_linearSlop + b2_polygonRadius);
    }
    return d;
}

}  // namespace eng
