/*
 * Places objects in a tree and works out their world pose on demand. Setters change local values
 * and call Moved, which marks the cached matrices of the subtree out of date and tells the
 * watchers; the next read of localToWorldMatrix rebuilds them from the parent down. World-space
 * setters convert into the parent's space first. SetParent relinks the tree, restores the world
 * pose if asked, and then reports a change of active state to the World.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {

// Reading brings the parents up to date first, so an up-to-date transform has no outdated parent;
// Moved depends on this when it stops at a transform already marked.
const Mat4& Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        world_ = Mat4::TRS(localPosition_, localRotation_, localScale_);
        if (parent_) world_ = parent_->localToWorldMatrix() * world_;
        worldDirty_ = false;
    }
    return world_;
}

void Transform::MarkWorldDirty() {
    worldDirty_ = true;
    // OnTransformChanged must leave this list as it is: the link is read after the call, and
    // RemoveWatcher nulls it.
    for (TransformWatcher* w = watchers_; w; w = w->nextWatcher_) w->OnTransformChanged();
    for (Transform* c : children_) c->Moved();
}

// Walks the whole subtree each time, since a count, unlike the dirty flag, must not miss a second
// change.
void Transform::CountHierarchyChange() {
    ++hierarchyChanges_;
    for (Transform* c : children_) c->CountHierarchyChange();
}

Transform::~Transform() {
    // Watchers may outlive the transform by a moment (an object's components go after it).
    while (TransformWatcher* w = watchers_) {
        watchers_ = w->nextWatcher_;
        w->watched_ = nullptr;
        w->nextWatcher_ = nullptr;
    }
}

void Transform::AddWatcher(TransformWatcher* w) {
    if (w->watched_ == this) return;
    if (w->watched_) w->watched_->RemoveWatcher(w);
    w->watched_ = this;
    // A watcher added while the matrix is out of date hears nothing until someone has read the
    // matrix and it changes again.
    w->nextWatcher_ = watchers_;
    watchers_ = w;
}

void Transform::RemoveWatcher(TransformWatcher* w) {
    if (w->watched_ != this) return;
    // Walking the links rather than the nodes lets the head be unlinked like an entry in the
    // middle.
    for (TransformWatcher** at = &watchers_; *at; at = &(*at)->nextWatcher_)
        if (*at == w) {
            *at = w->nextWatcher_;
            break;
        }
    w->watched_ = nullptr;
    w->nextWatcher_ = nullptr;
}

TransformWatcher::~TransformWatcher() {
    if (watched_) watched_->RemoveWatcher(this);
}

Vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    return parent_->localToWorldMatrix().MultiplyPoint(localPosition_);
}

void Transform::SetPosition(Vec3 p) {
    // Under an unrotated, unscaled parent at (10,0,0), the world point (12,0,0) becomes local
    // (2,0,0).
    localPosition_ = parent_ ? parent_->localToWorldMatrix().InverseAffine().MultiplyPoint(p) : p;
    Moved();
}

Quat Transform::rotation() const {
    Quat q = localRotation_;
    for (const Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
    return q;
}

void Transform::SetRotation(Quat q) {
    localRotation_ = parent_ ? (parent_->rotation().Inverse() * q).Normalized() : q.Normalized();
    Moved();
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) s = Vec3::Scale(s, p->localScale_);
    return s;
}

void Transform::LookAt(Vec3 target, Vec3 worldUp) { SetRotation(Quat::LookRotation(target - position(), worldUp)); }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a loop
    GameObject* go = gameObject();
    bool wasActive = go->activeInHierarchy();
    // The world pose has to be read before the links change, while the old parent chain still
    // defines it.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    CountHierarchyChange();
    Moved();
    go->RefreshActiveInHierarchy();
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
        // A world scale of 2 under a parent scale of 4 gives local 0.5; under a parent scale of 0
        // the 2 is kept, avoiding a division by zero.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
        Moved();
    }
    bool nowActive = go->activeInHierarchy();
    // Comes last, so the component callbacks it triggers see the final parent and pose.
    if (wasActive != nowActive) World::Get().OnHierarchyActiveChanged(go, nowActive);
}

Transform* Transform::Find(const std::string& path) const {
    auto slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject()->IsDestroyed() || c->gameObject()->name != head) continue;
        if (slash == std::string::npos) return c;
        // Siblings may share a name: for "Arm/Hand", an "Arm" without a "Hand" is passed over and
        // the next "Arm" is tried.
        if (Transform* t = c->Find(path.substr(slash + 1))) return t;
    }
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// A transform counts as a child of itself, and a null argument gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetAsLastSibling() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_->children_.push_back(this);
}

void Transform::SetAsFirstSibling() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_->children_.insert(parent_->children_.begin(), this);
}

}  // namespace eng
