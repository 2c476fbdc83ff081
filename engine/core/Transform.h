// Position, rotation and scale of a scene object, and its place in the hierarchy.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Transform;

// Something that keeps state worked out from a transform's world placement until that changes
// (a renderer's place in the culling grid). It is told when the placement may have changed (the
// transform or a parent moved or was re-parented), once between two reads of the world matrix:
// whoever is told reads the matrix again, and so asks to hear of the next change.
class TransformWatcher {
public:
    virtual void OnTransformChanged() = 0;
    // The transform watched (null once it is gone).
    Transform* watchedTransform() const { return watched_; }

protected:
    TransformWatcher() = default;
    ~TransformWatcher();
    TransformWatcher(const TransformWatcher&) = delete;
    TransformWatcher& operator=(const TransformWatcher&) = delete;

private:
    friend class Transform;
    Transform* watched_ = nullptr;
    TransformWatcher* nextWatcher_ = nullptr;
};

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        Moved();
    }
    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q) {
        localRotation_ = q.Normalized();
        Moved();
    }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        Moved();
    }
    // Local Euler angles in degrees, each read back in [0, 360).
    Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 e) {
        localRotation_ = Quat::Euler(e.x, e.y, e.z);
        Moved();
    }

    // World position of the object's origin.
    Vec3 position() const;
    void SetPosition(Vec3 p);
    Quat rotation() const;
    void SetRotation(Quat q);
    // World Euler angles in degrees, each in [0, 360).
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e.x, e.y, e.z)); }
    // Approximate world scale (product of the chain's scales).
    Vec3 lossyScale() const;

    // Local-to-world matrix composed up the parent chain; cached, and worked out again only
    // after this transform or one of its parents moved or was re-parented.
    const Mat4& localToWorldMatrix() const;
    Vec3 TransformPoint(Vec3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vec3 InverseTransformPoint(Vec3 p) const { return localToWorldMatrix().InverseAffine().MultiplyPoint(p); }
    Vec3 TransformDirection(Vec3 d) const { return rotation().Rotate(d); }
    Vec3 up() const { return rotation().Rotate({0, 1, 0}); }
    Vec3 right() const { return rotation().Rotate({1, 0, 0}); }
    Vec3 forward() const { return rotation().Rotate({0, 0, 1}); }

    // Moves by a world-space offset.
    void Translate(Vec3 d) { SetPosition(position() + d); }
    // Rotates by Euler degrees in local space.
    void Rotate(Vec3 euler) { SetLocalRotation(localRotation_ * Quat::Euler(euler.x, euler.y, euler.z)); }
    // Turns the forward axis towards a world point.
    void LookAt(Vec3 target, Vec3 worldUp = Vec3::Up());

    Transform* parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
    const std::vector<Transform*>& children() const { return children_; }
    // Direct child by object name, or a slash-separated path; null when absent.
    Transform* Find(const std::string& path) const;
    Transform* root();
    bool IsChildOf(const Transform* other) const;
    int GetSiblingIndex() const;
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // Counts re-parentings of this transform and of its parents: equal counts mean the chain of
    // parents is the one seen before.
    uint32_t hierarchyChanges() const { return hierarchyChanges_; }
    // Starts or stops telling `w` of changes of this transform's world placement (a watcher
    // watches one transform at a time).
    void AddWatcher(TransformWatcher* w);
    void RemoveWatcher(TransformWatcher* w);

private:
    friend class GameObject;
    friend class World;
    // Marks this transform's world matrix, and those of its children, out of date. A transform
    // that is already out of date has children that are too, so the walk stops there.
    void Moved() {
        if (!worldDirty_) MarkWorldDirty();
    }
    void MarkWorldDirty();
    void CountHierarchyChange();

    mutable Mat4 world_;
    mutable bool worldDirty_ = true;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;          // hierarchy links stay inside the engine
    std::vector<Transform*> children_;
    TransformWatcher* watchers_ = nullptr;
    uint32_t hierarchyChanges_ = 0;
};

}  // namespace eng
