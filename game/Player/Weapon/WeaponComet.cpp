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

bool WeaponComet::UpgradeEntry(const LevelUpItemUpgradeData& entry, bool second) {
    const float p = entry.upgradeParamater;
    if (second) return WeaponBase::UpgradeEntry(entry, second);
    if (entry.upgradeType == LevelUpUpgradeType::range) range = range + range * p;
    else if (entry.upgradeType == LevelUpUpgradeType::attackRate) spawnRate = spawnRate + spawnRate * p;
    else return WeaponBase::UpgradeEntry(entry, second);
    return true;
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
