/*
 * Owns the scene objects and drives their components through each frame. Attach wakes a new
 * component at once or, inside a build, leaves it to the outermost EndBuild; Activate queues its
 * Start, and MergeNewComponents puts it into the step lists at the next frame. Destroy marks
 * things dead and runs their last callbacks but frees nothing; FlushDestroyed later clears them
 * from the lists and deletes them, so raw pointers held by a running step stay valid until then.
 * RunFrame fixes the order of these stages, and engine systems join in through hooks and
 * listeners.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

World& World::Get() {
    // Never destroyed (see Engine::Shutdown): component destructors reach other systems, and
    // static destructors across files run in no fixed order.
    static World* w = new World();
    return *w;
}

// Wraps component callbacks so that one that throws is logged and the remaining components still
// get their turn.
template <class F>
void World::Guard(Component* c, const char* step, F&& f) {
    try {
        f();
    } catch (...) {
        ReportException(c, step, std::current_exception());
    }
}

// Rethrows to get at the message. A null pointer or an exception not derived from std::exception
// keeps the text "unknown exception".
void World::ReportException(const Component* c, const char* step, std::exception_ptr e) {
    std::string what = "unknown exception";
    try {
        if (e) std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        what = ex.what();
    } catch (...) {
    }
    std::string who = (c && c->gameObject()) ? c->gameObject()->name : std::string("<none>");
    LogError("Exception in {} ({}): {}", who, step, what);
}

// ---- objects -------------------------------------------------------------------------------

GameObject* World::NewObject(const std::string& name) {
    auto go = std::unique_ptr<GameObject>(new GameObject());
    go->name = name;
    go->seq_ = nextSeq_++;
    auto t = std::make_unique<Transform>();
    t->gameObject_ = go.get();
    // The transform counts as awake from the start and never enters newComponents_, so it gets no
    // Awake, Start or frame steps. It stays at index 0, which is why the component loops elsewhere
    // begin at 1.
    t->awoken_ = true;
    t->seq_ = nextSeq_++;
    go->transform_ = t.get();
    go->components_.push_back(std::move(t));
    GameObject* raw = go.get();
    objects_.push_back(std::move(go));
    return raw;
}

// Throws before taking anything over if the object is null or already destroyed. Outside a build,
// Awake and OnEnable have run by the time this returns, provided the object is active.
void World::Attach(GameObject* go, std::unique_ptr<Component> c) {
    if (!go || go->IsDestroyed()) throw std::runtime_error("AddComponent on a destroyed object");
    Component* raw = c.get();
    raw->gameObject_ = go;
    raw->seq_ = nextSeq_++;
    go->components_.push_back(std::move(c));
    newComponents_.push_back(raw);
    if (buildDepth_ > 0)
        pendingAwake_.push_back(raw);
    else
        Activate(raw);
}

void World::Activate(Component* c) {
    if (c->IsDestroyed() || !c->gameObject_->activeInHierarchy()) return;
    if (!c->awoken_) {
        // Set before the call, so an Awake that causes another activation of the same component is
        // not entered twice. The flag enableCalled_ below works the same way for OnEnable.
        c->awoken_ = true;
        Guard(c, "Awake", [&] { c->Awake(); });
        // Awake may have destroyed or deactivated its own object, in which case OnEnable must not
        // follow.
        if (c->IsDestroyed() || !c->gameObject_->activeInHierarchy()) return;
    }
    // A disabled component on an active object is still woken, but gets neither OnEnable nor a
    // queued Start until it is enabled.
    if (c->enabled_ && !c->enableCalled_) {
        c->enableCalled_ = true;
        Guard(c, "OnEnable", [&] { c->OnEnable(); });
        if (!c->started_) QueueStart(c);
    }
}

// Only a component that received OnEnable gets OnDisable, which keeps the two calls paired.
void World::Deactivate(Component* c) {
    if (!c->enableCalled_) return;
    c->enableCalled_ = false;
    Guard(c, "OnDisable", [&] { c->OnDisable(); });
}

void World::QueueStart(Component* c) {
    // Switching a component off and on again before its Start would otherwise queue it twice.
    if (c->startQueued_ || c->started_) return;
    c->startQueued_ = true;
    pendingStart_.push_back(c);
}

// Carries a change of active state down the tree, each object's components before its children.
// Components are walked by index because a callback may add one and make the vector grow.
void World::OnHierarchyActiveChanged(GameObject* go, bool nowActive) {
    // Children that are inactive themselves see no change.
    for (size_t i = 1; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (c->IsDestroyed()) continue;
        if (nowActive) {
            if (buildDepth_ > 0 && !c->awoken_) continue;  // the build's end wakes it
            Activate(c);
        } else {
            Deactivate(c);
        }
        if (go->IsDestroyed()) return;
    }
    // Routines stop after the OnDisable calls, so one started inside OnDisable is stopped as well.
    if (!nowActive) StopRoutinesOfObject(go);
    // A copy, since callbacks may re-parent children and change the original list during the walk.
    auto kids = go->transform_->children();
    for (Transform* ch : kids) {
        GameObject* cg = ch->gameObject();
        if (!cg->IsDestroyed() && cg->activeSelf_) OnHierarchyActiveChanged(cg, nowActive);
    }
}

void World::BeginBuild() { ++buildDepth_; }

void World::EndBuild() {
    // Reset sets the depth to 0, so a build still open at that moment ends here without pushing
    // the count below zero.
    if (buildDepth_ <= 0) return;
    // Builds nest: going from 2 to 1 returns, and only going from 1 to 0 wakes the objects. By
    // then the depth is 0, so a component attached by an Awake outside a new build is activated
    // directly.
    if (--buildDepth_ > 0) return;
    // Wake everything the build made, in creation order; Awakes may add more.
    for (size_t i = 0; i < pendingAwake_.size(); ++i) Activate(pendingAwake_[i]);
    pendingAwake_.clear();
}

// Returns the oldest match, as objects_ stays in creation order. Inactive objects are not found.
GameObject* World::Find(const std::string& name) const {
    for (auto& go : objects_)
        if (!go->IsDestroyed() && go->activeInHierarchy() && go->name == name) return go.get();
    return nullptr;
}

// Objects already destroyed but not yet flushed are left out of the count.
size_t World::liveObjectCount() const {
    size_t n = 0;
    for (auto& go : objects_) n += go->IsDestroyed() ? 0 : 1;
    return n;
}

// ---- destruction ---------------------------------------------------------------------------

void World::MarkDestroyedRecursive(GameObject* go, std::vector<GameObject*>& marked) {
    // Only gathers the live objects of the subtree, parents ahead of children; Destroy does the
    // marking afterwards.
    marked.push_back(go);
    for (Transform* ch : go->transform_->children())
        if (!ch->gameObject()->IsDestroyed()) MarkDestroyedRecursive(ch->gameObject(), marked);
}

// Works in passes over the whole subtree: listeners first, then marking, then the last callbacks.
// Since all of it is marked before the first OnDisable runs, a callback that destroys another part
// of the same subtree finds it already destroyed and does nothing.
void World::Destroy(GameObject* go) {
    if (!go || go->IsDestroyed()) return;
    std::vector<GameObject*> subtree;
    MarkDestroyedRecursive(go, subtree);
    destroyedObjects_.insert(destroyedObjects_.end(), subtree.begin(), subtree.end());
    // Systems see the objects while both sides of any contact can still be read.
    for (GameObject* g : subtree)
        for (auto& l : destroyListeners_) l.second(g);
    // Record who gets their final steps before the handles go empty.
    std::vector<std::pair<Component*, bool>> finals;  // component, OnDisable due
    for (GameObject* g : subtree) {
        for (size_t i = 1; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->IsDestroyed()) continue;
            // The enable flag is saved along with the component because marking comes before the
            // callbacks. Transforms are left out and get neither call.
            finals.push_back({c, c->enableCalled_});
        }
    }
    for (GameObject* g : subtree) {
        StopRoutinesOfObject(g);
        for (auto& c : g->components_) c->MarkDestroyed();
        g->MarkDestroyed();
    }
    for (auto& [c, disable] : finals) {
        if (disable) {
            c->enableCalled_ = false;
            Guard(c, "OnDisable", [&] { c->OnDisable(); });
        }
        // A component that never woke, such as one on an object that was never active, gets no
        // OnDestroy.
        if (c->awoken_) Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
    }
    hasDestroyed_ = true;
}

void World::Destroy(Component* c) {
    if (!c || c->IsDestroyed()) return;
    // An object cannot exist without its transform, so destroying the transform destroys the whole
    // object.
    if (c == c->gameObject_->transform_) {
        Destroy(c->gameObject_);
        return;
    }
    StopRoutinesOf(c);
    bool disable = c->enableCalled_;
    c->MarkDestroyed();
    // The component stays in its object's list, marked as destroyed, until the flush takes it out.
    destroyedComponents_.push_back(c);
    if (disable) {
        c->enableCalled_ = false;
        Guard(c, "OnDisable", [&] { c->OnDisable(); });
    }
    if (c->awoken_) Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
    hasDestroyed_ = true;
}

void Destroy(GameObject* go) { World::Get().Destroy(go); }
void Destroy(Component* c) { World::Get().Destroy(c); }

namespace {
// A set of addresses, open-addressed in one small table: the flush checks its long lists of
// components and objects against what was destroyed by address, without reading the items
// themselves (in a big field they lie all over the heap).
class AddressSet {
public:
    explicit AddressSet(size_t count) {
        // The size is a power of two so that the mask can stand in for a modulo, and at least
        // twice the count so that empty slots remain to end each probe. For 20 items it grows from
        // 16 to 32 to 64.
        size_t cap = 16;
        while (cap < count * 2) cap <<= 1;
        slots_.assign(cap, nullptr);
        mask_ = cap - 1;
    }
    // Inserting an address twice keeps one entry. Null marks an empty slot and so cannot be a
    // member.
    void Insert(const void* p) {
        size_t i = Hash(p) & mask_;
        while (slots_[i] && slots_[i] != p) i = (i + 1) & mask_;
        slots_[i] = p;
    }
    bool Contains(const void* p) const {
        for (size_t i = Hash(p) & mask_; slots_[i]; i = (i + 1) & mask_)
            if (slots_[i] == p) return true;
        return false;
    }

private:
    // Aligned addresses share their low bits, and the mask keeps only low bits; multiplying and
    // shifting down brings better mixed bits into that range.
    static size_t Hash(const void* p) {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(p) * 0x9E3779B97F4A7C15ull) >> 29);
    }
    std::vector<const void*> slots_;
    size_t mask_ = 0;
};
}  // namespace

// Clears the dead out of the working lists first, then unlinks them from surviving objects, and
// deletes them last, so no list still names a component when its destructor runs.
void World::FlushDestroyed() {
    if (!hasDestroyed_) return;
    hasDestroyed_ = false;
    // Taken over: a destructor run below that destroys more leaves it to the next flush.
    std::vector<GameObject*> objects;
    std::vector<Component*> loose;
    objects.swap(destroyedObjects_);
    loose.swap(destroyedComponents_);
    // Only an upper bound: a component destroyed on its own shortly before its object is counted
    // twice, but takes one slot.
    size_t deadCount = loose.size();
    for (GameObject* go : objects) deadCount += go->components_.size();
    AddressSet dead(deadCount), deadObjects(objects.size());
    for (GameObject* go : objects) {
        deadObjects.Insert(go);
        for (auto& c : go->components_) dead.Insert(c.get());
    }
    for (Component* c : loose) dead.Insert(c);
    auto isDead = [&dead](Component* c) { return dead.Contains(c); };
    std::erase_if(components_, isDead);
    for (auto& list : stepLists_) std::erase_if(list, isDead);
    std::erase_if(newComponents_, isDead);
    std::erase_if(pendingStart_, isDead);
    std::erase_if(pendingAwake_, isDead);
    for (auto& s : routines_)
        if (s->running && s->ownerToken.expired()) s->running = false;
    // Unlink destroyed objects from surviving parents (each parent's list trimmed once, however
    // many children it lost), then move them out.
    std::vector<Transform*> trimmed;
    for (GameObject* go : objects) {
        Transform* p = go->transform_->parent_;
        // A parent that is being destroyed too needs no trimming, as it goes in the same flush.
        if (p && !p->gameObject()->IsDestroyed()) trimmed.push_back(p);
    }
    // Components destroyed on their own leave surviving objects' lists.
    std::vector<GameObject*> partly;
    for (Component* c : loose)
        if (!c->gameObject_->IsDestroyed()) partly.push_back(c->gameObject_);
    // Sorting brings equal pointers together so that unique can drop repeats; an object that lost
    // three components is then scanned once.
    std::sort(partly.begin(), partly.end());
    partly.erase(std::unique(partly.begin(), partly.end()), partly.end());
    for (GameObject* go : partly) {
        auto& cs = go->components_;
        for (size_t i = 1; i < cs.size();) {
            if (cs[i]->IsDestroyed()) {
                // Ownership moves to a holding list, so the destructor runs at the end rather than
                // in the middle of this loop.
                componentGraveyard_.push_back(std::move(cs[i]));
                cs.erase(cs.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
    }
    std::sort(trimmed.begin(), trimmed.end());
    trimmed.erase(std::unique(trimmed.begin(), trimmed.end()), trimmed.end());
    for (Transform* p : trimmed)
        std::erase_if(p->children_, [](const Transform* c) { return c->gameObject()->IsDestroyed(); });
    // The stable form keeps survivors in creation order, which Find relies on for returning the
    // oldest match.
    auto split = std::stable_partition(objects_.begin(), objects_.end(), [&deadObjects](const std::unique_ptr<GameObject>& g) {
        return !deadObjects.Contains(g.get());
    });
    for (auto it = split; it != objects_.end(); ++it) graveyard_.push_back(std::move(*it));
    objects_.erase(split, objects_.end());
    // Deletion starts only here, when objects_ already has its final size, so a destructor that
    // reaches the World finds consistent lists.
    graveyard_.clear();
    componentGraveyard_.clear();
}

// Destroys the roots not marked to survive a load; children share the fate of their root. The
// roots are gathered first because Destroy runs callbacks that may create objects and grow
// objects_.
void World::UnloadScene() {
    std::vector<GameObject*> roots;
    for (auto& go : objects_)
        if (!go->IsDestroyed() && !go->transform_->parent_ && !go->survivesLoad_) roots.push_back(go.get());
    for (GameObject* g : roots) Destroy(g);
    // Flushed at once, so the old objects are gone before a new scene is built.
    FlushDestroyed();
}

// Also removes objects that survive scene loads. Hooks and listeners stay registered, and the
// reset listeners run last, after the component and routine lists have been emptied.
void World::Reset() {
    std::vector<GameObject*> roots;
    for (auto& go : objects_)
        if (!go->IsDestroyed() && !go->transform_->parent_) roots.push_back(go.get());
    for (GameObject* g : roots) Destroy(g);
    // Makes the flush run even if nothing was destroyed just now.
    hasDestroyed_ = true;
    FlushDestroyed();
    for (auto& s : routines_)
        if (s->handle) { s->handle.destroy(); s->handle = nullptr; }
    routines_.clear();
    components_.clear();
    for (auto& list : stepLists_) list.clear();
    newComponents_.clear();
    pendingStart_.clear();
    pendingAwake_.clear();
    buildDepth_ = 0;
    fixedAccumulator_ = 0;
    for (auto& l : resetListeners_) l.second();
}

// ---- hooks ---------------------------------------------------------------------------------

void World::AddHook(FramePhase phase, const void* owner, std::function<void()> fn) {
    hooks_[static_cast<int>(phase)].push_back({owner, std::move(fn)});
}

// The owner address is the key for all three kinds of registration, so one call detaches a system
// completely.
void World::RemoveHooks(const void* owner) {
    for (auto& v : hooks_) std::erase_if(v, [&](const Hook& h) { return h.owner == owner; });
    std::erase_if(destroyListeners_, [&](auto& p) { return p.first == owner; });
    std::erase_if(resetListeners_, [&](auto& p) { return p.first == owner; });
}

void World::AddDestroyListener(const void* owner, std::function<void(GameObject*)> fn) {
    destroyListeners_.push_back({owner, std::move(fn)});
}

void World::AddResetListener(const void* owner, std::function<void()> fn) {
    resetListeners_.push_back({owner, std::move(fn)});
}

void World::RunHooks(FramePhase p) {
    // A snapshot: a system may register its own hook from inside another system's step.
    auto v = hooks_[static_cast<int>(p)];
    for (size_t i = 0; i < v.size(); ++i) {
        try {
            v[i].fn();
        } catch (const std::exception& e) {
            LogError("Exception in engine system: {}", e.what());
        }
    }
}

// ---- frame ---------------------------------------------------------------------------------

bool World::RunsBefore(const Component* a, const Component* b) {
    // Lower execution order goes first; ties go to the older component, and as sequence numbers
    // differ, the order is fully determined.
    int oa = a->ExecutionOrder(), ob = b->ExecutionOrder();
    if (oa != ob) return oa < ob;
    return a->seq_ < b->seq_;
}

// `fresh` is in creation order and newer than everything in `list`, so the list stays sorted
// unless an execution order falls.
void World::MergeInto(std::vector<Component*>& list, const std::vector<Component*>& fresh) {
    bool sorted = true;
    int lastOrder = list.empty() ? INT32_MIN : list.back()->ExecutionOrder();
    for (Component* c : fresh) {
        int o = c->ExecutionOrder();
        // With orders 0, 0, 5 in the list, a new 0 is lower than 5 and forces a sort, while a new
        // 5 or 7 is simply appended.
        if (o < lastOrder) sorted = false;
        lastOrder = o;
        list.push_back(c);
    }
    if (!sorted) std::stable_sort(list.begin(), list.end(), RunsBefore);
}

void World::MergeNewComponents() {
    if (newComponents_.empty()) return;
    std::erase_if(newComponents_, [](Component* c) { return c->IsDestroyed(); });
    MergeInto(components_, newComponents_);
    // A new component enters all three step lists; RunStep later drops it from those whose step it
    // does not override.
    MergeInto(stepLists_[kUpdateList], newComponents_);
    MergeInto(stepLists_[kLateUpdateList], newComponents_);
    MergeInto(stepLists_[kFixedUpdateList], newComponents_);
    newComponents_.clear();
}

void World::RunStarts() {
    if (pendingStart_.empty()) return;
    std::vector<Component*> batch;
    // Swapped out, so Starts queued by a Start wait for the next frame instead of lengthening this
    // batch.
    batch.swap(pendingStart_);
    std::stable_sort(batch.begin(), batch.end(), RunsBefore);
    // Handles taken up front: a Start may destroy a later entry of the batch.
    std::vector<Ref<Component>> refs(batch.begin(), batch.end());
    for (auto& r : refs) {
        Component* c = r.Get();
        if (!c) continue;
        // Cleared before the check below, so a component that is inactive now can be queued again
        // when it is next enabled.
        c->startQueued_ = false;
        if (c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        Guard(c, "Start", [&] { c->Start(); });
    }
}

void World::RunStep(StepList which) {
    // Indexed by the list number, so the entries must stay in the same order as the StepList
    // values.
    static constexpr Component::Step kBits[kStepListCount] = {Component::kUpdateStep, Component::kLateUpdateStep,
                                                              Component::kFixedUpdateStep};
    const Component::Step bit = kBits[which];
    std::vector<Component*>& list = stepLists_[which];
    bool dropped = false;
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        // Components that have not started are passed over but stay in the list, ready for a later
        // frame.
        if (c->IsDestroyed() || !c->started_ || !c->enabled_ || !c->gameObject_->activeInHierarchy()) continue;
        switch (which) {
            case kUpdateList: Guard(c, "Update", [&] { c->Update(); }); break;
            case kLateUpdateList: Guard(c, "LateUpdate", [&] { c->LateUpdate(); }); break;
            default: Guard(c, "FixedUpdate", [&] { c->FixedUpdate(); }); break;
        }
        // Removal waits until the loop is over, because erasing here would shift the entries under
        // the index.
        dropped = dropped || !c->Overrides(bit);
    }
    // Components whose base step just ran leave the list for good.
    if (dropped) std::erase_if(list, [bit](const Component* c) { return !c->Overrides(bit); });
}

void World::RunFixedSteps() {
    float fixed = Time::fixedDeltaTime();
    // A step of zero or less would never use up the accumulated time, so fixed updates are
    // switched off instead.
    if (fixed <= 0) return;
    fixedAccumulator_ += Time::deltaTime_;
    int steps = 0;
    // With a 0.02 s step, a 0.05 s frame runs two steps and carries about 0.01 s over. A 0.5 s
    // frame stops at eight steps, and the roughly 0.34 s left is dropped below.
    while (fixedAccumulator_ + 1e-9 >= fixed && steps < 8) {
        fixedAccumulator_ -= fixed;
        ++steps;
        // While this is set, Time::deltaTime() returns the fixed step, so code shared between
        // Update and FixedUpdate reads the right value.
        Time::inFixed_ = true;
        RunStep(kFixedUpdateList);
        RunHooks(FramePhase::AfterFixedUpdate);
        Time::inFixed_ = false;
    }
    // A long stall does not turn into a burst of catch-up steps.
    if (steps == 8 && fixedAccumulator_ > fixed) fixedAccumulator_ = 0;
}

// The order matters: new components are merged and started before the first step, so Start comes
// ahead of any update. Routines resume after Update and can react to it in the same frame. The
// flush waits until rendering is done, and EndOfFrame comes last, where a scene can be replaced
// while no step is walking the lists.
void World::RunFrame(double realDelta) {
    Time::BeginFrame(realDelta);
    RunHooks(FramePhase::Input);
    MergeNewComponents();
    RunStarts();
    RunFixedSteps();
    RunStep(kUpdateList);
    ResumeRoutines();
    RunHooks(FramePhase::Tweens);
    RunStep(kLateUpdateList);
    RunHooks(FramePhase::Render);
    FlushDestroyed();
    RunHooks(FramePhase::EndOfFrame);
}

void World::BroadcastApplicationPause(bool paused) {
    // Merging first lets components attached since the last merge hear the message too. Anything
    // attached by a callback goes to newComponents_, so the loop's own list does not grow.
    // Inactive components are told as well, as long as they have woken once.
    MergeNewComponents();
    for (Component* c : components_)
        if (!c->IsDestroyed() && c->awoken_) Guard(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
}

void World::BroadcastApplicationQuit() {
    MergeNewComponents();
    for (Component* c : components_)
        if (!c->IsDestroyed() && c->awoken_) Guard(c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
}

}  // namespace eng
