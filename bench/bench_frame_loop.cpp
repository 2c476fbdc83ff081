// Frame loop cost with many live objects: each has an Update and a routine waiting on time.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/backend/Engine.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

// The load object for both benchmarks: one transform write a frame and one coroutine that mostly
// sleeps.
class Walker : public eng::Component {
public:
    float phase = 0;
    void Start() override { StartCoroutine(Pulse()); }
    void Update() override {
        auto p = transform()->localPosition();
        phase += 0.01f;
        transform()->SetLocalPosition({p.x + 0.001f, p.y, p.z});
    }
    // The loop has no exit, so the routine stays scheduled as long as the engine keeps it. On a
    // 1/60 s frame the 0.2 s wait spans about 12 frames, and phase climbs to about 0.12 before it
    // is cleared.
    eng::Routine Pulse() {
        for (;;) {
            co_await eng::WaitForSeconds(0.2f);
            phase = 0;
            co_await eng::NextFrame();
        }
    }
};

void BM_FrameLoop(benchmark::State& state) {
    eng::logging::SetConsoleLevel(eng::LogLevel::Error);
    eng::Engine::ResetAll();
    eng::Engine::SetBackend(std::make_unique<eng::HeadlessBackend>());
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) eng::GameObject::Create("walker")->AddComponent<Walker>();
    // Run outside the timed loop, so starting n routines does not count as frame cost.
    eng::Engine::Step();  // Starts
    for (auto _ : state) eng::Engine::Step();
    // Items are object updates: 500 iterations with 1,000 walkers count as 500,000.
    state.SetItemsProcessed(state.iterations() * n);
    eng::Engine::ResetAll();
}
BENCHMARK(BM_FrameLoop)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Creating and destroying objects every frame (bullets, pop-ups).
void BM_SpawnAndDestroy(benchmark::State& state) {
    eng::Engine::ResetAll();
    eng::Engine::SetBackend(std::make_unique<eng::HeadlessBackend>());
    for (auto _ : state) {
        // Creation, destruction and the step are all timed, so one iteration is the cost of a
        // frame with 200 short-lived objects.
        for (int i = 0; i < 200; ++i) {
            auto* go = eng::GameObject::Create("bullet");
            go->AddComponent<Walker>();
            eng::Destroy(go);
        }
        eng::Engine::Step();
    }
    eng::Engine::ResetAll();
}
BENCHMARK(BM_SpawnAndDestroy)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
