// A busy scene: after every step, what each object has been told it touches must be exactly what
// a direct overlap test of the current shapes (and filters) says, whatever moved, changed, left or
// arrived.
#include <gtest/gtest.h>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "TriggerTestSupport.h"

namespace {

// Keeps the set of colliders its object has heard enter and not yet exit.
class TouchTracker : public eng::Component {
public:
    // The pointers serve as identities. An object that is destroyed, disabled or filtered out must
    // cause an exit, or its address stays here and no longer matches the direct test.
    std::set<const eng::Collider2D*> touching;
    // Counted here and judged after the step, because the callbacks themselves cannot end the
    // test.
    int faults = 0;
    float destroyChance = 0;
    // Borrowed from the test, whose generator must outlive the stepping. Null turns the random
    // destruction off.
    std::mt19937* rng = nullptr;
    void OnTriggerEnter2D(eng::Collider2D* other) override {
        if (!touching.insert(other).second) ++faults;  // entered twice without an exit
        // Destroys the other object from inside a callback, so removals also happen while events
        // are being delivered.
        if (rng && std::uniform_real_distribution<float>(0, 1)(*rng) < destroyChance) eng::Destroy(other->gameObject());
    }
    void OnTriggerExit2D(eng::Collider2D* other) override {
        if (touching.erase(other) == 0) ++faults;  // exit without an enter
    }
};

// An independent answer to compare with: it gives the two world shapes straight to Box2D, without
// the engine's search for pairs. Filters are not considered here; the caller checks them.
bool Touch(const eng::WorldShape2D& a, const eng::WorldShape2D& b) {
    // One circle and one polygon for each side, so that make can return a pointer to whichever it
    // filled. They have to live until the overlap test has run.
    b2CircleShape ca, cb;
    b2PolygonShape pa, pb;
    auto make = [](const eng::WorldShape2D& s, b2CircleShape& c, b2PolygonShape& p) -> const b2Shape* {
        if (s.kind == eng::WorldShape2D::Kind::Box) {
            // SetAsBox takes half sizes and an angle in radians. Centre and angle go into the
            // shape itself.
            p.SetAsBox(s.halfSize.x, s.halfSize.y, {s.center.x, s.center.y}, s.angle);
            return &p;
        }
        c.m_p.Set(s.center.x, s.center.y);
        c.m_radius = s.radius;
        return &c;
    };
    // The shapes are already in world coordinates, so both transforms stay identity; a real one
    // would move them twice.
    b2Transform id;
    id.SetIdentity();
    return b2TestOverlap(make(a, ca, pa), 0, make(b, cb, pb), 0, id, id);
}

// Every live, taking-part collider against every other: told state equals overlap now (shapes
// that touch, on different objects, whose filters let them meet).
::testing::AssertionResult ToldMatchesOverlaps(const std::vector<eng::Ref<eng::GameObject>>& objects, int step) {
    // A reference to a destroyed object tests false, so the caller can keep dead entries in its
    // list for the whole run.
    std::vector<eng::GameObject*> live;
    for (auto& r : objects)
        if (r) live.push_back(r.Get());
    for (eng::GameObject* a : live) {
        auto* tracker = a->GetComponent<TouchTracker>();
        // Tested before the sets, because a doubled or stray event can still leave a set that
        // looks right.
        if (tracker->faults != 0) return ::testing::AssertionFailure() << a->name << " heard unbalanced events at step " << step;
        auto* ca = a->GetComponent<eng::Collider2D>();
        // Stays empty when a's own collider is off or inactive, so that object must have heard an
        // exit for each contact it had. Each pair is visited from both sides.
        std::set<const eng::Collider2D*> expected;
        if (ca->isActiveAndEnabled())
            for (eng::GameObject* b : live) {
                auto* cb = b->GetComponent<eng::Collider2D>();
                if (b != a && cb->isActiveAndEnabled() && ca->CanMeet(*cb) && Touch(ca->WorldShape(), cb->WorldShape()))
                    expected.insert(cb);
            }
        if (tracker->touching != expected)
            return ::testing::AssertionFailure() << a->name << " was told " << tracker->touching.size() << " touches, "
                                                 << expected.size() << " expected, at step " << step;
    }
    return ::testing::AssertionSuccess();
}

using TriggerConsistencyTest = physics_test::TriggerFixture;

TEST_F(TriggerConsistencyTest, ToldContactsMatchDirectOverlapTestsThroughABusyScene) {
    // The fixed seed repeats the same scene with the same standard library, so a failing step can
    // be reached again.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> unit(0, 1);
    std::vector<eng::Ref<eng::GameObject>> objects;
    int made = 0;
    auto spawn = [&] {
        std::string name = "o";
        name += std::to_string(made++);
        auto* go = eng::GameObject::Create(name);
        // Sixty objects start on a field of 8 by 8, dense enough for many contacts at once.
        go->transform()->SetPosition({unit(rng) * 8 - 4, unit(rng) * 8 - 4, 0});
        go->transform()->SetEulerAngles({0, 0, unit(rng) * 360});
        go->transform()->SetLocalScale({0.5f + unit(rng), 0.5f + unit(rng), 1});
        if (unit(rng) < 0.3f)
            go->AddComponent<eng::BoxCollider2D>()->size = {0.3f + unit(rng), 0.3f + unit(rng)};
        else
            go->AddComponent<eng::CircleCollider2D>()->radius = 0.2f + unit(rng) * 0.6f;
        auto* t = go->AddComponent<TouchTracker>();
        t->rng = &rng;
        t->destroyChance = 0.01f;
        // Kept as a Ref, so it reads as empty once the object is destroyed.
        objects.push_back(go);
    };
    for (int i = 0; i < 60; ++i) spawn();

    for (int step = 0; step < 150; ++step) {
        for (auto& r : objects) {
            // Looked up again at each step, since a callback in the last step may have destroyed
            // the object.
            eng::GameObject* go = r.Get();
            if (!go) continue;
            // One roll picks at most one change: 50% move, 5% new radius, 3% collider switched, 2%
            // object switched, 1% destroyed, and the remaining 39% stay as they are. A box that
            // rolls the radius change is left alone.
            float roll = unit(rng);
            auto* col = go->GetComponent<eng::Collider2D>();
            if (roll < 0.5f) {
                auto p = go->transform()->position();
                go->transform()->SetPosition({p.x + unit(rng) * 0.6f - 0.3f, p.y + unit(rng) * 0.6f - 0.3f, 0});
            } else if (roll < 0.55f) {
                if (auto* c = dynamic_cast<eng::CircleCollider2D*>(col)) c->radius = 0.2f + unit(rng) * 0.6f;
            } else if (roll < 0.58f) {
                col->SetEnabled(!col->enabled());
            } else if (roll < 0.60f) {
                go->SetActive(!go->activeSelf());
            } else if (roll < 0.61f) {
                eng::Destroy(go);
            }
        }
        // Done after the loop, because spawn appends to the list being walked and that would
        // invalidate the loop's iterators.
        if (unit(rng) < 0.3f) spawn();
        Frames(1);

        // Stops at the first mismatch, since later steps would mostly repeat its effects.
        ASSERT_TRUE(ToldMatchesOverlaps(objects, step));
    }
}

TEST_F(TriggerConsistencyTest, ToldContactsMatchThroughFiltersTurnsJumpsAndLargeAreas) {
    // Fast flyers and slow walkers, turning and growing boxes (some growing into large areas),
    // jumps across the field, and filters that change: what each object has been told must
    // still be what a direct test of the shapes and filters says.
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> unit(0, 1);
    const uint32_t categories[] = {1, 2, 4};
    // Everything, everything but 2, the pair 1 and 4, and 2 alone. This also gives one-sided
    // refusals: category 1 with the full mask accepts category 2 with mask 2, but is not accepted
    // in return, so they stay apart.
    const uint32_t masks[] = {eng::Collider2D::kAllCategories, ~2u, 1u | 4u, 2u};
    auto randomFilter = [&](eng::Collider2D* c) {
        c->SetCollisionFilter(categories[rng() % 3], masks[rng() % 4]);
    };
    // velocity is the distance moved in one step and spin the degrees turned in one step.
    struct Mover {
        eng::Ref<eng::GameObject> go;
        eng::Vec2 velocity;
        float spin;
    };
    std::vector<Mover> movers;
    std::vector<eng::Ref<eng::GameObject>> objects;
    for (int i = 0; i < 80; ++i) {
        std::string name = "m";
        name += std::to_string(i);
        auto* go = eng::GameObject::Create(name);
        go->transform()->SetPosition({unit(rng) * 12 - 6, unit(rng) * 12 - 6, 0});
        eng::Collider2D* c;
        float spin = 0;
        if (i % 4 == 0) {
            auto* box = go->AddComponent<eng::BoxCollider2D>();
            box->size = {0.2f + unit(rng), 0.5f + unit(rng)};
            // About half of the boxes keep still in angle; the others turn by up to 10 degrees a
            // step either way.
            spin = unit(rng) < 0.5f ? 0.0f : 20.0f * (unit(rng) - 0.5f);
            c = box;
        } else {
            c = go->AddComponent<eng::CircleCollider2D>();
            static_cast<eng::CircleCollider2D*>(c)->radius = 0.1f + unit(rng) * 0.4f;
        }
        // Roughly three in ten keep the default filter, so filtered and unfiltered colliders mix.
        if (unit(rng) < 0.7f) randomFilter(c);
        go->AddComponent<TouchTracker>();
        // The fast ones cover 0.3 a step, more than the radius of many circles here, and can pass
        // in and out of contact quickly; the slow ones linger.
        float speed = unit(rng) < 0.4f ? 0.3f : 0.03f;
        float dir = unit(rng) * 2 * eng::kPi;
        movers.push_back({go, eng::Vec2{std::cos(dir), std::sin(dir)} * speed, spin});
        objects.push_back(go);
    }

    for (int step = 0; step < 200; ++step) {
        for (Mover& m : movers) {
            // Nothing in this test destroys an object, as the trackers are given no generator, so
            // the reference is used without a null check.
            eng::GameObject* go = m.go.Get();
            eng::Transform* t = go->transform();
            auto p = t->position();
            // Leaving at -6.1 comes back in at 5.9, far from the contacts of the last step, all of
            // which must end together.
            eng::Vec2 next{p.x + m.velocity.x, p.y + m.velocity.y};
            // Off the field: back in on the other side, a jump across it.
            if (next.x < -6) next.x += 12;
            if (next.x > 6) next.x -= 12;
            if (next.y < -6) next.y += 12;
            if (next.y > 6) next.y -= 12;
            t->SetPosition(next);
            if (m.spin != 0) t->SetEulerAngles({0, 0, t->eulerAngles().z + m.spin});
            auto* col = go->GetComponent<eng::Collider2D>();
            // 2% jump to a random place on top of the normal move, 3% take a new filter, 3% change
            // size and 1% switch the collider; the rest just move.
            float roll = unit(rng);
            if (roll < 0.02f) {
                t->SetPosition({unit(rng) * 12 - 6, unit(rng) * 12 - 6, 0});
            } else if (roll < 0.05f) {
                randomFilter(col);
            } else if (roll < 0.08f) {
                // Three in ten of the box resizes give a bar 8 to 12 long, which may later shrink
                // back. A collider that is not a box is a circle here, which makes the static cast
                // below valid.
                if (auto* box = dynamic_cast<eng::BoxCollider2D*>(col))
                    box->size = unit(rng) < 0.3f ? eng::Vec2{8 + unit(rng) * 4, 0.5f} : eng::Vec2{0.2f + unit(rng), 0.5f + unit(rng)};
                else
                    static_cast<eng::CircleCollider2D*>(col)->radius = 0.1f + unit(rng) * 0.4f;
            } else if (roll < 0.09f) {
                col->SetEnabled(!col->enabled());
            }
        }
        Frames(1);
        ASSERT_TRUE(ToldMatchesOverlaps(objects, step));
    }
}

}  // namespace
