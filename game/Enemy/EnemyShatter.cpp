#include "Enemy/EnemyShatter.h"

#include "Enemy/EnemyManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "typing/InputWordControl.h"

namespace game {

void EnemyShatter::Start() {
    EnemyBase::Start();
    OnDeadAction += [this] { ShutterdEnemy(); };
    Walk();
}

void EnemyShatter::Update() { EnemyBase::Update(); }

void EnemyShatter::MoveStop() { StopWalking(); }

void EnemyShatter::ShutterdEnemy() {
    for (int32_t i = 0; i < shuttedCount; ++i) {
        float dx = eng::Random::Range(-kScatter, kScatter);
        float dy = eng::Random::Range(-kScatter, kScatter);
        eng::GameObject* go = eng::Templates::Instantiate(child);
        if (!go) return;
        EnemyBase* shard = go->GetComponent<EnemyBase>();
        if (!shard) {
            eng::LogError("{}: child template \"{}\" builds no enemy", gameObject()->name, child);
            eng::Destroy(go);
            return;
        }
        go->transform()->SetPosition(transform()->position() + eng::Vec3{dx, dy, 0});
        // The values as they stand now: the health is below zero, so the first hit ends a shard.
        shard->ParamaterCopy(*this);
        if (InputWordControl* word = shard->WordControl()) word->Setup();
        EnemyManager* manager = EnemyManager::Instance();
        shard->SetEnemyID(manager->GetEnemyID());
        manager->AddEnemy(shard);
        shard->RegisterTypingTarget();
    }
}

}  // namespace game
