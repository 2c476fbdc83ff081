// 2D trigger physics: which colliders touch, and the enter and exit callbacks that follow.
//
// Design
// - Box2D's collision module only. Its world of bodies does not suit triggers (sensors need a
//   dynamic body, sleeping bodies freeze contacts, a moved body reports a step late, callbacks
//   arrive inside a locked world), so there is no b2World. The broadphase is b2DynamicTree with
//   a fat AABB per collider; the narrow phase is b2TestOverlap on a b2CircleShape or a
//   b2PolygonShape::SetAsBox, both placed in world coordinates. Polygons carry Box2D's skin
//   (b2_polygonRadius, 0.01 units), so a box reaches that far beyond its size; circles are exact.
// - Fat boxes (TriggerBounds). MoveProxy re-inserts a proxy, and the proxy queries for new
//   pairs, only when its shape has left its fat box or the box has grown much too large; a box
//   reaches eight steps of the last move ahead, so a bullet re-inserts every eight steps or so
//   instead of every second one. A jump (a placement) stretches nothing; a turning box shows the
//   tree the circle around it, whose bounds do not change as it turns.
// - Collision filter. Every collider has category bits and a mask (Collider2D); two colliders
//   pair only when each one's mask holds a bit of the other's category, so pairs no game rule
//   reads (effect against effect) are never formed. Colliders live in trees per category (its
//   lowest bit), and a query visits only the trees its mask can meet. Each category keeps its
//   large areas (kill zones, strips along the field) in a tree apart from the small movers, whose
//   tree would otherwise have nodes spanning the field that every query walks through.
// - Our own pair set. A candidate pair lives while the two fat boxes overlap: new ones come from
//   querying the trees with each re-inserted proxy, the way Box2D's broadphase does; a pair of
//   two proxies that both stayed put needs no query. A pair remembers whether its shapes touch
//   and which of its two sides has heard the touch, so every side hears exit only after enter.
//   Colliders on the same object never pair; a pair is tested again only when one of its shapes
//   changed. Each body keeps a list of links to its pairs; a freed pair leaves stale links that
//   are swept when the list is next walked (cheaper than unlinking while pairs come and go).
// - Narrow phase. Each collider's world shape is computed once per step. Tight bounds that miss
//   settle most pairs; two circles are decided in closed form unless the distance is within
//   rounding of the radii's sum; a circle against a box is rejected on the box's own axes when
//   clearly apart; everything else is b2TestOverlap. Every body counts how far any point of its
//   shape has gone (moves, turns, growth); a pair found apart remembers a lower bound of the gap,
//   two circles found overlapping how deep, and the pair is not tested again until the two
//   together could have closed the gap or opened the overlap.
// - Each fixed step (FramePhase::AfterFixedUpdate, so none at time scale 0): place every collider,
//   update the trees, find new pairs, test pairs and queue the changes, then hand them out after
//   the step, so handlers may create and destroy objects (what they create takes part from the
//   next step). A step's exits go out before its enters (an object crossing from one area into
//   the next hears the exit first); within each, pairs go in pair order, both sides one after the
//   other. A side's event goes to every component of the collider's own object (disabled ones
//   too, never its parents, and not the engine's colliders, which have no contact steps), in
//   component order; an enter stops if a handler ends the touch, and the loop stops when the
//   object is destroyed (the destroy listener marks the object being served, so the loop needs no
//   handle and never reads an object whose memory a scene unload has freed).
// - Removal. A collider that is disabled or deactivated (its OnDisable) or whose object is
//   destroyed (the world's destroy listener, while handles still read) drops its pairs and
//   reports their exits at once: to the other side always, to its own object unless that object
//   is being destroyed. Its queued enters are dropped (that side never heard the touch), its
//   queued exits are handed out at once. Destroying only the collider component reports the same
//   exits with the collider already marked destroyed; it stays readable until the frame ends.
//   A filter changed so that a touching pair no longer meets ends that touch at the next step.
// - Queries read the shapes as of the last step.
#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>

#include <array>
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

    // Every collider taking part in contacts whose shape touches the circle and whose category
    // shares a bit with `mask` (shapes as of the last step, in no particular order).
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 point, float radius, uint32_t mask = Collider2D::kAllCategories);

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
    // Per category bit and for category 0, a tree of movers and one of large areas.
    static constexpr size_t kTreeCount = 66;
    static constexpr size_t kLinksReserved = 32;

    struct PairLink {
        int32_t other;  // the other body record
        int32_t pair;
        uint32_t gen;   // the pair's generation when linked: a stale link reads another
    };
    enum : uint8_t { kChanged = 1, kBox = 2, kMoved = 4, kRefilter = 8 };
    // What the pair loop reads for every pair, two body records to a cache line.
    struct Hot {
        b2AABB tight;
        b2Vec2 center;
        float radius;  // circles
        float pad;
    };
    // What a box adds for the circle-against-box test.
    struct BoxFrame {
        b2Vec2 axis;  // cos and sin of the turn
        b2Vec2 half;  // half extents as placed in the polygon
    };
    // The rest of a body record, read when a collider joins, leaves or changes shape.
    struct Body {
        Collider2D* collider = nullptr;  // null: free record (also in colliders_)
        int32_t proxy = b2_nullNode;
        uint8_t tree = 0;
        int32_t nextFree = -1;
        WorldShape2D shape;
    };
    enum : uint8_t { kTouching = 1, kToldA = 2, kToldB = 4, kFresh = 8 };
    struct Pair {
        int32_t a = -1, b = -1;  // body records, a < b; a < 0 marks a free pair
        uint32_t state = 0;
        // The two bodies' travel, added, by which the last test's answer could have changed (the
        // gap closed or, for two circles, the overlap opened); 0 for a new pair.
        double retestAt = 0;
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
    struct Filter {
        uint32_t category = 0, mask = 0;
    };
    // An object whose components are hearing a callback now; its destruction stops the loop.
    struct Delivery {
        GameObject* target;
        bool gone;
        Delivery* outer;
    };

    Physics2D();
    void EnsureHooked();
    void Clear();
    b2DynamicTree& Tree(size_t t);
    void SyncBodies();
    void PlaceShape(size_t i, const WorldShape2D& shape);
    void LeaveTrees(size_t i);
    void FindNewPairs();
    void UpdatePairs();
    void Dispatch();
    static void PrefetchDelivery(const std::vector<Event>& queue, size_t i);
    // True when the two shapes touch; `keep` is how far the two may go, added up, before the
    // answer can change (0: test again at the next change).
    bool ShapesTouch(size_t sa, size_t sb, float& keep) const;
    bool Meets(size_t sa, size_t sb) const;
    const b2Shape* ShapeOf(size_t s) const;
    void AddPair(int32_t s1, int32_t s2);
    void FreePair(int32_t p);
    void PushLink(size_t body, PairLink link);
    void SweepLinks(size_t body);
    bool LinkLive(const PairLink& l) const { return pairGen_[static_cast<size_t>(l.pair)] == l.gen; }
    void QueueEnter(int32_t p);
    void QueueExits(int32_t p);
    void Remove(Collider2D* c);
    void OnObjectDestroyed(GameObject* go);
    bool BeingDestroyed(const GameObject* go) const;
    void Deliver(GameObject* target, Collider2D* other, bool enter, const Event* episode);
    bool EpisodeLive(const Event& e) const;
    bool QueryCallback(int32_t proxyId);
    friend class ::b2DynamicTree;  // its Query calls QueryCallback

    std::array<std::unique_ptr<b2DynamicTree>, kTreeCount> trees_;
    std::array<uint32_t, kTreeCount> treeCategories_{};  // every category ever placed in a tree
    // Body records, one per collider taking part, indexed alike.
    std::vector<Body> bodies_;
    std::vector<Hot> hot_;
    std::vector<BoxFrame> frames_;
    std::vector<b2AABB> fat_;  // copy of the tree's fat box
    std::vector<double> travel_;  // how far any point of the shape can have gone, ever
    std::vector<uint8_t> flags_;
    std::vector<GameObject*> objects_;
    std::vector<Collider2D*> colliders_;
    std::vector<Filter> filters_;  // as placed at the last step
    std::vector<b2CircleShape> circles_;
    std::vector<b2PolygonShape> boxes_;
    std::vector<std::vector<PairLink>> links_;
    std::vector<int32_t> liveLinks_;  // links of each body whose pair is still the one linked
    std::vector<uint64_t> stamp_;  // partners of the body being queried carry its stamp
    std::vector<Pair> pairs_;
    std::vector<uint32_t> pairGen_;    // bumped when the pair is freed
    std::vector<uint64_t> pairSerial_;  // the current touch, so a stale enter can tell
    std::vector<int32_t> freePairs_;
    int32_t freeBody_ = -1;
    size_t colliderCount_ = 0, pairCount_ = 0;
    uint64_t nextSerial_ = 1, nextStamp_ = 1;
    std::vector<int32_t> moveBuffer_;
    int32_t queryBody_ = -1;
    const b2DynamicTree* queryTree_ = nullptr;
    std::vector<Event> exits_, enters_;
    std::vector<Ref<GameObject>> destroyRoots_;
    Delivery* delivering_ = nullptr;
    bool hooked_ = false;
    bool stepping_ = false;
};

}  // namespace eng
