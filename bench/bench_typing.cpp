// One typed character handed to every registered typing target (a crowded field, comet markers).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/backend/Engine.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "typing/InputWordControl.h"
#include "typing/PlayerKeyTypeControl.h"

namespace {

// Targets whose words do not go on with the typed letter (the usual case: one word of many
// advances), so every iteration hands out the same character to the same state.
void BM_OneCharacterToTargets(benchmark::State& state) {
    eng::logging::SetConsoleLevel(eng::LogLevel::Error);
    eng::Engine::ResetAll();
    eng::Engine::SetBackend(std::make_unique<eng::HeadlessBackend>(1.0 / 60.0));
    auto* reader = game::PlayerKeyTypeControl::Instance();
    eng::Engine::Step();  // the reader's first frame creates the keyboard and empties the registry
    reader->KeyboardOpen();
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto* go = eng::GameObject::Create("target");
        go->AddComponent<game::InputWordControl>()->SetWord("zebra");
        reader->AddCheckTarget(go);
    }
    eng::Engine::Step();
    for (auto _ : state) {
        reader->Keyboard()->SetText("q");
        reader->Update();
    }
    state.SetItemsProcessed(state.iterations() * n);
    eng::Engine::ResetAll();
}
BENCHMARK(BM_OneCharacterToTargets)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
