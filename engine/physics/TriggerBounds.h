// The bounds arithmetic of the trigger broadphase: how far a fat box reaches and when it must be
// renewed, how far a shape can have gone between two steps, and which gap two bounds leave.
#pragma once

#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>

#include <algorithm>

#include "engine/physics/Collider2D.h"

namespace eng {

class TriggerBounds {
public:
    // How many steps of its last move a fat box reaches ahead. Box2D's own 4, with its rule that
    // a box is renewed after 0.4 units of travel whatever the speed, re-inserts a bullet every
    // second or third step; each re-insert costs a tree update and a query, far more than the
    // extra candidate pairs a longer box brings (most of them are skipped on their gap).
    static constexpr float kLookAheadSteps = 8.0f;

    // The move to stretch a fat box along: a jump farther than anything flies in one step is a
    // placement (an effect fired again from the player, an enemy spawned), not a heading.
    static b2Vec2 PredictedMove(b2Vec2 move);
    // The displacement to hand MoveProxy so that its fat box reaches kLookAheadSteps moves ahead.
    static b2Vec2 Stretch(b2Vec2 move) { return (kLookAheadSteps / b2_aabbMultiplier) * move; }
    // True while the fat box still serves the shape's bounds: they are inside it and it is not
    // much larger than the box they would get now. Whenever this is false, MoveProxy's own test
    // fails too and re-inserts.
    static bool StillFits(const b2AABB& fat, const b2AABB& bounds, b2Vec2 move);
    // True for bounds large enough for the tree of large areas (kill zones, strips along the
    // field); between the two sizes a collider keeps its tree, so a turning bar does not flip.
    static bool IsLarge(const b2AABB& bounds, bool wasLarge);
    // Bounds of a turning box that do not change as it turns: the circle around it.
    static b2AABB TurningBounds(b2Vec2 center, b2Vec2 halfSize);
    // How far any point of a shape can have gone from one placement to the next: the centre's
    // move, the turn swept at the far corner and the growth, added up.
    static double Travel(const WorldShape2D& from, const WorldShape2D& to);
    // A lower bound of the distance between two shapes inside these bounds (0 when they overlap).
    static float Gap(const b2AABB& a, const b2AABB& b) {
        float gx = std::max(a.lowerBound.x - b.upperBound.x, b.lowerBound.x - a.upperBound.x);
        float gy = std::max(a.lowerBound.y - b.upperBound.y, b.lowerBound.y - a.upperBound.y);
        return std::max(0.0f, std::max(gx, gy));
    }
};

}  // namespace eng
