// Trigger physics step at the game's stress size: 2,000 enemy colliders and 4,000 effect
// colliders, all moving. Only Physics2D::Step is timed (moving the objects is not).
//
// BM_PhysicsStepGame: the game's scene. The play area inside the four kill zones (25 x 30.5
// units), the no-entry strip and the player's trigger; enemies built like the enemy templates
// (a body circle on the object, tagged "EnemyFull" and heard by the enemy, and a hit-area circle
// on a child, tagged "Enemy", with no handler), so 2,000 enemy colliders are 1,000 enemies.
// They come down the play area as a horde at 1 unit/s, from the top to the player's line, where
// each one is replaced by a fresh one at the top (about two enemies per square unit). Effects carry the game's filter (effects do not meet effects): fast
// ones (bullets, fireballs, waves, 6-10 units/s) fly out from the player and are fired again when
// they leave the play area; the rest drift at 1 unit/s and every seventh is a turning blade.
// Arguments: enemy colliders, effects, percent of the effects that fly fast.
//
// BM_PhysicsStepDense: the first stress scene, kept as the worst case. A 20 x 35 field; 2,000
// single-collider enemies of radius 0.5 (twice the field's area) walk to the centre and
// crowd there; effects fly straight and wrap. Arguments: enemies, effects, percent fast, and 1
// when effects carry the game's filter (0: everything meets everything, as the scene was first
// measured).
//
// One core of a shared 15-core AMD EPYC VM (Release, other builds running alongside; figures
// move by 10-20% from run to run):
//   before (one tree, no filter, GJK for every shape test, Dense scene only)
//     Dense 2000/4000/100/0  11.5-17 ms  ~39k touching, ~137k candidates, ~20k callbacks per step
//     Dense 2000/4000/33/0    6.8-10 ms  ~39k touching, ~107k candidates, ~9.5k callbacks
//     Dense 2000/4000/0/0     5.0-7.8 ms ~40k touching,  ~94k candidates, ~3.4k callbacks
//     Dense 500/1000/100/0    0.9-1.1 ms ~2.7k touching,  ~9k candidates, ~1.3k callbacks
//   now: see the table at the end of this comment.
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

constexpr float kStep = 0.02f;
// The game's filter bit for its effect colliders: they meet everything but other effects.
constexpr uint32_t kEffectCategory = 2;
// Bits for a filter on every kind of collider, as far as the game's handlers read them: enemy
// bodies meet bodies and the no-entry strip, hit areas meet effects and the player, effects meet
// hit areas and kill zones.
constexpr uint32_t kBodyCategory = 1, kHitCategory = 4, kKillZoneCategory = 8, kNoEntryCategory = 16, kPlayerCategory = 32;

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
    bool walker = false;  // enemies walk to the player
    bool fired = false;   // fired from the player, fired again once out of the play area
};

struct Area {
    float left, right, bottom, top;
    bool Contains(eng::Vec2 p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
    void Wrap(eng::Vec2& p) const {
        float w = right - left, h = top - bottom;
        if (p.x < left) p.x += w;
        if (p.x > right) p.x -= w;
        if (p.y < bottom) p.y += h;
        if (p.y > top) p.y -= h;
    }
};

// The effect part both scenes share: an effect object with its collider and handler.
eng::GameObject* MakeEffect(Mover& m, bool blade, float radius, bool filter, uint32_t mask = ~kEffectCategory) {
    auto* go = eng::GameObject::Create("effect");
    eng::Collider2D* c;
    if (blade) {
        // A turning blade: a long thin box.
        auto* box = go->AddComponent<eng::BoxCollider2D>();
        box->size = {0.3f, 1.2f};
        c = box;
        m.spin = 3.0f;
    } else {
        auto* circle = go->AddComponent<eng::CircleCollider2D>();
        circle->radius = radius;
        c = circle;
    }
    if (filter) c->SetCollisionFilter(kEffectCategory, mask);
    go->AddComponent<ContactCounter>();
    m.t = go->transform();
    return go;
}

void Place(Mover& m) {
    m.t->SetPosition(m.pos);
    if (m.spin != 0) m.t->SetLocalRotation(eng::Quat::FromZ(m.angle * eng::kRad2Deg));
}

// The first stress scene: a crowd at the centre of a 20 x 35 field.
class DenseField {
public:
    DenseField(int enemies, int effects, int fastPercent, bool filter) : rng_(20240601) {
        std::uniform_real_distribution<float> x(kArea.left, kArea.right), y(kArea.bottom, kArea.top);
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
            Mover m{};
            m.pos = {x(rng_), y(rng_)};
            float dir = unit(rng_) * 2 * eng::kPi;
            bool fast = unit(rng_) * 100 < static_cast<float>(fastPercent);
            bool blade = i % 7 == 0;
            MakeEffect(m, blade, blade ? 0 : 0.1f + 0.2f * unit(rng_), filter);
            float speed = fast ? 6.0f + 4.0f * unit(rng_) : 1.0f;
            m.vel = eng::Vec2{std::cos(dir), std::sin(dir)} * speed;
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
                    m.pos = (unit(rng_) < 0.5f) ? eng::Vec2{along * kArea.right, unit(rng_) < 0.5f ? kArea.bottom : kArea.top}
                                                : eng::Vec2{unit(rng_) < 0.5f ? kArea.left : kArea.right, along * kArea.top};
                } else {
                    m.pos -= m.pos * (1.0f * kStep / d);
                }
            } else {
                m.pos += m.vel * kStep;
                kArea.Wrap(m.pos);
                m.angle += m.spin * kStep;
            }
            Place(m);
        }
    }

private:
    static constexpr Area kArea{-10.0f, 10.0f, -17.5f, 17.5f};
    std::mt19937 rng_;
    std::vector<Mover> movers_;
};

// The game's scene: spawn points, the player, kill zones and filtered effects.
class GameField {
public:
    GameField(int enemyColliders, int effects, int fastPercent, bool everyFilter) : rng_(20240601) {
        std::uniform_real_distribution<float> unit(0, 1);
        auto filter = [everyFilter](eng::Collider2D* c, uint32_t category, uint32_t mask) {
            if (everyFilter) c->SetCollisionFilter(category, mask);
        };
        for (eng::Vec2 at : {eng::Vec2{0, 17.5f}, eng::Vec2{0, -15.0f}})
            filter(Static("KillZone", at, {40, 2}), kKillZoneCategory, kEffectCategory);
        for (eng::Vec2 at : {eng::Vec2{-13.5f, 0}, eng::Vec2{13.5f, 0}})
            filter(Static("KillZone", at, {2, 40}), kKillZoneCategory, kEffectCategory);
        filter(Static("NoEntryArea", {0, -12.5f}, {14, 2}), kNoEntryCategory, kBodyCategory);
        auto* player = eng::GameObject::Create("Player");
        player->transform()->SetPosition(kPlayer);
        auto* trigger = player->AddComponent<eng::CircleCollider2D>();
        trigger->radius = 0.45f;
        trigger->offset = {0, 0.6f};
        filter(trigger, kPlayerCategory, kHitCategory);
        player->AddComponent<ContactCounter>();

        for (int i = 0; i < enemyColliders / 2; ++i) {
            auto* go = eng::GameObject::Create("enemy");
            go->tag = "EnemyFull";
            auto* body = go->AddComponent<eng::CircleCollider2D>();
            body->radius = 0.42f;
            body->offset = {0, 0.5f};
            filter(body, kBodyCategory, kBodyCategory | kNoEntryCategory);
            go->AddComponent<ContactCounter>();
            auto* hit = eng::GameObject::Create("HitArea");
            hit->tag = "Enemy";
            hit->transform()->SetParent(go->transform(), false);
            auto* hitCircle = hit->AddComponent<eng::CircleCollider2D>();
            hitCircle->radius = 0.36f;
            hitCircle->offset = {0, 0.5f};
            filter(hitCircle, kHitCategory, kEffectCategory | kPlayerCategory);
            Mover m{go->transform(), {}, {}};
            m.walker = true;
            // Already somewhere on the way down, so the scene starts settled.
            m.pos = {Along(unit(rng_)), kPlayer.y + unit(rng_) * (kArea.top - kPlayer.y)};
            movers_.push_back(m);
        }
        for (int i = 0; i < effects; ++i) {
            Mover m{};
            bool fast = unit(rng_) * 100 < static_cast<float>(fastPercent);
            bool blade = i % 7 == 0;
            MakeEffect(m, blade, blade ? 0 : 0.1f + 0.2f * unit(rng_), true,
                       everyFilter ? kHitCategory | kKillZoneCategory : ~kEffectCategory);
            float dir = unit(rng_) * 2 * eng::kPi;
            if (fast) {
                m.fired = true;
                m.vel = eng::Vec2{std::cos(dir), std::sin(dir)} * (6.0f + 4.0f * unit(rng_));
                // Somewhere along its flight out of the play area.
                m.pos = kPlayer;
                for (float t = unit(rng_) * 3; t > 0 && kArea.Contains(m.pos + m.vel * kStep); t -= kStep) m.pos += m.vel * kStep;
            } else {
                m.vel = eng::Vec2{std::cos(dir), std::sin(dir)};
                m.pos = {kArea.left + unit(rng_) * (kArea.right - kArea.left), kArea.bottom + unit(rng_) * (kArea.top - kArea.bottom)};
            }
            movers_.push_back(m);
        }
        Move();
    }

    // Advances every object by one fixed step.
    void Move() {
        std::uniform_real_distribution<float> unit(0, 1);
        for (Mover& m : movers_) {
            if (m.walker) {
                m.pos.y -= 1.0f * kStep;
                // Reached the player's line: another enemy enters at the top.
                if (m.pos.y < kPlayer.y) m.pos = {Along(unit(rng_)), kArea.top};
            } else {
                m.pos += m.vel * kStep;
                if (m.fired) {
                    if (!kArea.Contains(m.pos)) {
                        // Gone into a kill zone: the weapon fires another one.
                        float dir = unit(rng_) * 2 * eng::kPi;
                        m.vel = eng::Vec2{std::cos(dir), std::sin(dir)} * m.vel.Length();
                        m.pos = kPlayer;
                    }
                } else {
                    kArea.Wrap(m.pos);
                }
                m.angle += m.spin * kStep;
            }
            Place(m);
        }
    }

private:
    static constexpr Area kArea{-12.5f, 12.5f, -14.0f, 16.5f};
    static constexpr eng::Vec2 kPlayer{0, -4.0f};

    static eng::Collider2D* Static(const char* tag, eng::Vec2 pos, eng::Vec2 size) {
        auto* go = eng::GameObject::Create(tag);
        go->tag = tag;
        go->transform()->SetPosition(pos);
        auto* box = go->AddComponent<eng::BoxCollider2D>();
        box->size = size;
        return box;
    }
    static float Along(float u) { return kArea.left + 0.5f + u * (kArea.right - kArea.left - 1.0f); }

    std::mt19937 rng_;
    std::vector<Mover> movers_;
};

template <class Field>
void RunSteps(benchmark::State& state, Field& field) {
    eng::Physics2D& physics = eng::Physics2D::Get();
    // Let the scene settle into its motion before measuring.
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
}

void StartEngine() {
    eng::logging::SetConsoleLevel(eng::LogLevel::Error);
    eng::Engine::ResetAll();
    eng::Engine::SetBackend(std::make_unique<eng::HeadlessBackend>());
}

void BM_PhysicsStepGame(benchmark::State& state) {
    StartEngine();
    {
        GameField field(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)),
                        state.range(3) != 0);
        RunSteps(state, field);
    }
    eng::Engine::ResetAll();
}
BENCHMARK(BM_PhysicsStepGame)
    ->Args({2000, 4000, 100, 0})
    ->Args({2000, 4000, 33, 0})
    ->Args({2000, 4000, 0, 0})
    ->Args({2000, 4000, 100, 1})
    ->Args({2000, 4000, 33, 1})
    ->Args({2000, 4000, 0, 1})
    ->Unit(benchmark::kMillisecond);

void BM_PhysicsStepDense(benchmark::State& state) {
    StartEngine();
    {
        DenseField field(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)),
                         state.range(3) != 0);
        RunSteps(state, field);
    }
    eng::Engine::ResetAll();
}
BENCHMARK(BM_PhysicsStepDense)
    ->Args({2000, 4000, 100, 1})
    ->Args({2000, 4000, 33, 1})
    ->Args({2000, 4000, 0, 1})
    ->Args({2000, 4000, 100, 0})
    ->Args({2000, 4000, 33, 0})
    ->Args({2000, 4000, 0, 0})
    ->Args({500, 1000, 100, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
