// Sets up the real "GameMain" scene headless with a crowded field, for the frame benchmarks:
// enemies walking in slowly with their words and mana bullets in flight.
#pragma once

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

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
#include "engine/core/Time.h"
#include "platform/DataFolder.h"
#include "scene/GameScenes.h"
#include "scene/PlayerTemplates.h"
#include "typing/InputWordControl.h"

namespace bench {

struct FieldOptions {
    int enemies = 300;
    int bullets = 1000;
    float bulletSpeed = 5.0f;
    // Hits never kill, so no level-up or evolution screen pauses the field. An enemy's Start
    // resets its invincibility, so the field's enemies start before any bullet flies and are made
    // invincible after that.
    bool immortalEnemies = false;
};

inline game::EnemyBase* AddFieldEnemy(int i) {
    eng::GameObject* go = eng::Templates::Instantiate(i % 3 == 0 ? "EnemyCovertBrownStomp" : "EnemySoliderBat");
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

inline void AddFieldBullet(int i, game::WeaponBase* weapon, const FieldOptions& o) {
    eng::GameObject* go = eng::Templates::Instantiate(game::kBulletTemplate);
    if (!go) return;
    auto* b = go->GetComponent<game::MagicEffectBullet>();
    b->weapon = weapon;
    float a = static_cast<float>(i) * 0.7f;
    // Bullets start in the empty middle of the field and live for the whole benchmark.
    eng::Vec3 origin{std::cos(a) * 2.0f, std::sin(a) * 2.0f - 3.0f, 0};
    b->StartAttack(origin, origin + eng::Vec3{std::cos(a + 1.6f), std::sin(a + 1.6f), 0});
    b->SetLifetime(-1);
    b->SetSpeed(o.bulletSpeed);
}

// Fresh engine on a headless backend, the scene loaded and the field filled and started.
inline void BuildField(const FieldOptions& o, std::unique_ptr<eng::HeadlessBackend> backend) {
    eng::logging::SetConsoleLevel(eng::LogLevel::Error);
    eng::Engine::ResetAll();
    eng::Engine::SetBackend(std::move(backend));
    eng::Random::InitState(7);
    // The scene's analytics write their events; a benchmark keeps them out of the player's folder.
    platform::DataFolder::SetPath(std::filesystem::temp_directory_path() / "keystorm-bench-data");
    game::RegisterGameScenes();
    eng::SceneManager::LoadSceneImmediate("GameMain");
    eng::Engine::Step();
    auto* player = game::PlayerManager::Instance();
    game::WeaponBase* weapon = player->WeaponList().empty() ? nullptr : player->WeaponList().front().Get();
    std::vector<game::EnemyBase*> enemies;
    for (int i = 0; i < o.enemies; ++i) enemies.push_back(AddFieldEnemy(i));
    int settle = 3;
    if (o.immortalEnemies) {
        eng::Engine::Step();  // the enemies' Start runs (and clears their invincibility)
        --settle;
        for (game::EnemyBase* enemy : enemies)
            if (enemy) enemy->SetInvincible(true);
    }
    for (int i = 0; i < o.bullets; ++i) AddFieldBullet(i, weapon, o);
    for (int i = 0; i < settle; ++i) eng::Engine::Step();  // words drawn, everything started
}

// Whether the field stands still this frame (a level-up, evolution or result screen is up).
inline bool FieldPaused() { return eng::Time::timeScale() == 0.0f; }

}  // namespace bench
