/*
 * Runs one of two spawn coroutines and keeps the list, ids and per-kind counts that they and the
 * queries share. Awake has to run before StartSpawn, because it collects the spawn points and
 * creates the counters. Both spawners draw a position and go through PlaceEnemy, but only the
 * table spawner compares a kind's count with its level cap and raises it afterwards. The list
 * holds references that can go empty when an enemy is destroyed, so the loops here test each one.
 */
#include "Enemy/EnemyManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "Player/PlayerManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "typing/InputWordControl.h"

namespace game {

void EnemyManager::Awake() {
    if (!SingletonAwake()) return;
    spawnInterval = 3.0f;
    enemyID = 0;
    spawnPoints.clear();
    for (eng::Transform* child : transform()->children()) spawnPoints.emplace_back(child->gameObject());
    enemyCountPairs.clear();
    // A kind missing from this list has no counter, so EnemyCountUp and EnemyCountDown skip it and
    // EnemySpawn passes over its tables.
    for (EnemyBase::EnemyType type : {EnemyType::soldier, EnemyType::tank, EnemyType::covert, EnemyType::sniper,
                                      EnemyType::shatter, EnemyType::supporter, EnemyType::groupHead})
        enemyCountPairs[type] = 0;
}

void EnemyManager::Update() {
    // Erasing keeps the remaining order, which is what decides ties in the nearest-enemy queries.
    std::erase_if(enemies, [](const eng::Ref<EnemyBase>& e) { return e.IsEmpty(); });
}

void EnemyManager::StartSpawn() {
    // A second start would run two spawners side by side.
    StopCoroutine(spawnRoutine);
    spawnRoutine = StartCoroutine(enemiesPrefab.empty() ? EnemySpawn() : EnemySpawn_old());
}

void EnemyManager::MoveStop() {
    StopCoroutine(spawnRoutine);
    // Copy first: an enemy's stop may create or destroy enemies.
    std::vector<eng::Ref<EnemyBase>> live = enemies;
    for (const eng::Ref<EnemyBase>& e : live)
        if (EnemyBase* enemy = e.Get()) enemy->MoveStop();
}

EnemyBase* EnemyManager::GetNearEnemy(const eng::Transform* origin) const {
    if (!origin) return nullptr;
    eng::Vec2 from = origin->position().xy();
    EnemyBase* best = nullptr;
    float bestDistance = kNearLimit;
    for (const eng::Ref<EnemyBase>& e : enemies) {
        EnemyBase* enemy = e.Get();
        if (!enemy) continue;
        float d = eng::Vec2::Distance(from, enemy->Position().xy());
        if (d < bestDistance) {
            best = enemy;
            bestDistance = d;
        }
    }
    return best;
}

std::vector<EnemyBase*> EnemyManager::GetNearEnemyMulti(const eng::Transform* origin, int32_t count) const {
    std::vector<EnemyBase*> out;
    // A count of -1 cast to size_t below would become a huge number and return every enemy, so it
    // has to leave here.
    if (!origin || count <= 0) return out;
    eng::Vec2 from = origin->position().xy();
    std::vector<NearEnemyData> near;
    for (const eng::Ref<EnemyBase>& e : enemies)
        if (EnemyBase* enemy = e.Get()) near.push_back({eng::Vec2::Distance(from, enemy->Position().xy()), e});
    // Stable, so equal distances keep registration order and a chain picks the same targets every time.
    std::stable_sort(near.begin(), near.end(),
                     [](const NearEnemyData& a, const NearEnemyData& b) { return a.distance < b.distance; });
    size_t n = std::min(static_cast<size_t>(count), near.size());
    for (size_t i = 0; i < n; ++i) out.push_back(near[i].enemyBody.Get());
    return out;
}

void EnemyManager::AddEnemy(EnemyBase* enemy) {
    if (enemy) enemies.emplace_back(enemy);
}

// Shares its counter with PlaceEnemy, so the two do not hand out the same id: with enemyID at 7
// this returns 7 and leaves 8.
int32_t EnemyManager::GetEnemyID() { return enemyID++; }

void EnemyManager::EnemyCountUp(EnemyBase::EnemyType type) {
    if (auto it = enemyCountPairs.find(type); it != enemyCountPairs.end()) ++it->second;
}

void EnemyManager::EnemyCountDown(EnemyBase::EnemyType type) {
    if (auto it = enemyCountPairs.find(type); it != enemyCountPairs.end()) --it->second;
}

void EnemyManager::AddEnemyPrefab(EnemyBase* /*enemy*/) {}

void EnemyManager::RemoveEnemyPrefab(EnemyBase* /*enemy*/) {}

std::optional<int32_t> EnemyManager::EnemyCount(EnemyBase::EnemyType type) const {
    auto it = enemyCountPairs.find(type);
    if (it == enemyCountPairs.end()) return std::nullopt;
    return it->second;
}

// ---- spawning -------------------------------------------------------------------------------

eng::Vec3 EnemyManager::DrawSpawnPosition() const {
    float dx = eng::Random::Range(-kSpawnSpread, kSpawnSpread);
    float dy = eng::Random::Range(-kSpawnSpread, kSpawnSpread);
    eng::GameObject* point = nullptr;
    // The integer Range leaves out its upper bound, so size() as the limit still gives a valid
    // index.
    if (!spawnPoints.empty())
        point = spawnPoints[static_cast<size_t>(eng::Random::Range(0, static_cast<int32_t>(spawnPoints.size())))].Get();
    // Spawn points are placed relative to the manager; one removed from the scene leaves the origin.
    eng::Vec3 at = point ? point->transform()->localPosition() : eng::Vec3{};
    return at + eng::Vec3{dx, dy, 0};
}

EnemyBase* EnemyManager::PlaceEnemy(const std::string& templateName, eng::Vec3 at, bool named) {
    eng::GameObject* go = eng::Templates::Instantiate(templateName);
    if (!go) return nullptr;
    EnemyBase* enemy = go->GetComponent<EnemyBase>();
    if (!enemy) {
        eng::LogError("Enemy template \"{}\" builds no enemy", templateName);
        eng::Destroy(go);
        return nullptr;
    }
    go->transform()->SetPosition(at);
    if (InputWordControl* word = enemy->WordControl()) word->Setup();
    // The id is raised only after the enemy and its name have used it, so a template that fails
    // above uses up no number.
    enemy->SetEnemyID(enemyID);
    if (named) go->name = fmt::format("{0} @ {1}", templateName, enemyID);
    ++enemyID;
    enemies.emplace_back(enemy);
    enemy->RegisterTypingTarget();
    return enemy;
}

eng::Routine EnemyManager::EnemySpawn() {
    if (groups.empty()) {
        eng::LogError("EnemyManager: no spawn tables; no enemies will spawn");
        co_return;
    }
    if (spawnPoints.empty()) eng::LogWarning("EnemyManager: no spawn points; enemies appear at the manager");
    while (true) {
        // Held by a share of its own: the table outlives any change to the scene's list meanwhile.
        std::shared_ptr<const EnemyGroupPack> table =
            groups[static_cast<size_t>(eng::Random::Range(0, static_cast<int32_t>(groups.size())))];
        // A missing or empty table, or one for a kind without a counter, can never spawn.
        if (!table || table->groups.empty() || !enemyCountPairs.contains(table->EnemyType)) {
            // Each skip waits a frame before trying again; a bare continue could loop on without
            // handing control back to the game.
            co_await eng::NextFrame();
            continue;
        }
        std::optional<int32_t> cap = table->CapForLevel(PlayerManager::Instance()->Level());
        if (!cap || enemyCountPairs[table->EnemyType] >= *cap) {
            co_await eng::NextFrame();
            continue;
        }

        int32_t drawCount = 0;
        const EnemyGroup* entry = nullptr;
        // Redraws one entry per frame and reads the level anew each time, so a level gained
        // meanwhile counts. The entry pointer leads into the table, which the share held above
        // keeps alive across the waits.
        while (true) {
            ++drawCount;
            entry = &table->groups[static_cast<size_t>(eng::Random::Range(0, static_cast<int32_t>(table->groups.size())))];
            if (entry->InWindow(PlayerManager::Instance()->Level())) break;
            co_await eng::NextFrame();
        }

        // Counted only when an enemy was really made, or failed templates would fill the cap.
        if (PlaceEnemy(entry->enemy, DrawSpawnPosition(), true)) EnemyCountUp(table->EnemyType);

        // A hit on draw 1 to 9 waits 3 to 6 seconds at the default interval. From draw 10 on, at
        // least nine frames have already gone into drawing, and the next round starts a frame
        // later.
        if (drawCount < kQuickDrawCount)
            co_await eng::WaitForSeconds(spawnInterval + eng::Random::Range(0.0f, kSpawnJitter));
        else
            co_await eng::NextFrame();
    }
}

eng::Routine EnemyManager::EnemySpawn_old() {
    // The limit is tested between batches, so 999 listed enemies and a batch of 3 end at 1002.
    while (enemies.size() < kPlainSpawnLimit) {
        // With syncSpawnCount at 3 a batch is 1, 2 or 3.
        int32_t batch = eng::Random::Range(1, syncSpawnCount + 1);
        for (int32_t i = 0; i < batch; ++i) {
            // The template is drawn after the spawn point.
            eng::Vec3 at = DrawSpawnPosition();
            const std::string& name =
                enemiesPrefab[static_cast<size_t>(eng::Random::Range(0, static_cast<int32_t>(enemiesPrefab.size())))];
            PlaceEnemy(name, at, false);
        }
        co_await eng::WaitForSeconds(spawnInterval);
    }
    co_await eng::NextFrame();
}

}  // namespace game
