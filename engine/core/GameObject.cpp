/*
 * Keeps each object's cached activeInHierarchy in step with its own flag and its parent's, and
 * hands creation, attaching and activation changes to World.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace eng {

GameObject* GameObject::Create(const std::string& name) { return World::Get().NewObject(name); }

GameObject::~GameObject() = default;

void GameObject::RefreshActiveInHierarchy() {
    const Transform* p = transform_->parent_;
    bool now = activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
    // Children depend on this object only through this result, so when it is unchanged the subtree
    // needs no visit.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    for (Transform* ch : transform_->children_) ch->gameObject()->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on || IsDestroyed()) return;
    // Under an inactive parent only activeSelf_ changes, and World is not told.
    bool was = activeInHierarchy_;
    activeSelf_ = on;
    RefreshActiveInHierarchy();
    // The whole subtree reads its new state before the first OnEnable or OnDisable runs.
    if (was != activeInHierarchy_) World::Get().OnHierarchyActiveChanged(this, activeInHierarchy_);
}

void GameObject::Attach(std::unique_ptr<Component> c) { World::Get().Attach(this, std::move(c)); }

void GameObject::DontDestroyOnLoad() {
    transform_->SetParent(nullptr, true);
    survivesLoad_ = true;
}

}  // namespace eng
