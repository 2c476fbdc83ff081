// The loaded scene: owns every object, runs the lifecycle and the frame loop.
//
// Frame order: input; pending Starts; fixed steps (FixedUpdate, physics step, trigger callbacks);
// Update; routine resumption; tweens; LateUpdate; render; end-of-frame destroy flush; scene load.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace eng {

// Hook points where engine systems (input, physics, tweens, rendering) plug into the frame.
enum class FramePhase { Input, AfterFixedUpdate, Tweens, Render, EndOfFrame, Count };

class World {
public:
    static World& Get();

    // Runs one whole frame of `realDelta` seconds.
    void RunFrame(double realDelta);

    // Registers a system step for a phase; `owner` lets the system remove it again.
    void AddHook(FramePhase phase, const void* owner, std::function<void()> fn);
    void RemoveHooks(const void* owner);
    // Called with every object the moment it is destroyed (systems drop it from their lists).
    void AddDestroyListener(const void* owner, std::function<void(GameObject*)> fn);
    // Called when the world is cleared for a fresh start (tests).
    void AddResetListener(const void* owner, std::function<void()> fn);

    // Destroys an object and its children now: handles read empty, OnDestroy runs, memory goes at frame end.
    void Destroy(GameObject* go);
    // Destroys a single component (its object stays).
    void Destroy(Component* c);

    // While a build is open, Awake/OnEnable wait until the outermost build closes, so a builder
    // can wire fields first. Templates and scene builders run inside one.
    void BeginBuild();
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }

    // First component of type T on an active object (in creation order), including ones whose
    // Awake has not run yet; includeInactive also searches inactive objects.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& go : objects_) {
            if (go->IsDestroyed() || (!includeInactive && !go->activeInHierarchy())) continue;
            if (auto* t = go->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& go : objects_) {
            if (go->IsDestroyed() || (!includeInactive && !go->activeInHierarchy())) continue;
            for (auto* t : go->GetComponents<T>()) out.push_back(t);
        }
        return out;
    }
    // First live object with this name, or null.
    GameObject* Find(const std::string& name) const;
    // Every live object, in creation order (root objects and children alike).
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    size_t liveObjectCount() const;

    // Destroys every object not kept across loads and clears destroyed memory (scene change).
    void UnloadScene();
    // Clears everything, including kept objects, hooks stay (tests, fresh start).
    void Reset();

    // Routines of a component (the scheduler behind Component::StartCoroutine).
    RoutineHandle StartRoutine(Component* owner, Routine r);
    void StopRoutine(RoutineHandle& h);
    void StopRoutinesOf(const Component* owner);
    void StopRoutinesOfObject(const GameObject* go);
    size_t runningRoutineCount() const { return routines_.size(); }

    // Tells every live component that the application paused/resumed or is quitting.
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();

    // Logs an exception escaping a step with the name of the object it came from.
    static void ReportException(const Component* c, const char* step, std::exception_ptr e);

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    World() = default;

    GameObject* NewObject(const std::string& name);
    void Attach(GameObject* go, std::unique_ptr<Component> c);
    void Activate(Component* c);                 // Awake / OnEnable / queue Start as state allows
    void Deactivate(Component* c);               // OnDisable
    void OnHierarchyActiveChanged(GameObject* go, bool nowActive);
    void QueueStart(Component* c);
    void MarkDestroyedRecursive(GameObject* go, std::vector<GameObject*>& marked);
    void RunStarts();
    void RunFixedSteps();
    // The per-frame steps, each walking only the components that override it.
    enum StepList { kUpdateList, kLateUpdateList, kFixedUpdateList, kStepListCount };
    void RunStep(StepList which);
    static bool RunsBefore(const Component* a, const Component* b);
    static void MergeInto(std::vector<Component*>& list, const std::vector<Component*>& fresh);
    void ResumeRoutines();
    void ResumeOne(const std::shared_ptr<RoutineState>& s);
    void FlushDestroyed();
    void RunHooks(FramePhase p);
    void MergeNewComponents();

    template <class F>
    void Guard(Component* c, const char* step, F&& f);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;      // sorted by (execution order, creation)
    // Per step, the components whose base version of it has not run, in the same order.
    std::vector<Component*> stepLists_[kStepListCount];
    std::vector<Component*> newComponents_;   // joined into components_ at the next frame
    std::vector<Component*> pendingStart_;
    std::vector<Component*> pendingAwake_;
    // What was destroyed since the last flush: objects (each with its subtree) and components
    // destroyed on their own, so the flush reads these instead of every object and component.
    std::vector<GameObject*> destroyedObjects_;
    std::vector<Component*> destroyedComponents_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    struct Hook {
        const void* owner;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_[static_cast<int>(FramePhase::Count)];
    std::vector<std::pair<const void*, std::function<void(GameObject*)>>> destroyListeners_;
    std::vector<std::pair<const void*, std::function<void()>>> resetListeners_;
    uint64_t nextSeq_ = 1;
    int buildDepth_ = 0;
    bool hasDestroyed_ = false;
    double fixedAccumulator_ = 0;
};

// Shorthands matching the usual engine vocabulary.
template <class T>
T* FindObjectOfType(bool includeInactive = false) { return World::Get().FindObjectOfType<T>(includeInactive); }

// Opens a build for its scope (see World::BeginBuild).
class BuildScope {
public:
    BuildScope() { World::Get().BeginBuild(); }
    ~BuildScope() { World::Get().EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace eng
