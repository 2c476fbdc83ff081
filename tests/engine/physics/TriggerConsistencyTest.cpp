// A busy scene: after every step, what each object has been told it touches must be exactly what
// a direct overlap test of the current shapes says, whatever moved, changed, left or arrived.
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
    std::set<const eng::Collider2D*> touching;
    int faults = 0;
    float destroyChance = 0;
    std::mt19937* rng = nullptr;
    void OnTriggerEnter2D(eng::Collider2D* other) override {
        if (!touching.insert(other).second) ++faults;  // entered twice without an exit
        if (rng && std::uniform_real_distribution<float>(0, 1)(*rng) < destroyChance) eng::Destroy(other->gameObject());
    }
    void OnTriggerExit2D(eng::Collider2D* other) override {
        if (touching.erase(other) == 0) ++faults;  // exit without an enter
    }
};

bool Touch(const eng::WorldShape2D& a, const eng::WorldShape2D& b) {
    b2CircleShape ca, cb;
    b2PolygonShape pa, pb;
    auto make = [](const eng::WorldShape2D& s, b2CircleShape& c, b2PolygonShape& p) -> const b2Shape* {
        if (s.kind == eng::WorldShape2D::Kind::Box) {
            p.SetAsBox(s.halfSize.x, s.halfSize.y, {s.center.x, s.center.y}, s.angle);
            return &p;
        }
        c.m_p.Set(s.center.x, s.center.y);
        c.m_radius = s.radius;
        return &c;
    };
    b2Transform id;
    id.SetIdentity();
    return b2TestOverlap(make(a, ca, pa), 0, make(b, cb, pb), 0, id, id);
}

using TriggerConsistencyTest = physics_test::TriggerFixture;

TEST_F(TriggerConsistencyTest, ToldContactsMatchDirectOverlapTestsThroughABusyScene) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> unit(0, 1);
    std::vector<eng::Ref<eng::GameObject>> objects;
    int made = 0;
    auto spawn = [&] {
        std::string name = "o";
        name += std::to_string(made++);
        auto* go = eng::GameObject::Create(name);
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
        objects.push_back(go);
    };
    for (int i = 0; i < 60; ++i) spawn();

    for (int step = 0; step < 150; ++step) {
        for (auto& r : objects) {
            eng::GameObject* go = r.Get();
            if (!go) continue;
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
        if (unit(rng) < 0.3f) spawn();
        Frames(1);

        // Every live, taking-part collider against every other: told state equals overlap now.
        std::vector<eng::GameObject*> live;
        for (auto& r : objects)
            if (r) live.push_back(r.Get());
        for (eng::GameObject* a : live) {
            auto* tracker = a->GetComponent<TouchTracker>();
            ASSERT_EQ(tracker->faults, 0) << a->name << " at step " << step;
            auto* ca = a->GetComponent<eng::Collider2D>();
            std::set<const eng::Collider2D*> expected;
            if (ca->isActiveAndEnabled())
                for (eng::GameObject* b : live) {
                    auto* cb = b->GetComponent<eng::Collider2D>();
                    if (b != a && cb->isActiveAndEnabled() && Touch(ca->WorldShape(), cb->WorldShape())) expected.insert(cb);
                }
            ASSERT_EQ(tracker->touching, expected) << a->name << " at step " << step;
        }
    }
}

}  // namespace
