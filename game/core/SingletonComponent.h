// Register-only singleton base of the start-up, advertising and analytics managers: the scene
// places the manager, the first one registers itself, a later duplicate removes its own object.
// It never creates a manager and has no keep-across-loads switch.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace game {

template <class T>
class SingletonComponent : public eng::Component {
public:
    // The registered manager, or null when none is live.
    static T* instance() { return m_instance.Get(); }
    // Whether a live manager is registered.
    static bool isExist() { return static_cast<bool>(m_instance); }

    // These managers run their steps before the ordinary game components.
    int ExecutionOrder() const override { return -50; }

    // Registers the first manager and runs its OnAwake; a duplicate destroys its own object.
    void Awake() final {
        if (m_instance && m_instance.Get() != static_cast<T*>(this)) {
            eng::Destroy(gameObject());
            return;
        }
        m_instance = static_cast<T*>(this);
        OnAwake();
    }

    // Forgets the registration; a derived OnDestroy must call this.
    void OnDestroy() override {
        if (m_instance && m_instance.Get() == static_cast<T*>(this)) m_instance.Reset();
    }

protected:
    SingletonComponent() = default;
    // The manager's own creation work, run once after it registered.
    virtual void OnAwake() {}

private:
    inline static eng::Ref<T> m_instance;
};

}  // namespace game
