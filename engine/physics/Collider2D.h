// Base of the 2D trigger shapes: an offset from the object's origin, placed by the object's
// world transform; contacts report to the components of the collider's own object.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Transform;

// A collider's shape in world units, as one physics step sees it.
struct WorldShape2D {
    enum class Kind { Circle, Box };
    Kind kind = Kind::Circle;
    Vec2 center{};
    float radius = 0;   // circles
    Vec2 halfSize{};    // boxes
    float angle = 0;    // boxes: radians, counter-clockwise
    bool operator==(const WorldShape2D&) const = default;
};

class Collider2D : public Component {
public:
    static constexpr uint32_t kDefaultCategory = 1;
    static constexpr uint32_t kAllCategories = 0xFFFFFFFFu;

    // Centre of the shape relative to the object's origin, in the object's local space.
    Vec2 offset{};
    // Kept for the templates' data; every contact in this game is a trigger contact.
    bool isTrigger = true;
    // Collision filter: what kind of collider this is (one bit per kind, as the game assigns
    // them) and which kinds it meets. Two colliders touch only when each one's mask holds a bit
    // of the other's category; by default everything meets everything. A change takes effect
    // at the next step (a touch the new filter forbids then exits).
    uint32_t categoryBits = kDefaultCategory;
    uint32_t maskBits = kAllCategories;

    // Sets the category bits and the mask in one go (see categoryBits and maskBits).
    void SetCollisionFilter(uint32_t category, uint32_t mask) {
        categoryBits = category;
        maskBits = mask;
    }
    // True when this collider's filter and the other's let the two touch.
    bool CanMeet(const Collider2D& other) const {
        return (categoryBits & other.maskBits) != 0 && (other.categoryBits & maskBits) != 0;
    }

    // The shape the next physics step will use, from the current world transform.
    virtual WorldShape2D WorldShape() const = 0;

    // Joins the contacts; overlaps that exist now are entered at the next step.
    void OnEnable() override;
    // Leaves the contacts, reporting exits to both sides at once.
    void OnDisable() override;

protected:
    // World centre, rotation about the screen normal (radians) and lossy scale of the shape.
    struct Pose {
        Vec2 center;
        float angle;
        Vec2 scale;
    };
    // The pose of the shape; the turn is worked out only when asked for (circles need none).
    Pose WorldPose(bool withAngle) const;

private:
    friend class Physics2D;
    // Asks the memory system for the transform this collider's next WorldShape reads.
    void PrefetchPose() const {
        if (poseTransform_) __builtin_prefetch(poseTransform_);
    }

    int32_t slot_ = -1;  // the physics system's record of this collider; -1 while out
    // The object's transform, looked up once: an object keeps its transform for life.
    mutable const Transform* poseTransform_ = nullptr;
};

}  // namespace eng
