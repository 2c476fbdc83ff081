// Frame cost of the real "GameMain" scene under load: N invincible enemies walking in with their
// words and M mana bullets in flight with their triggers, headless on the fixed frame, with and
// without building the draw list (drawList:1 is what a window's frame costs before presenting).
#include <benchmark/benchmark.h>

#include "support/FieldSetup.h"

namespace {

void BM_StressField(benchmark::State& state) {
    bench::FieldOptions o;
    o.enemies = static_cast<int>(state.range(0));
    o.bullets = static_cast<int>(state.range(1));
    o.bulletSpeed = 1.0f;  // slow enough to stay on screen for the whole measurement
    o.immortalEnemies = true;
    auto backend = std::make_unique<eng::HeadlessBackend>();
    backend->SetBuildsDrawList(state.range(2) != 0);
    bench::BuildField(o, std::move(backend));
    int64_t paused = 0;
    for (auto _ : state) {
        eng::Engine::Step();
        paused += bench::FieldPaused() ? 1 : 0;
    }
    state.counters["enemies"] = static_cast<double>(game::EnemyManager::Instance()->Enemies().size());
    // Frames of the timed loop in which play stood still; a live field keeps this at 0.
    state.counters["pausedFrames"] = static_cast<double>(paused);
    eng::Engine::ResetAll();
}
BENCHMARK(BM_StressField)
    ->ArgNames({"enemies", "bullets", "drawList"})
    ->Args({100, 0, 0})
    ->Args({100, 0, 1})
    ->Args({300, 1000, 0})
    ->Args({300, 1000, 1})
    ->Args({1000, 2000, 0})
    ->Args({1000, 2000, 1})
    ->Args({2000, 4000, 0})
    ->Args({2000, 4000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
