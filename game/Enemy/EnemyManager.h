// The scene's enemy manager: spawns enemies from the spawn tables (or a plain template list) at
// its spawn points, keeps the live enemies with a live count per kind and the running enemy id,
// stops everything at the end of a run and answers nearest-enemy queries for the magic effects.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Enemy/EnemyBase.h"
#include "Enemy/EnemyGroupPack.h"
#include "Enemy/EnemyTypes.h"
#include "core/SceneSingleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class Transform;
}

namespace game {

// Reached through EnemyManager::Instance(); keeps no Existing/DestroyInstance.
class EnemyManager : public SceneSingleton<EnemyManager, false> {
public:
    // One enemy and its distance from a query's origin.
    struct NearEnemyData {
        float distance = 0;
        eng::Ref<EnemyBase> enemyBody;
    };

    // Queries find nothing at this distance or farther.
    static constexpr float kNearLimit = 1000.0f;
    // The plain spawner ends once this many enemies are live.
    static constexpr size_t kPlainSpawnLimit = 1000;
    // How far around a spawn point an enemy appears, in each direction.
    static constexpr float kSpawnSpread = 3.0f;
    // Table draws from which the spawner no longer waits between spawns.
    static constexpr int32_t kQuickDrawCount = 10;
    // Largest extra random wait between two table spawns.
    static constexpr float kSpawnJitter = 3.0f;

    // ---- scene values -----------------------------------------------------------------------
    // Enemy templates of the plain spawner; when non-empty it replaces the spawn tables.
    std::vector<std::string> enemiesPrefab;
    // The spawn tables.
    std::vector<std::shared_ptr<const EnemyGroupPack>> groups;

    // Takes its child objects as spawn points and sets up the live counters.
    void Awake() override;
    // Drops destroyed enemies from the live list.
    void Update() override;

    // Starts spawning (the run has begun).
    void StartSpawn();
    // Stops spawning and halts every live enemy (end of the run).
    void MoveStop();
    // The nearest live enemy under 1000 units from `origin`; the earlier-registered one on ties.
    EnemyBase* GetNearEnemy(const eng::Transform* origin) const;
    // Up to `count` live enemies, nearest first (no distance limit).
    std::vector<EnemyBase*> GetNearEnemyMulti(const eng::Transform* origin, int32_t count) const;
    // Adds an enemy made by another enemy to the live list.
    void AddEnemy(EnemyBase* enemy);
    // Hands out the next enemy id.
    int32_t GetEnemyID();
    // One more live enemy of the kind (kinds without a counter are ignored).
    void EnemyCountUp(EnemyBase::EnemyType type);
    // One live enemy of the kind fewer (kinds without a counter are ignored).
    void EnemyCountDown(EnemyBase::EnemyType type);
    // The debug enemy toggle's "add"; it changes nothing.
    void AddEnemyPrefab(EnemyBase* enemy);
    // The debug enemy toggle's "remove"; it changes nothing.
    void RemoveEnemyPrefab(EnemyBase* enemy);

    // ---- state for the game and the tests ----------------------------------------------------
    // The live enemies in registration order (destroyed ones until the next frame).
    const std::vector<eng::Ref<EnemyBase>>& Enemies() const { return enemies; }
    // The live count of a kind; empty for kinds without a counter.
    std::optional<int32_t> EnemyCount(EnemyBase::EnemyType type) const;
    // The spawn points found at creation.
    const std::vector<eng::Ref<eng::GameObject>>& SpawnPoints() const { return spawnPoints; }
    // The id the next enemy gets.
    int32_t NextEnemyID() const { return enemyID; }
    // Whether a spawner is running.
    bool IsSpawning() const { return spawnRoutine.IsRunning(); }
    // Seconds of the base wait between two spawns.
    float SpawnInterval() const { return spawnInterval; }

private:
    eng::Routine EnemySpawn();
    eng::Routine EnemySpawn_old();
    // A random spawn point and a random offset around it.
    eng::Vec3 DrawSpawnPosition() const;
    // Creates one enemy from a template at `at`, starts its word, gives it the next id (and a
    // name when `named`), and registers it; null when the template builds no enemy.
    EnemyBase* PlaceEnemy(const std::string& templateName, eng::Vec3 at, bool named);

    std::vector<eng::Ref<EnemyBase>> enemies;
    float spawnInterval = 3.0f;
    std::vector<eng::Ref<eng::GameObject>> spawnPoints;
    int32_t syncSpawnCount = 3;
    eng::RoutineHandle spawnRoutine;
    int32_t enemyID = 0;
    std::map<EnemyBase::EnemyType, int32_t> enemyCountPairs;
};

}  // namespace game
