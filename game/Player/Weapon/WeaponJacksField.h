// The jacks field weapon: each attack lays a circular field at the enemy; for as long as the
// field lasts it links every enemy that walks into it to its centre with a beam that keeps
// damaging that enemy. An enemy finished with the same word as the one that laid the previous
// field gets no field of its own.
#pragma once

#include <optional>
#include <string>

#include "Player/Weapon/WeaponBase.h"

namespace game {

class MagicEffectJacksField;

class WeaponJacksField : public WeaponBase {
public:
    // ---- template values (level-up cards grow them) ------------------------------------------
    // Seconds each field lasts.
    float lifeTime = 3.0f;
    // Radius of each field in world units.
    float range = 1.8f;

    // Lays a field at `enemy` unless its word is the one that laid the previous field.
    void Attack(eng::Vec3 origin, EnemyBase* enemy) override;
    // A level-up card's entry: damage and kill count in the base, field time, size and stun chance here.
    bool UpgradeEntry(const LevelUpItemUpgradeData& entry, bool second) override;

    // The word of the enemy at which the previous field was laid (empty before the first field).
    const std::optional<std::string>& LastWord() const { return lastWord; }

private:
    // Creates one field of the weapon; null (logged) when the template gives none.
    MagicEffectJacksField* CreateField();

    std::optional<std::string> lastWord;
};

}  // namespace game
