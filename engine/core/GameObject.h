// A scene object: name, tag, active flag, a transform and its components.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace eng {

class GameObject : public Object {
public:
    // Creates an empty object at the scene root (its transform is a plain Transform).
    static GameObject* Create(const std::string& name = "GameObject");
    // Creates an object whose transform is of type T (for example a UI rect transform).
    template <class T>
    static GameObject* CreateWith(const std::string& name);

    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() const { return transform_; }
    bool activeSelf() const { return activeSelf_; }
    // Active itself and every parent active (kept up to date as objects activate, deactivate
    // and move between parents, so reading it costs nothing).
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activates or deactivates; deactivation stops every routine of its components and children.
    void SetActive(bool on);
    bool CompareTag(const std::string& t) const { return tag == t; }

    // Adds a component; its Awake runs at once (or when a running build ends).
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        return out;
    }
    // Depth-first search of this object and its children (inactive ones only when asked).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* ch : transform_->children())
            if (auto* t = ch->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // This object, then its parents upwards.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->transform_->parent() ? g->transform_->parent()->gameObject() : nullptr)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Keeps this object (moved to the root) through scene loads.
    void DontDestroyOnLoad();
    bool survivesLoad() const { return survivesLoad_; }

private:
    friend class World;
    friend class Transform;
    GameObject() = default;
    void Attach(std::unique_ptr<Component> c);
    // Works out activeInHierarchy again from the parent and passes a change on to the children.
    void RefreshActiveInHierarchy();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (Transform* ch : transform_->children()) ch->gameObject()->CollectInChildren<T>(out, includeInactive);
    }

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool survivesLoad_ = false;
    uint64_t seq_ = 0;
};

template <class T>
GameObject* GameObject::CreateWith(const std::string& n) {
    GameObject* go = Create(n);
    // Swap the plain transform for the requested kind before anything can see it.
    auto t = std::make_unique<T>();
    t->gameObject_ = go;
    go->transform_ = t.get();
    go->components_[0]->MarkDestroyed();
    go->components_[0] = std::move(t);
    return go;
}

// Destroys an object with its children, or a single component (see World::Destroy).
void Destroy(GameObject* go);
void Destroy(Component* c);

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inc) const { return gameObject_->GetComponentInChildren<T>(inc); }
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }

}  // namespace eng
