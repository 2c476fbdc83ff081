#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <exception>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/TriggerBounds.h"

namespace eng {
namespace {

void* ToUserData(int32_t slot) { return reinterpret_cast<void*>(static_cast<intptr_t>(slot)); }
int32_t FromUserData(void* p) { return static_cast<int32_t>(reinterpret_cast<intptr_t>(p)); }

bool Finite(const WorldShape2D& s) {
    return std::isfinite(s.center.x) && std::isfinite(s.center.y) && std::isfinite(s.radius) &&
           std::isfinite(s.halfSize.x) && std::isfinite(s.halfSize.y) && std::isfinite(s.angle);
}

// Shapes are placed in world coordinates, so every test uses the identity transform.
const b2Transform& Identity() {
    static const b2Transform xf = [] {
        b2Transform t;
        t.SetIdentity();
        return t;
    }();
    return xf;
}

// The tree of a category (its lowest bit; colliders that are no kind share the last pair) and
// size.
size_t TreeOf(uint32_t category, bool large) {
    size_t bit = category ? static_cast<size_t>(std::countr_zero(category)) : 32;
    return bit * 2 + (large ? 1 : 0);
}

// The engine's own colliders have no contact steps: the loop that hands out a callback skips
// them without reading their state. Same type_info object within the one binary; a miss only
// means the call is made.
bool HearsNothing(const Component* c) {
    const std::type_info* t = &typeid(*c);
    return t == &typeid(CircleCollider2D) || t == &typeid(BoxCollider2D);
}

}  // namespace

Physics2D& Physics2D::Get() {
    static Physics2D& p = *new Physics2D();  // never destroyed: colliders leave it in their destructors
    return p;
}

Physics2D::Physics2D() = default;

void Physics2D::EnsureHooked() {
    if (hooked_) return;
    hooked_ = true;
    World& w = World::Get();
    w.AddHook(FramePhase::AfterFixedUpdate, this, [this] { Step(); });
    w.AddDestroyListener(this, [this](GameObject* go) { OnObjectDestroyed(go); });
    w.AddResetListener(this, [this] { Clear(); });
}

void Physics2D::Clear() {
    // The world has freed every object by now: forget them without touching them.
    for (Delivery* d = delivering_; d; d = d->outer) d->gone = true;
    for (auto& t : trees_) t.reset();
    treeCategories_.fill(0);
    bodies_.clear();
    hot_.clear();
    frames_.clear();
    fat_.clear();
    travel_.clear();
    flags_.clear();
    objects_.clear();
    colliders_.clear();
    filters_.clear();
    circles_.clear();
    boxes_.clear();
    links_.clear();
    liveLinks_.clear();
    stamp_.clear();
    pairs_.clear();
    pairGen_.clear();
    pairSerial_.clear();
    freePairs_.clear();
    freeBody_ = -1;
    colliderCount_ = pairCount_ = 0;
    moveBuffer_.clear();
    exits_.clear();
    enters_.clear();
    destroyRoots_.clear();
}

b2DynamicTree& Physics2D::Tree(size_t t) {
    if (!trees_[t]) trees_[t] = std::make_unique<b2DynamicTree>();
    return *trees_[t];
}

size_t Physics2D::touchingPairCount() const {
    size_t n = 0;
    for (const Pair& p : pairs_) n += (p.a >= 0 && (p.state & kTouching)) ? 1 : 0;
    return n;
}

// ---- membership ----------------------------------------------------------------------------

void Physics2D::Register(Collider2D* c) {
    EnsureHooked();
    if (c->slot_ >= 0) return;
    int32_t s;
    if (freeBody_ >= 0) {
        s = freeBody_;
        freeBody_ = bodies_[static_cast<size_t>(s)].nextFree;
    } else {
        s = static_cast<int32_t>(bodies_.size());
        bodies_.emplace_back();
        hot_.emplace_back();
        frames_.emplace_back();
        fat_.emplace_back();
        travel_.push_back(0);
        flags_.push_back(0);
        objects_.push_back(nullptr);
        colliders_.push_back(nullptr);
        filters_.emplace_back();
        circles_.emplace_back();
        boxes_.emplace_back();
        links_.emplace_back();
        liveLinks_.push_back(0);
        stamp_.push_back(0);
    }
    auto i = static_cast<size_t>(s);
    bodies_[i].collider = c;
    bodies_[i].proxy = b2_nullNode;  // enters a tree, and meets its overlaps, at the next step
    liveLinks_[i] = 0;
    bodies_[i].nextFree = -1;
    hot_[i] = Hot{};
    flags_[i] = 0;
    objects_[i] = c->gameObject();
    colliders_[i] = c;
    links_[i].clear();
    // Room for a crowded neighbourhood from the start, so steps seldom grow a list.
    links_[i].reserve(kLinksReserved);
    c->slot_ = s;
    ++colliderCount_;
}

void Physics2D::Unregister(Collider2D* c) { Remove(c); }

void Physics2D::Remove(Collider2D* c) {
    if (c->slot_ < 0) return;
    int32_t s = c->slot_;
    auto i = static_cast<size_t>(s);
    std::vector<SyncExit> out;
    // Exits owed for touches each side has heard about.
    for (const PairLink& link : links_[i]) {
        if (!LinkLive(link)) continue;
        const Pair& p = pairs_[static_cast<size_t>(link.pair)];
        const auto a = static_cast<size_t>(p.a), b = static_cast<size_t>(p.b);
        if (p.state & kToldA) out.push_back({objects_[a], bodies_[b].collider});
        if (p.state & kToldB) out.push_back({objects_[b], bodies_[a].collider});
    }
    for (const PairLink& link : links_[i])
        if (LinkLive(link)) FreePair(link.pair);
    links_[i].clear();
    if (bodies_[i].proxy != b2_nullNode) Tree(bodies_[i].tree).DestroyProxy(bodies_[i].proxy);
    bodies_[i].proxy = b2_nullNode;
    bodies_[i].collider = nullptr;
    bodies_[i].nextFree = freeBody_;
    objects_[i] = nullptr;
    colliders_[i] = nullptr;
    freeBody_ = s;
    c->slot_ = -1;
    --colliderCount_;
    // Events still queued from this step: a pending enter was never heard, so it goes with
    // the pair; a pending exit is handed out now, while the collider can still be read.
    for (Event& e : exits_) {
        if (e.done || (e.self != c && e.other != c)) continue;
        e.done = true;
        out.push_back({e.target, e.other});
    }
    for (Event& e : enters_)
        if (!e.done && (e.self == c || e.other == c)) e.done = true;
    // The pairs are gone: whatever these handlers do now cannot reach them again.
    for (const SyncExit& x : out) {
        if (BeingDestroyed(x.target)) continue;
        Deliver(x.target, x.other, false, nullptr);
    }
}

bool Physics2D::BeingDestroyed(const GameObject* go) const {
    if (go->IsDestroyed()) return true;
    for (const Ref<GameObject>& r : destroyRoots_)
        if (GameObject* root = r.Get(); root && go->transform()->IsChildOf(root->transform())) return true;
    return false;
}

void Physics2D::OnObjectDestroyed(GameObject* go) {
    // Handlers running for this object stop before its memory can go.
    for (Delivery* d = delivering_; d; d = d->outer)
        if (d->target == go) d->gone = true;
    if (go->IsDestroyed()) return;
    // The world reports a destroyed subtree root first, then its children, and marks them all
    // only afterwards: the roots still alive here tell which objects are on their way out.
    std::erase_if(destroyRoots_, [](const Ref<GameObject>& r) { return !r; });
    bool inKnownSubtree = false;
    for (const Ref<GameObject>& r : destroyRoots_)
        if (go->transform()->IsChildOf(r.Get()->transform())) inKnownSubtree = true;
    if (!inKnownSubtree) destroyRoots_.push_back(go);
    // Handlers run from Remove may add components to this object: index, do not iterate.
    for (size_t i = 0; i < go->components().size(); ++i) {
        auto* c = ComponentCast<Collider2D>(go->components()[i].get());
        if (c && c->slot_ >= 0) Remove(c);
    }
}

// ---- step ----------------------------------------------------------------------------------

void Physics2D::Step() {
    // A handler cannot run a step inside the step that called it.
    if (stepping_) return;
    stepping_ = true;
    SyncBodies();
    FindNewPairs();
    UpdatePairs();
    Dispatch();
    stepping_ = false;
}

void Physics2D::SyncBodies() {
    const size_t n = bodies_.size();
    for (size_t i = 0; i < n; ++i) {
        // Colliders and their transforms are spread over memory: ask for the collider a few
        // records ahead, and for the transform of one whose collider was asked for earlier.
        constexpr size_t kAhead = 8;
        if (i + kAhead < n && colliders_[i + kAhead]) __builtin_prefetch(colliders_[i + kAhead]);
        if (i + kAhead / 2 < n && colliders_[i + kAhead / 2]) colliders_[i + kAhead / 2]->PrefetchPose();
        Body& b = bodies_[i];
        flags_[i] &= kBox;
        if (!b.collider) continue;
        WorldShape2D shape = b.collider->WorldShape();
        if (!Finite(shape)) {
            // A shape that cannot be placed leaves the tree (with exits) until it can again.
            LeaveTrees(i);
            continue;
        }
        Filter filter{b.collider->categoryBits, b.collider->maskBits};
        Filter& placed = filters_[i];
        bool refilter = b.proxy != b2_nullNode && (filter.category != placed.category || filter.mask != placed.mask);
        if (b.proxy != b2_nullNode && !refilter && shape == b.shape) continue;
        b2Vec2 oldCenter(b.shape.center.x, b.shape.center.y);
        bool turned = b.proxy != b2_nullNode && shape.angle != b.shape.angle;
        travel_[i] += TriggerBounds::Travel(b.shape, shape);
        b.shape = shape;
        PlaceShape(i, shape);
        if (refilter) flags_[i] |= kRefilter;
        placed = filter;
        const size_t tree = TreeOf(filter.category, TriggerBounds::IsLarge(hot_[i].tight, b.proxy != b2_nullNode && (b.tree & 1)));
        if (b.proxy != b2_nullNode && tree != b.tree) {
            Tree(b.tree).DestroyProxy(b.proxy);
            b.proxy = b2_nullNode;
        }
        const b2AABB broad = turned ? TriggerBounds::TurningBounds(hot_[i].center, frames_[i].half) : hot_[i].tight;
        if (b.proxy == b2_nullNode) {
            b.tree = static_cast<uint8_t>(tree);
            treeCategories_[tree] |= filter.category;
            b.proxy = Tree(tree).CreateProxy(broad, ToUserData(static_cast<int32_t>(i)));
        } else {
            b2Vec2 move = TriggerBounds::PredictedMove(hot_[i].center - oldCenter);
            bool reinserted = !TriggerBounds::StillFits(fat_[i], broad, move) &&
                              Tree(tree).MoveProxy(b.proxy, broad, TriggerBounds::Stretch(move));
            if (!reinserted && !refilter) continue;
        }
        // A new mask may meet colliders the old one did not: the proxy queries again.
        fat_[i] = Tree(b.tree).GetFatAABB(b.proxy);
        flags_[i] |= kMoved;
        moveBuffer_.push_back(static_cast<int32_t>(i));
    }
}

void Physics2D::PlaceShape(size_t i, const WorldShape2D& shape) {
    Hot& h = hot_[i];
    b2Vec2 c(shape.center.x, shape.center.y);
    h.center = c;
    if (shape.kind == WorldShape2D::Kind::Box) {
        // A zero-sized box would make a degenerate polygon; keep it a speck.
        float hx = std::max(shape.halfSize.x, b2_linearSlop * 0.1f);
        float hy = std::max(shape.halfSize.y, b2_linearSlop * 0.1f);
        boxes_[i].SetAsBox(hx, hy, c, shape.angle);
        boxes_[i].ComputeAABB(&h.tight, Identity(), 0);
        b2Rot r(shape.angle);
        frames_[i].axis.Set(r.c, r.s);
        frames_[i].half.Set(hx, hy);
        h.radius = 0;
        flags_[i] |= kChanged | kBox;
    } else {
        circles_[i].m_p = c;
        circles_[i].m_radius = shape.radius;
        circles_[i].ComputeAABB(&h.tight, Identity(), 0);
        h.radius = shape.radius;
        flags_[i] = static_cast<uint8_t>((flags_[i] & ~kBox) | kChanged);
    }
}

void Physics2D::LeaveTrees(size_t i) {
    Body& b = bodies_[i];
    if (b.proxy == b2_nullNode) return;
    for (const PairLink& link : links_[i]) {
        if (!LinkLive(link)) continue;
        QueueExits(link.pair);
        FreePair(link.pair);
    }
    links_[i].clear();
    Tree(b.tree).DestroyProxy(b.proxy);
    b.proxy = b2_nullNode;
}

bool Physics2D::Meets(size_t sa, size_t sb) const {
    const Filter& fa = filters_[sa];
    const Filter& fb = filters_[sb];
    return (fa.category & fb.mask) != 0 && (fb.category & fa.mask) != 0 && objects_[sa] != objects_[sb];
}

bool Physics2D::QueryCallback(int32_t proxyId) {
    int32_t other = FromUserData(queryTree_->GetUserData(proxyId));
    if (other == queryBody_) return true;
    auto o = static_cast<size_t>(other);
    // Both re-inserted this step: the pair is found from the one with the larger record.
    if ((flags_[o] & kMoved) && other > queryBody_) return true;
    if (stamp_[o] == nextStamp_) return true;  // already a pair
    if (!Meets(static_cast<size_t>(queryBody_), o)) return true;
    stamp_[o] = nextStamp_;
    AddPair(queryBody_, other);
    return true;
}

void Physics2D::FindNewPairs() {
    for (int32_t s : moveBuffer_) {
        auto i = static_cast<size_t>(s);
        // Stamping the body's partners makes "is this pair known" one look-up per hit; the walk
        // also sweeps out the links of pairs freed since.
        ++nextStamp_;
        std::erase_if(links_[i], [this](const PairLink& l) {
            if (!LinkLive(l)) return true;
            stamp_[static_cast<size_t>(l.other)] = nextStamp_;
            return false;
        });
        queryBody_ = s;
        const uint32_t mask = filters_[i].mask;
        for (size_t t = 0; t < kTreeCount; ++t) {
            if (!trees_[t] || (treeCategories_[t] & mask) == 0) continue;
            queryTree_ = trees_[t].get();
            queryTree_->Query(this, fat_[i]);
        }
    }
    moveBuffer_.clear();
    queryBody_ = -1;
    queryTree_ = nullptr;
}

void Physics2D::PushLink(size_t body, PairLink link) {
    std::vector<PairLink>& list = links_[body];
    // Stale links pile up on a body that never queries (a still area with traffic through it).
    if (list.size() >= 2 * static_cast<size_t>(liveLinks_[body]) + 8) SweepLinks(body);
    list.push_back(link);
    ++liveLinks_[body];
}

void Physics2D::SweepLinks(size_t body) {
    std::erase_if(links_[body], [this](const PairLink& l) { return !LinkLive(l); });
}

void Physics2D::AddPair(int32_t s1, int32_t s2) {
    int32_t pi;
    if (!freePairs_.empty()) {
        pi = freePairs_.back();
        freePairs_.pop_back();
    } else {
        pi = static_cast<int32_t>(pairs_.size());
        pairs_.emplace_back();
        pairGen_.push_back(0);
        pairSerial_.push_back(0);
    }
    Pair& p = pairs_[static_cast<size_t>(pi)];
    p.a = std::min(s1, s2);
    p.b = std::max(s1, s2);
    p.state = kFresh;
    p.retestAt = 0;
    const uint32_t gen = pairGen_[static_cast<size_t>(pi)];
    PushLink(static_cast<size_t>(p.a), {p.b, pi, gen});
    PushLink(static_cast<size_t>(p.b), {p.a, pi, gen});
    ++pairCount_;
}

void Physics2D::FreePair(int32_t pi) {
    Pair& p = pairs_[static_cast<size_t>(pi)];
    --liveLinks_[static_cast<size_t>(p.a)];
    --liveLinks_[static_cast<size_t>(p.b)];
    p.a = p.b = -1;
    p.state = 0;
    ++pairGen_[static_cast<size_t>(pi)];
    freePairs_.push_back(pi);
    --pairCount_;
}

const b2Shape* Physics2D::ShapeOf(size_t s) const {
    return (flags_[s] & kBox) ? static_cast<const b2Shape*>(&boxes_[s]) : &circles_[s];
}

bool Physics2D::ShapesTouch(size_t sa, size_t sb, float& keep) const {
    const Hot& ha = hot_[sa];
    const Hot& hb = hot_[sb];
    // Rounding in the centres and extents is far below this.
    constexpr float kSafety = 1e-4f;
    // Bounds that miss settle most candidate pairs before any exact test.
    keep = TriggerBounds::Gap(ha.tight, hb.tight) - kSafety;
    if (keep > -kSafety) return false;
    keep = 0;
    const bool boxA = (flags_[sa] & kBox) != 0, boxB = (flags_[sb] & kBox) != 0;
    if (!boxA && !boxB) {
        // Two circles touch when the centres are closer than the radii's sum; only within
        // rounding of that sum is Box2D asked, so every answer is the one it would give.
        b2Vec2 d = hb.center - ha.center;
        float dist2 = d.x * d.x + d.y * d.y;
        float sum = ha.radius + hb.radius;
        float tolerance = 1e-5f * (1 + sum);
        float inner = sum - tolerance, outer = sum + tolerance;
        if (inner > 0 && dist2 < inner * inner) {
            // They stay overlapping until the centres have drawn apart to the inner bound.
            keep = inner - std::sqrt(dist2) - kSafety;
            return true;
        }
        if (dist2 > outer * outer) {
            keep = std::sqrt(dist2) - outer - kSafety;
            return false;
        }
    } else if (boxA != boxB) {
        // A circle clearly beyond the box on one of the box's own axes misses it (the turned
        // bar's bounds are much larger than the bar).
        const Hot& box = boxA ? ha : hb;
        const Hot& circle = boxA ? hb : ha;
        const BoxFrame& frame = frames_[boxA ? sa : sb];
        b2Vec2 d = circle.center - box.center;
        float along = std::fabs(d.x * frame.axis.x + d.y * frame.axis.y) - frame.half.x;
        float across = std::fabs(d.y * frame.axis.x - d.x * frame.axis.y) - frame.half.y;
        float beyond = std::max(along, across) - (circle.radius + b2_polygonRadius + 1e-3f);
        if (beyond > 0) {
            keep = beyond - kSafety;
            return false;
        }
    }
    return b2TestOverlap(ShapeOf(sa), 0, ShapeOf(sb), 0, Identity(), Identity());
}

void Physics2D::UpdatePairs() {
    const size_t n = pairs_.size();
    // The bodies of a pair are anywhere in memory: ask for those of a pair a little ahead while
    // this one is tested.
    constexpr size_t kAhead = 8;
    for (size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) {
            const Pair& next = pairs_[i + kAhead];
            if (next.a >= 0) {
                __builtin_prefetch(&hot_[static_cast<size_t>(next.a)]);
                __builtin_prefetch(&hot_[static_cast<size_t>(next.b)]);
            }
        }
        Pair& p = pairs_[i];
        if (p.a < 0) continue;
        auto sa = static_cast<size_t>(p.a), sb = static_cast<size_t>(p.b);
        const uint8_t f = flags_[sa] | flags_[sb];
        if (!(p.state & kFresh) && (f & kChanged) == 0) continue;
        p.state &= ~kFresh;
        auto pi = static_cast<int32_t>(i);
        // Fat boxes that stayed put still overlap, as they did when the pair was made.
        if (((f & kRefilter) && !Meets(sa, sb)) ||
            ((f & kMoved) && !b2TestOverlap(fat_[sa], fat_[sb]))) {
            QueueExits(pi);
            FreePair(pi);
            continue;
        }
        // The two cannot have gone far enough since the last test to change its answer.
        const double travel = travel_[sa] + travel_[sb];
        if (travel < p.retestAt) continue;
        float keep = 0;
        const bool overlap = ShapesTouch(sa, sb, keep);
        p.retestAt = travel + static_cast<double>(std::max(0.0f, keep));
        if (overlap == ((p.state & kTouching) != 0)) continue;
        if (overlap) {
            p.state |= kTouching;
            pairSerial_[i] = nextSerial_++;
            QueueEnter(pi);
        } else {
            QueueExits(pi);
            p.state &= ~kTouching;
        }
    }
}

void Physics2D::QueueEnter(int32_t pi) {
    const Pair& p = pairs_[static_cast<size_t>(pi)];
    const auto a = static_cast<size_t>(p.a), b = static_cast<size_t>(p.b);
    const uint64_t serial = pairSerial_[static_cast<size_t>(pi)];
    enters_.push_back({objects_[a], colliders_[a], colliders_[b], serial, pi, true, false});
    enters_.push_back({objects_[b], colliders_[b], colliders_[a], serial, pi, false, false});
}

void Physics2D::QueueExits(int32_t pi) {
    Pair& p = pairs_[static_cast<size_t>(pi)];
    if (!(p.state & (kToldA | kToldB))) return;
    const auto a = static_cast<size_t>(p.a), b = static_cast<size_t>(p.b);
    const uint64_t serial = pairSerial_[static_cast<size_t>(pi)];
    if (p.state & kToldA) exits_.push_back({objects_[a], colliders_[a], colliders_[b], serial, pi, true, false});
    if (p.state & kToldB) exits_.push_back({objects_[b], colliders_[b], colliders_[a], serial, pi, false, false});
    p.state &= ~(kToldA | kToldB);
}

// ---- dispatch ------------------------------------------------------------------------------

bool Physics2D::EpisodeLive(const Event& e) const {
    if (e.pair < 0 || static_cast<size_t>(e.pair) >= pairs_.size()) return false;
    const Pair& p = pairs_[static_cast<size_t>(e.pair)];
    return p.a >= 0 && (p.state & kTouching) && pairSerial_[static_cast<size_t>(e.pair)] == e.serial;
}

void Physics2D::PrefetchDelivery(const std::vector<Event>& queue, size_t i) {
    // The objects that hear the callbacks are spread over memory: ask for an object a few
    // entries ahead, and for the component list and handle of one asked for earlier. An entry
    // not done names an object that is still there.
    constexpr size_t kAhead = 8;
    if (i + kAhead < queue.size()) __builtin_prefetch(queue[i + kAhead].target);
    if (i + kAhead / 2 < queue.size() && !queue[i + kAhead / 2].done) {
        const GameObject* go = queue[i + kAhead / 2].target;
        __builtin_prefetch(go->components().data());
        __builtin_prefetch(go->Token().get());
    }
}

void Physics2D::Dispatch() {
    // Nothing is queued while this runs (steps do not nest), so the queues keep their places;
    // removals only mark entries done. Entries are copied out: a handler may clear the world.
    for (size_t i = 0; i < exits_.size(); ++i) {
        PrefetchDelivery(exits_, i);
        if (exits_[i].done) continue;
        exits_[i].done = true;
        Event e = exits_[i];
        Deliver(e.target, e.other, false, nullptr);
    }
    for (size_t i = 0; i < enters_.size(); ++i) {
        PrefetchDelivery(enters_, i);
        if (enters_[i].done) continue;
        enters_[i].done = true;
        Event e = enters_[i];
        if (!EpisodeLive(e)) continue;
        Pair& p = pairs_[static_cast<size_t>(e.pair)];
        p.state |= e.sideA ? kToldA : kToldB;
        Deliver(e.target, e.other, true, &e);
    }
    exits_.clear();
    enters_.clear();
}

void Physics2D::Deliver(GameObject* target, Collider2D* other, bool enter, const Event* episode) {
    if (target->IsDestroyed()) return;
    // The object's destruction (seen by the destroy listener) ends the loop before its memory
    // can go, so no handle is needed to watch it.
    Delivery d{target, false, delivering_};
    delivering_ = &d;
    // The transform always comes first and has no contact steps.
    for (size_t i = 1;; ++i) {
        // A destroyed object hears nothing more; an enter stops once its touch has ended (the
        // components that heard it have heard the exit too).
        if (d.gone || target->IsDestroyed() || i >= target->components().size()) break;
        if (episode && !EpisodeLive(*episode)) break;
        Component* c = target->components()[i].get();
        if (HearsNothing(c) || c->IsDestroyed()) continue;
        if (!c->Overrides(enter ? Component::kTriggerEnterStep : Component::kTriggerExitStep)) continue;
        try {
            if (enter)
                c->OnTriggerEnter2D(other);
            else
                c->OnTriggerExit2D(other);
        } catch (...) {
            World::ReportException(c, enter ? "OnTriggerEnter2D" : "OnTriggerExit2D", std::current_exception());
        }
    }
    delivering_ = d.outer;
}

// ---- queries -------------------------------------------------------------------------------

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 point, float radius, uint32_t mask) {
    Physics2D& self = Get();
    std::vector<Collider2D*> out;
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(radius) || radius < 0) return out;
    b2CircleShape probe;
    probe.m_p.Set(point.x, point.y);
    probe.m_radius = radius;
    b2AABB aabb;
    probe.ComputeAABB(&aabb, Identity(), 0);
    struct Collect {
        Physics2D& sys;
        const b2DynamicTree* tree;
        const b2CircleShape& probe;
        uint32_t mask;
        std::vector<Collider2D*>& out;
        bool QueryCallback(int32_t proxyId) {
            auto s = static_cast<size_t>(FromUserData(tree->GetUserData(proxyId)));
            if ((sys.filters_[s].category & mask) == 0) return true;
            if (b2TestOverlap(&probe, 0, sys.ShapeOf(s), 0, Identity(), Identity())) out.push_back(sys.bodies_[s].collider);
            return true;
        }
    } collect{self, nullptr, probe, mask, out};
    for (size_t t = 0; t < kTreeCount; ++t) {
        if (!self.trees_[t] || (self.treeCategories_[t] & mask) == 0) continue;
        collect.tree = self.trees_[t].get();
        collect.tree->Query(&collect, aabb);
    }
    return out;
}

}  // namespace eng
