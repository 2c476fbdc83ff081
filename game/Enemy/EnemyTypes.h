// The enemy kinds, shared by the enemies, the enemy manager and the spawn data.
// EnemyBase takes it in as its own (EnemyBase::EnemyType).
#pragma once

#include <cstdint>

#include "core/EnumNames.h"

namespace game {

// The enemy kinds; the values key the enemy manager's live counters.
ENG_ENUM(EnemyType, int32_t,
    soldier,
    sniper,
    sniperBullet,
    tank,
    shatter,
    shatterChild,
    covert,
    supporter,
    groupHead,
    groupChild,
);

// Whether the enemy manager keeps a live counter for the kind (only these can have spawn tables).
constexpr bool IsCountedEnemyType(EnemyType type) {
    switch (type) {
        case EnemyType::soldier:
        case EnemyType::tank:
        case EnemyType::covert:
        case EnemyType::sniper:
        case EnemyType::shatter:
        case EnemyType::supporter:
        case EnemyType::groupHead:
            return true;
        default:
            return false;
    }
}

}  // namespace game
