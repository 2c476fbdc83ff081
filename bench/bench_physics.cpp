// Trigger physics step at the game's stress size: a swarm of enemies walking in from every side
// of the field towards the player at its centre (about 1 unit/s, as a 20-second walk), with
// thousands of effects among them: straight flyers at 6-10 units/s (bullets, fireballs, waves)
// and, for the rest, slow drifters and turning blades at 1 unit/s (orbs, mines, fields, traps).
// Arguments: enemies, effects, percent of the effects that fly fast. Only Physics2D::Step is
// timed (moving the objects is not).
//
// One core of a shared 15-core AMD EPYC VM (RelWithDebInfo, other builds running alongside):
//   2000/4000/100   11.5 ms   ~39k touching pairs, ~137k candidates, ~20k callbacks per step
//   2000/4000/33     6.8 ms   ~39k touching, ~107k candidates, ~9.5k callbacks
//   2000/4000/0      5.0 ms   ~40k touching,  ~94k candidates, ~3.4k callbacks
//   500/1000/100     0.9 ms   ~2.7k touching,  ~9k candidates, ~1.3k callbacks
// The cost follows the pair count: 2000 enemies of radius 0.5 cover twice the field's area.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/backend/Engine.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"

namespace {

constexpr float kHalfWidth = 10.0f;    // the field is 20 x 35 units
constexpr float kHalfHeight = 17.5f;
constexpr float kStep = 0.02f;

int64_t gEvents = 0;

// Stands in for the game's handlers so every callback costs a real virtual call.
class ContactCounter : public eng::Component {
public:
    void OnTriggerEnter2D(eng::Collider2D*) override { ++gEvents; }
    void OnTriggerExit2D(eng::Collider2D*) override { ++gEvents; }
};

struct Mover {
    eng::Transform* t;
    eng::Vec2 pos, vel;
    float angle = 0, spin = 0;
    bool walker = false;  // enemies walk to the centre; effects fly straight and wrap
};

class Field {
public:
    Field(int enemies, int effects, int fastPercent) : rng_(20240601) {
        std::uniform_real_distribution<float> x(-kHalfWidth, kHalfWidth), y(-kHalfHeight, kHalfHeight);
        std::uniform_real_distribution<float> unit(0, 1);
        for (int i = 0; i < enemies; ++i) {
            auto* go = eng::GameObject::Create("enemy");
            go->tag = "EnemyFull";
            go->AddComponent<eng::CircleCollider2D>()->radius = 0.5f;
            go->AddComponent<ContactCounter>();
            Mover m{go->transform(), {x(rng_), y(rng_)}, {}};
            m.walker = true;
            movers_.push_back(m);
        }
        for (int i = 0; i < effects; ++i) {
            auto* go = eng::GameObject::Create("effect");
            Mover m{go->transform(), {x(rng_), y(rng_)}, {}};
            float dir = unit(rng_) * 2 * eng::kPi;
            bool fast = unit(rng_) * 100 < static_cast<float>(fastPercent);
            if (i % 7 == 0) {
                // A turning blade: a long thin box.
                go->AddComponent<eng::BoxCollider2D>()->size = {0.3f, 1.2f};
                m.spin = 3.0f;
            } else {
                go->AddComponent<eng::CircleCollider2D>()->radius = 0.1f + 0.2f * unit(rng_);
            }
            float speed = fast ? 6.0f + 4.0f * unit(rng_) : 1.0f;
            m.vel = eng::Vec2{std::cos(dir), std::sin(dir)} * speed;
            go->AddComponent<ContactCounter>();
            movers_.push_back(m);
        }
        Move();
    }

    // Advances every object by one fixed step.
    void Move() {
        std::uniform_real_distribution<float> unit(0, 1);
        for (Mover& m : movers_) {
            if (m.walker) {
                float d = m.pos.Length();
                if (d < 1.0f) {
                    // Reached the player: a fresh enemy enters at the field's edge.
                    float along = unit(rng_) * 2 - 1;
                    m.pos = (unit(rng_) < 0.5f) ? eng::Vec2{along * kHalfWidth, unit(rng_) < 0.5f ? -kHalfHeight : kHalfHeight}
                                                : eng::Vec2{unit(rng_) < 0.5f ? -kHalfWidth : kHalfWidth, along * kHalfHeight};
                } else {
                    m.pos -= m.pos * (1.0f * kStep / d);
                }
            } else {
                m.pos += m.vel * kStep;
                if (m.pos.x < -kHalfWidth) m.pos.x += 2 * kHalfWidth;
                if (m.pos.x > kHalfWidth) m.pos.x -= 2 * kHalfWidth;
                if (m.pos.y < -kHalfHeight) m.pos.y += 2 * kHalfHeight;
                if (m.pos.y > kHalfHeight) m.pos.y -= 2 * kHalfHeight;
                m.angle += m.spin * kStep;
            }
            m.t->SetPosition(m.pos);
            if (m.spin != 0) m.t->SetLocalRotation(eng::Quat::FromZ(m.angle * eng::kRad2Deg));
        }
    }

private:
    std::mt19937 rng_;
    std::vector<Mover> movers_;
};

void BM_PhysicsStep(benchmark::State& state) {
    eng::logging::SetConsoleLevel(eng::LogLevel::Error);
    eng::Engine::ResetAll();
    eng::Engine::SetBackend(std::make_unique<eng::HeadlessBackend>());
    Field field(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    eng::Physics2D& physics = eng::Physics2D::Get();
    // Let the swarm settle into its walk before measuring.
    for (int i = 0; i < 100; ++i) {
        physics.Step();
        field.Move();
    }
    gEvents = 0;
    size_t touching = 0, candidates = 0;
    for (auto _ : state) {
        physics.Step();
        state.PauseTiming();
        touching += physics.touchingPairCount();
        candidates += physics.candidatePairCount();
        field.Move();
        state.ResumeTiming();
    }
    auto steps = static_cast<double>(state.iterations());
    state.counters["colliders"] = static_cast<double>(physics.colliderCount());
    state.counters["touching"] = static_cast<double>(touching) / steps;
    state.counters["candidates"] = static_cast<double>(candidates) / steps;
    state.counters["events"] = static_cast<double>(gEvents) / steps;
    eng::Engine::ResetAll();
}
BENCHMARK(BM_PhysicsStep)
    ->Args({2000, 4000, 100})
    ->Args({2000, 4000, 33})
    ->Args({2000, 4000, 0})
    ->Args({500, 1000, 100})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
