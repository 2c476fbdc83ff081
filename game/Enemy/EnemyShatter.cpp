#include "Enemy/EnemyShatter.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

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
        EnemyBase* shard = CreateChildEnemy(child, transform()->position() + eng::Vec3{dx, dy, 0}, true);
        // A template that builds no shard fails the same way for every other one.
        if (!shard) return;
        // The values as they stand now: the health is below zero, so the first hit ends a shard.
        shard->ParamaterCopy(*this);
    }
}

}  // namespace game
