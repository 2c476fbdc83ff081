// 2D trigger physics: which colliders touch, and the enter and exit callbacks that follow.
//
// Design
// - Box2D's collision module only. Its world of bodies does not suit triggers (sensors need a
//   dynamic body, sleeping bodies freeze contacts, a moved body reports a step late, callbacks
//   arrive inside a locked world), so there is no b2World. The broadphase is one b2DynamicTree
//   with a fat AABB per collider (MoveProxy re-inserts a proxy only when its shape leaves the
//   fat box); the narrow phase is b2TestOverlap on a b2CircleShape or a b2PolygonShape::SetAsBox,
//   both placed in world coordinates, after a cheap test of the tight bounds. Polygons carry
//   Box2D's skin (b2_polygonRadius, 0.01 units), so a box reaches that far beyond its size;
//   circles are exact.
// - Our own pair set. A candidate pair lives while the two fat boxes overlap: new ones come from
//   querying the tree with each re-inserted proxy, the way Box2D's broadphase does. A pair
//   remembers whether its shapes touch and which of its two sides has heard the touch, so every
//   side hears exit only after enter. Colliders on the same object never pair; pairs whose two
//   shapes did not change since the last step are not tested again.
// - Each fixed step (FramePhase::AfterFixedUpdate, so none at time scale 0): place every collider,
//   update the tree, find new pairs, test pairs and queue the changes, then hand them out after
//   the step, so handlers may create and destroy objects (what they create takes part from the
//   next step). A step's exits go out before its enters (an object crossing from one area into
//   the next hears the exit first); within each, pairs go in pair order, both sides one after the
//   other. A side's event goes to every component of the collider's own object (disabled ones
//   too, never its parents), in component order; an enter stops if a handler ends the touch.
// - Removal. A collider that is disabled or deactivated (its OnDisable) or whose object is
//   destroyed (the world's destroy listener, while handles still read) drops its pairs and
//   reports their exits at once: to the other side always, to its own object unless that object
//   is being destroyed. Its queued enters are dropped (that side never heard the touch), its
//   queued exits are handed out at once. Destroying only the collider component reports the same
//   exits with the collider already marked destroyed; it stays readable until the frame ends.
// - Queries read the shapes as of the last step.
#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"

namespace eng {

class GameObject;

class Physics2D {
public:
    // The scene's trigger physics.
    static Physics2D& Get();

    // Runs one physics step now: contacts are updated and their callbacks handed out.
    void Step();

    // Every collider taking part in contacts whose shape touches the circle (shapes as of the
    // last step, in no particular order).
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 point, float radius);

    // Colliders taking part in contacts (tests, debug read-outs).
    size_t colliderCount() const { return colliderCount_; }
    // Pairs whose shapes touch now.
    size_t touchingPairCount() const;
    // Pairs whose fat bounds overlap (the narrow phase's work per step).
    size_t candidatePairCount() const { return pairCount_; }

    // A collider starts taking part in contacts (from its OnEnable); it meets overlaps next step.
    void Register(Collider2D* c);
    // A collider stops taking part (from its OnDisable); its exits are reported at once.
    void Unregister(Collider2D* c);

private:
    struct PairLink {
        int32_t other;  // the other body record
        int32_t pair;
    };
    // What the pair loop reads for every pair, two body records to a cache line.
    struct Hot {
        b2AABB tight;
        b2AABB fat;  // copy of the tree's fat box
    };
    enum : uint8_t { kChanged = 1, kBox = 2 };
    // The rest of a body record, read when a collider joins, leaves or changes shape.
    struct Body {
        Collider2D* collider = nullptr;  // null: free record
        int32_t proxy = b2_nullNode;
        WorldShape2D shape;
        b2PolygonShape box;
        int32_t nextFree = -1;
    };
    struct Pair {
        int32_t a = -1, b = -1;          // body records, a < b; a < 0 marks a free pair
        int32_t linkA = -1, linkB = -1;  // this pair's place in each body's link list
        uint64_t serial = 0;             // the current touch, so a stale enter can tell
        bool touching = false;
        bool toldA = false, toldB = false;  // this side has heard enter and not yet exit
        bool fresh = true;
        int32_t nextFree = -1;
    };
    // A queued callback. Removal marks every entry naming a removed collider done, so the
    // pointers of an entry not done are alive.
    struct Event {
        GameObject* target;  // the object whose components hear it
        Collider2D* self;
        Collider2D* other;
        uint64_t serial;
        int32_t pair;
        bool sideA;
        bool done;
    };
    struct SyncExit {
        GameObject* target;
        Collider2D* other;
    };

    Physics2D();
    void EnsureHooked();
    void Clear();
    void SyncBodies();
    void FindNewPairs();
    void UpdatePairs();
    void Dispatch();
    bool ShapesTouch(size_t sa, size_t sb) const;
    const b2Shape* ShapeOf(size_t s) const;
    void AddPair(int32_t s1, int32_t s2);
    void FreePair(int32_t p);
    void Unlink(int32_t body, int32_t pos);
    void QueueEnter(int32_t p);
    void QueueExits(int32_t p);
    void Remove(Collider2D* c);
    void OnObjectDestroyed(GameObject* go);
    bool BeingDestroyed(const GameObject* go) const;
    void Deliver(GameObject* target, Collider2D* other, bool enter, const Event* episode);
    bool EpisodeLive(const Event& e) const;
    bool QueryCallback(int32_t proxyId);
    friend class ::b2DynamicTree;  // its Query calls QueryCallback

    std::unique_ptr<b2DynamicTree> tree_;
    // Body records, one per collider taking part, indexed alike.
    std::vector<Body> bodies_;
    std::vector<Hot> hot_;
    std::vector<uint8_t> flags_;
    std::vector<GameObject*> objects_;
    std::vector<b2CircleShape> circles_;
    std::vector<std::vector<PairLink>> links_;
    std::vector<uint64_t> stamp_;  // partners of the body being queried carry its stamp
    std::vector<Pair> pairs_;
    int32_t freeBody_ = -1, freePair_ = -1;
    size_t colliderCount_ = 0, pairCount_ = 0;
    uint64_t nextSerial_ = 1, nextStamp_ = 1;
    std::vector<int32_t> moveBuffer_;
    int32_t queryBody_ = -1, queryProxy_ = b2_nullNode;
    std::vector<Event> exits_, enters_;
    std::vector<Ref<GameObject>> destroyRoots_;
    bool hooked_ = false;
    bool stepping_ = false;
};

}  // namespace eng
