// Behaviour attached to a scene object; the engine calls its steps through the frame.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {

class GameObject;
class Transform;
class Collider2D;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    // The owning object's name.
    const std::string& name() const;
    // The owning object's tag.
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;

    bool enabled() const { return enabled_; }
    // Enables or disables this component; OnEnable/OnDisable follow when the object is active.
    void SetEnabled(bool on);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Lower values run their steps earlier in each frame; ties run in creation order.
    virtual int ExecutionOrder() const { return 0; }

    // Lifecycle steps, overridden by behaviours. The base versions of the per-frame and contact
    // steps do nothing but note that the component does not override them, so the engine stops
    // calling them (an override must not call these base versions).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    virtual void OnTriggerEnter2D(Collider2D* other);
    virtual void OnTriggerExit2D(Collider2D* other);
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Starts a routine owned by this component; it runs at once up to its first wait.
    RoutineHandle StartCoroutine(Routine routine);
    // Stops one routine; an ended or empty handle is ignored.
    void StopCoroutine(RoutineHandle& handle);
    // Stops every routine this component owns.
    void StopAllCoroutines();

    // The steps above that the engine still calls on this component: every one until its base
    // version has run once.
    enum Step : uint8_t {
        kUpdateStep = 1,
        kLateUpdateStep = 2,
        kFixedUpdateStep = 4,
        kTriggerEnterStep = 8,
        kTriggerExitStep = 16,
        kAllSteps = 31,
    };
    bool Overrides(Step s) const { return (steps_ & s) != 0; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

private:
    friend class World;
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
    uint64_t seq_ = 0;          // creation order, breaks execution-order ties
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    uint8_t steps_ = kAllSteps;
    std::vector<std::shared_ptr<RoutineState>> routines_;  // this component's running routines
};

}  // namespace eng
