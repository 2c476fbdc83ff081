// The mana bullet: flies straight at its template speed; plain and shotgun bullets end on their
// first hit, ricocheting ones turn towards another nearby enemy after a hit, a limited number of
// times, at reduced damage after the first turn. Kill zones do not stop it.
#pragma once

#include <cstdint>

#include "Player/Weapon/BulletType.h"
#include "Player/Weapon/MagicEffect/MagicEffectBase.h"
#include "engine/core/Math.h"

namespace game {

class MagicEffectBullet : public MagicEffectBase {
public:
    // How many nearby enemies a ricochet chooses from.
    static constexpr int32_t kRicochetChoices = 3;
    // Damage correction after the second and every later turn.
    static constexpr float kChainCorrection = 0.5f;

    // Places the bullet at `origin` facing `target`.
    void StartAttack(eng::Vec3 origin, eng::Vec3 target);
    // Places the bullet at `origin` facing `angle` degrees (counter-clockwise from straight up).
    void StartAttackSpread(eng::Vec3 origin, float angle);
    // What the bullet does on a hit.
    void SetBulletType(BulletType value) { bulletType = value; }
    // Index of the bullet within its burst.
    void SetBulletID(int32_t value) { bulletID = value; }
    // Turns the bullet may make.
    void SetChainMax(int32_t value) { chainMax = value; }

    // Flies one frame along its facing.
    void Update() override;
    // Hits an enemy it did not hit last, then ends or turns by its type; everything else is ignored.
    void ContactHit(eng::Collider2D* other) override;

    // ---- state for the game and the tests ----------------------------------------------------
    // What the bullet does on a hit.
    BulletType Type() const { return bulletType; }
    // Index of the bullet within its burst.
    int32_t ID() const { return bulletID; }
    // Turns made so far and turns allowed.
    int32_t Chain() const { return chain; }
    int32_t ChainMax() const { return chainMax; }
    // Id of the enemy hit last (-1 before the first hit).
    int32_t TargetEnemyID() const { return targetEnemyID; }

private:
    // Faces `angle` degrees and stands at `origin`; the hit memory starts empty.
    void Place(eng::Vec3 origin, float angle);
    // Turns towards one of the nearest enemies, drawn at random (keeps its heading when none).
    void Redirect();

    BulletType bulletType = BulletType::Normal;
    int32_t bulletID = 0;
    int32_t chain = 0;
    int32_t chainMax = 0;
    int32_t targetEnemyID = 0;
};

}  // namespace game
