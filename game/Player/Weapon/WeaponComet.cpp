#include "Player/Weapon/WeaponComet.h"

#include "Player/Weapon/MagicEffect/MagicEffectComet.h"
#include "core/LevelUpItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"

namespace game {

void WeaponComet::Start() {
    WeaponBase::Start();
    boxCollider = GetComponent<eng::BoxCollider2D>();
    attackRoutine = StartCoroutine(AttackMain());
}

void WeaponComet::Attack(eng::Vec3 /*origin*/, EnemyBase* /*enemy*/) {}

void WeaponComet::DisableAttack() { StopCoroutine(attackRoutine); }

void WeaponComet::Upgrade(const LevelUpItemUpgradeData& data1, const LevelUpItemUpgradeData& data2) {
    WeaponBase::Upgrade(data1, data2);
    const float p = data1.upgradeParamater;
    switch (data1.upgradeType) {
        case LevelUpUpgradeType::killCount:
        case LevelUpUpgradeType::damage:
            break;
        case LevelUpUpgradeType::range:
            range = range + range * p;
            break;
        case LevelUpUpgradeType::attackRate:
            spawnRate = spawnRate + spawnRate * p;
            break;
        default:
            eng::LogError("エラーアイテム");
            break;
    }
}

void WeaponComet::AttackEnd() {
    // Only one cycle may run: a wait still pending would place a second marker beside the next one.
    StopCoroutine(attackRoutine);
    attackRoutine = StartCoroutine(AttackMain());
}

eng::Routine WeaponComet::AttackMain() {
    co_await eng::WaitForSeconds(attackInterval);
    eng::Vec3 p = transform()->position();
    eng::Vec2 offset{}, size{};
    if (eng::BoxCollider2D* box = boxCollider.Get()) {
        offset = box->offset;
        size = box->size;
    } else if (!boxReported) {
        eng::LogError("{}: no box to place comet markers in; they land on the weapon", gameObject()->name);
        boxReported = true;
    }
    // The box is not centred on its offset: the random part runs from it towards +x and +y.
    float r1 = eng::Random::Range(0.0f, size.x);
    float r2 = eng::Random::Range(0.0f, size.y);
    eng::Vec3 point{(offset.x + p.x) + r1, (offset.y + p.y) + r2, p.z};

    auto* marker = CreateMagicEffect<MagicEffectComet>("marker", "comet marker");
    if (!marker) co_return;
    marker->AttackReady(point, range, spawnRate);
}

}  // namespace game
