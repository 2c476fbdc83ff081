// Whole-frame cost of the real game scene with a full field: 300 enemies walking in with their
// words and 1,000 mana bullets in flight, headless on the fixed frame.
#include <benchmark/benchmark.h>

#include "support/FieldSetup.h"

namespace {

void BM_FullField(benchmark::State& state) {
    bench::FieldOptions o;
    bench::BuildField(o, std::make_unique<eng::HeadlessBackend>());
    for (auto _ : state) eng::Engine::Step();
    state.counters["enemies"] = static_cast<double>(game::EnemyManager::Instance()->Enemies().size());
    eng::Engine::ResetAll();
}
BENCHMARK(BM_FullField)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
