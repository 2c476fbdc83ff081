#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <cstdio>
namespace eng {
struct DbgCounters { long steps=0, adds=0, frees=0, queries=0, hits=0, tests=0, gjk=0, ee=0, xx=0, ex=0; ~DbgCounters(){ if(steps) std::fprintf(stderr,"steps %ld adds %.0f frees %.0f queries %.0f hits %.0f tests %.0f gjk %.0f\n",steps,adds*1.0/steps,frees*1.0/steps,queries*1.0/steps,hits*1.0/steps,tests*1.0/steps,gjk*1.0/steps);} } gDbg;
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

}  // namespace

Physics2D& Physics2D::Get() {
    static Physics2D p;
    return p;
}

Physics2D::Physics2D() : tree_(std::make_unique<b2DynamicTree>()) {}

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
    tree_ = std::make_unique<b2DynamicTree>();
    bodies_.clear();
    hot_.clear();
    flags_.clear();
    objects_.clear();
    circles_.clear();
    links_.clear();
    stamp_.clear();
    pairs_.clear();
    freeBody_ = freePair_ = -1;
    colliderCount_ = pairCount_ = 0;
    moveBuffer_.clear();
    exits_.clear();
    enters_.clear();
    destroyRoots_.clear();
}

size_t Physics2D::touchingPairCount() const {
    size_t n = 0;
    for (const Pair& p : pairs_) n += (p.a >= 0 && p.touching) ? 1 : 0;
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
        flags_.push_back(0);
        objects_.push_back(nullptr);
        circles_.emplace_back();
        links_.emplace_back();
        stamp_.push_back(0);
    }
    auto i = static_cast<size_t>(s);
    bodies_[i].collider = c;
    bodies_[i].proxy = b2_nullNode;  // enters the tree, and meets its overlaps, at the next step
    bodies_[i].nextFree = -1;
    hot_[i] = Hot{};
    flags_[i] = 0;
    objects_[i] = c->gameObject();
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
        const Pair& p = pairs_[static_cast<size_t>(link.pair)];
        const auto a = static_cast<size_t>(p.a), b = static_cast<size_t>(p.b);
        if (p.toldA) out.push_back({objects_[a], bodies_[b].collider});
        if (p.toldB) out.push_back({objects_[b], bodies_[a].collider});
    }
    while (!links_[i].empty()) FreePair(links_[i].back().pair);
    if (bodies_[i].proxy != b2_nullNode) tree_->DestroyProxy(bodies_[i].proxy);
    bodies_[i].proxy = b2_nullNode;
    bodies_[i].collider = nullptr;
    bodies_[i].nextFree = freeBody_;
    objects_[i] = nullptr;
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
        auto* c = dynamic_cast<Collider2D*>(go->components()[i].get());
        if (c && c->slot_ >= 0) Remove(c);
    }
}

// ---- step ----------------------------------------------------------------------------------

void Physics2D::Step() {
    // A handler cannot run a step inside the step that called it.
    if (stepping_) return;
    stepping_ = true;
    ++gDbg.steps;
    SyncBodies();
    FindNewPairs();
    UpdatePairs();
    Dispatch();
    stepping_ = false;
}

void Physics2D::SyncBodies() {
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Body& b = bodies_[i];
        Hot& h = hot_[i];
        flags_[i] &= static_cast<uint8_t>(~kChanged);
        if (!b.collider) continue;
        auto s = static_cast<int32_t>(i);
        WorldShape2D shape = b.collider->WorldShape();
        if (!Finite(shape)) {
            // A shape that cannot be placed leaves the tree (with exits) until it can again.
            if (b.proxy != b2_nullNode) {
                while (!links_[i].empty()) {
                    int32_t pi = links_[i].back().pair;
                    QueueExits(pi);
                    FreePair(pi);
                }
                tree_->DestroyProxy(b.proxy);
                b.proxy = b2_nullNode;
            }
            continue;
        }
        if (b.proxy != b2_nullNode && shape == b.shape) continue;
        b2Vec2 oldCenter(b.shape.center.x, b.shape.center.y);
        b.shape = shape;
        bool isBox = shape.kind == WorldShape2D::Kind::Box;
        flags_[i] = static_cast<uint8_t>(kChanged | (isBox ? kBox : 0));
        b2Vec2 c(shape.center.x, shape.center.y);
        if (isBox) {
            // A zero-sized box would make a degenerate polygon; keep it a speck.
            float hx = std::max(shape.halfSize.x, b2_linearSlop * 0.1f);
            float hy = std::max(shape.halfSize.y, b2_linearSlop * 0.1f);
            b.box.SetAsBox(hx, hy, c, shape.angle);
            b.box.ComputeAABB(&h.tight, Identity(), 0);
        } else {
            circles_[i].m_p = c;
            circles_[i].m_radius = shape.radius;
            circles_[i].ComputeAABB(&h.tight, Identity(), 0);
        }
        if (b.proxy == b2_nullNode) {
            b.proxy = tree_->CreateProxy(h.tight, ToUserData(s));
        } else if (!tree_->MoveProxy(b.proxy, h.tight, c - oldCenter)) {
            continue;
        }
        h.fat = tree_->GetFatAABB(b.proxy);
        moveBuffer_.push_back(s);
    }
}

bool Physics2D::QueryCallback(int32_t proxyId) {
    ++gDbg.hits;
    if (proxyId == queryProxy_) return true;
    // Both re-inserted this step: the pair is found from the one with the larger id.
    if (tree_->WasMoved(proxyId) && proxyId > queryProxy_) return true;
    int32_t other = FromUserData(tree_->GetUserData(proxyId));
    uint64_t& stamp = stamp_[static_cast<size_t>(other)];
    if (stamp == nextStamp_) return true;  // already a pair
    stamp = nextStamp_;
    AddPair(queryBody_, other);
    return true;
}

void Physics2D::FindNewPairs() {
    for (int32_t s : moveBuffer_) {
        auto i = static_cast<size_t>(s);
        // Stamping the body's partners makes "is this pair known" one look-up per hit.
        ++nextStamp_;
        for (const PairLink& link : links_[i]) stamp_[static_cast<size_t>(link.other)] = nextStamp_;
        queryBody_ = s;
        queryProxy_ = bodies_[i].proxy;
        ++gDbg.queries;
        tree_->Query(this, hot_[i].fat);
    }
    for (int32_t s : moveBuffer_) tree_->ClearMoved(bodies_[static_cast<size_t>(s)].proxy);
    moveBuffer_.clear();
    queryBody_ = -1;
    queryProxy_ = b2_nullNode;
}

void Physics2D::AddPair(int32_t s1, int32_t s2) {
    auto i1 = static_cast<size_t>(s1), i2 = static_cast<size_t>(s2);
    if (objects_[i1] == objects_[i2]) return;
    ++gDbg.adds;
    int32_t pi;
    if (freePair_ >= 0) {
        pi = freePair_;
        freePair_ = pairs_[static_cast<size_t>(pi)].nextFree;
    } else {
        pi = static_cast<int32_t>(pairs_.size());
        pairs_.emplace_back();
    }
    Pair& p = pairs_[static_cast<size_t>(pi)];
    p = Pair{};
    p.a = std::min(s1, s2);
    p.b = std::max(s1, s2);
    auto& la = links_[static_cast<size_t>(p.a)];
    auto& lb = links_[static_cast<size_t>(p.b)];
    p.linkA = static_cast<int32_t>(la.size());
    p.linkB = static_cast<int32_t>(lb.size());
    la.push_back({p.b, pi});
    lb.push_back({p.a, pi});
    ++pairCount_;
}

void Physics2D::Unlink(int32_t body, int32_t pos) {
    auto& list = links_[static_cast<size_t>(body)];
    PairLink last = list.back();
    list.pop_back();
    if (static_cast<size_t>(pos) == list.size()) return;
    list[static_cast<size_t>(pos)] = last;
    Pair& moved = pairs_[static_cast<size_t>(last.pair)];
    (moved.a == body ? moved.linkA : moved.linkB) = pos;
}

void Physics2D::FreePair(int32_t pi) {
    ++gDbg.frees;
    Pair& p = pairs_[static_cast<size_t>(pi)];
    Unlink(p.a, p.linkA);
    Unlink(p.b, p.linkB);
    p.a = p.b = -1;
    p.touching = p.toldA = p.toldB = false;
    p.nextFree = freePair_;
    freePair_ = pi;
    --pairCount_;
}

const b2Shape* Physics2D::ShapeOf(size_t s) const {
    return (flags_[s] & kBox) ? static_cast<const b2Shape*>(&bodies_[s].box) : &circles_[s];
}

bool Physics2D::ShapesTouch(size_t sa, size_t sb) const {
    // Bounds that miss settle most candidate pairs before the exact test.
    ++gDbg.tests;
    return b2TestOverlap(hot_[sa].tight, hot_[sb].tight) && ++gDbg.gjk &&
           b2TestOverlap(ShapeOf(sa), 0, ShapeOf(sb), 0, Identity(), Identity());
}

void Physics2D::UpdatePairs() {
    const size_t n = pairs_.size();
    for (size_t i = 0; i < n; ++i) {
        Pair& p = pairs_[i];
        if (p.a < 0) continue;
        auto sa = static_cast<size_t>(p.a), sb = static_cast<size_t>(p.b);
        if (!p.fresh && ((flags_[sa] | flags_[sb]) & kChanged) == 0) continue;
        p.fresh = false;
        auto pi = static_cast<int32_t>(i);
        if (!b2TestOverlap(hot_[sa].fat, hot_[sb].fat)) {
            QueueExits(pi);
            FreePair(pi);
            continue;
        }
        bool overlap = ShapesTouch(sa, sb);
        if (overlap && !p.touching) {
            p.touching = true;
            p.serial = nextSerial_++;
            QueueEnter(pi);
        } else if (!overlap && p.touching) {
            QueueExits(pi);
            p.touching = false;
        }
    }
}

void Physics2D::QueueEnter(int32_t pi) {
    const Pair& p = pairs_[static_cast<size_t>(pi)];
    const auto a = static_cast<size_t>(p.a), b = static_cast<size_t>(p.b);
    enters_.push_back({objects_[a], bodies_[a].collider, bodies_[b].collider, p.serial, pi, true, false});
    enters_.push_back({objects_[b], bodies_[b].collider, bodies_[a].collider, p.serial, pi, false, false});
}

void Physics2D::QueueExits(int32_t pi) {
    Pair& p = pairs_[static_cast<size_t>(pi)];
    const auto a = static_cast<size_t>(p.a), b = static_cast<size_t>(p.b);
    if (p.toldA) exits_.push_back({objects_[a], bodies_[a].collider, bodies_[b].collider, p.serial, pi, true, false});
    if (p.toldB) exits_.push_back({objects_[b], bodies_[b].collider, bodies_[a].collider, p.serial, pi, false, false});
    p.toldA = p.toldB = false;
}

// ---- dispatch ------------------------------------------------------------------------------

bool Physics2D::EpisodeLive(const Event& e) const {
    if (e.pair < 0 || static_cast<size_t>(e.pair) >= pairs_.size()) return false;
    const Pair& p = pairs_[static_cast<size_t>(e.pair)];
    return p.a >= 0 && p.touching && p.serial == e.serial;
}

void Physics2D::Dispatch() {
    // Nothing is queued while this runs (steps do not nest), so the queues keep their places;
    // removals only mark entries done. Entries are copied out: a handler may clear the world.
    for (size_t i = 0; i < exits_.size(); ++i) {
        if (exits_[i].done) continue;
        exits_[i].done = true;
        Event e = exits_[i];
        Deliver(e.target, e.other, false, nullptr);
    }
    for (size_t i = 0; i < enters_.size(); ++i) {
        if (enters_[i].done) continue;
        enters_[i].done = true;
        Event e = enters_[i];
        if (!EpisodeLive(e)) continue;
        Pair& p = pairs_[static_cast<size_t>(e.pair)];
        (e.sideA ? p.toldA : p.toldB) = true;
        Deliver(e.target, e.other, true, &e);
    }
    exits_.clear();
    enters_.clear();
}

void Physics2D::Deliver(GameObject* target, Collider2D* other, bool enter, const Event* episode) {
    if (target->IsDestroyed()) return;
    Ref<GameObject> alive = target;
    size_t n = target->components().size();
    // The transform always comes first and has no contact steps.
    for (size_t i = 1; i < n; ++i) {
        // A destroyed object hears nothing more; an enter stops once its touch has ended (the
        // components that heard it have heard the exit too).
        if (!alive || i >= target->components().size()) return;
        if (episode && !EpisodeLive(*episode)) return;
        Component* c = target->components()[i].get();
        if (c->IsDestroyed()) continue;
        try {
            if (enter)
                c->OnTriggerEnter2D(other);
            else
                c->OnTriggerExit2D(other);
        } catch (...) {
            World::ReportException(c, enter ? "OnTriggerEnter2D" : "OnTriggerExit2D", std::current_exception());
        }
    }
}

// ---- queries -------------------------------------------------------------------------------

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 point, float radius) {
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
        const b2CircleShape& probe;
        std::vector<Collider2D*>& out;
        bool QueryCallback(int32_t proxyId) {
            auto s = static_cast<size_t>(FromUserData(sys.tree_->GetUserData(proxyId)));
            if (b2TestOverlap(&probe, 0, sys.ShapeOf(s), 0, Identity(), Identity())) out.push_back(sys.bodies_[s].collider);
            return true;
        }
    } collect{self, probe, out};
    self.tree_->Query(&collect, aabb);
    return out;
}

}  // namespace eng
