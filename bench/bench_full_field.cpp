// Whole-frame cost of the real game scene with a full field: 300 enemies walking in with their
// words and 1,000 mana bullets in flight, headless on the fixed frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "Enemy/EnemyBase.h"
#include "Enemy/EnemyManager.h"
#include "Player/PlayerManager.h"
#include "Player/Weapon/MagicEffect/MagicEffectBullet.h"
#include "Player/Weapon/WeaponBase.h"
#include "engine/backend/Engine.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "platform/DataFolder.h"
#include "scene/GameScenes.h"
#include "scene/PlayerTemplates.h"
#include "typing/InputWordControl.h"
#include "typing/PlayerKeyTypeControl.h"

namespace {

constexpr int kEnemies = 300;
constexpr int kBullets = 1000;

game::EnemyBase* AddEnemy(int i) {
    eng::GameObject* go = eng::Templates::Instantiate(i % 3 == 0 ? "EnemyCovert" : "EnemySoldier");
    if (!go) return nullptr;
    float a = static_cast<float>(i) * 2.399963f;  // golden-angle spiral keeps them spread out
    float r = 6.0f + static_cast<float>(i % 40) * 0.2f;
    go->transform()->SetPosition({std::cos(a) * r, std::sin(a) * r, 0});
    auto* enemy = go->GetComponent<game::EnemyBase>();
    enemy->speed = 600.0f;  // a slow walk: the field stays full for the whole measurement
    enemy->WordControl()->Setup();
    game::EnemyManager::Instance()->AddEnemy(enemy);
    enemy->RegisterTypingTarget();
    return enemy;
}

void AddBullet(int i, game::WeaponBase* weapon) {
    eng::GameObject* go = eng::Templates::Instantiate(game::kBulletTemplate);
    if (!go) return;
    auto* b = go->GetComponent<game::MagicEffectBullet>();
    b->weapon = weapon;
    float a = static_cast<float>(i) * 0.7f;
    // Bullets circle through the empty middle of the field and live for the whole benchmark.
    eng::Vec3 origin{std::cos(a) * 2.0f, std::sin(a) * 2.0f - 3.0f, 0};
    b->StartAttack(origin, origin + eng::Vec3{std::cos(a + 1.6f), std::sin(a + 1.6f), 0});
    b->SetLifetime(-1);
    b->SetSpeed(5.0f);
}

void BM_FullField(benchmark::State& state) {
    eng::logging::SetConsoleLevel(eng::LogLevel::Error);
    eng::Engine::ResetAll();
    eng::Engine::SetBackend(std::make_unique<eng::HeadlessBackend>());
    eng::Random::InitState(7);
    // The scene's analytics write their events; a benchmark keeps them out of the player's folder.
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "keystorm-bench-data";
    platform::DataFolder::SetPath(data);
    game::RegisterGameScenes();
    eng::SceneManager::LoadSceneImmediate("GameMain");
    eng::Engine::Step();
    auto* player = game::PlayerManager::Instance();
    game::WeaponBase* weapon = player->WeaponList().empty() ? nullptr : player->WeaponList().front().Get();
    for (int i = 0; i < kEnemies; ++i) AddEnemy(i);
    for (int i = 0; i < kBullets; ++i) AddBullet(i, weapon);
    for (int i = 0; i < 3; ++i) eng::Engine::Step();  // words drawn, everything started
    for (auto _ : state) eng::Engine::Step();
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    state.counters["enemies"] = static_cast<double>(game::EnemyManager::Instance()->Enemies().size());
    eng::Engine::ResetAll();
}
BENCHMARK(BM_FullField)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
