#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace eng {

GameObject* GameObject::Create(const std::string& name) { return World::Get().NewObject(name); }

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent_)
        if (!t->gameObject()->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on || IsDestroyed()) return;
    bool was = activeInHierarchy();
    activeSelf_ = on;
    bool now = activeInHierarchy();
    if (was != now) World::Get().OnHierarchyActiveChanged(this, now);
}

void GameObject::Attach(std::unique_ptr<Component> c) { World::Get().Attach(this, std::move(c)); }

void GameObject::DontDestroyOnLoad() {
    transform_->SetParent(nullptr, true);
    survivesLoad_ = true;
}

}  // namespace eng
