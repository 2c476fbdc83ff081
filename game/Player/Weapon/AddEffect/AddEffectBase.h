// A lasting status effect a weapon's hit attaches to an enemy: it rides on the enemy and damages
// it at once and then at a fixed rate for its lifespan, outside the weapon's damage accounting
// (no critical roll, no damage total, no kill for any weapon).
#pragma once

#include "Player/Weapon/AddEffect/AddEffectTypes.h"
#include "Player/Weapon/WeaponTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game {

class EnemyBase;

class AddEffectBase : public eng::Component {
public:
    using AddEffectType = ::game::AddEffectType;

    // ---- template values --------------------------------------------------------------------
    AddEffectType effectType = AddEffectType::None;
    ElementType elementType = ElementType::kinetic;
    // Damage of one tick and ticks per minute.
    float damage = 0;
    float attackParMinutes = 60;
    // Seconds the effect lasts; -1 attaches an effect that never ticks nor ends.
    float lifeSpan = -1;

    // Run when any status effect is destroyed (one for all status effects).
    inline static eng::Action<> OnDestroyAction;

    // Attaches the effect to `enemy` and, unless its lifespan is -1, starts its lifespan and ticks.
    void StartAttack(EnemyBase* enemy);
    // Runs the class-wide destroy callback when anything listens.
    void OnDestroy() override;

    // The enemy the effect rides on (null once it is gone).
    EnemyBase* Enemy() const { return enemy.Get(); }

protected:
    // Waits a frame and then the lifespan, then removes the effect.
    eng::Routine LifespanControl();
    // Damages the enemy at once and then every 60 / attackParMinutes seconds.
    eng::Routine AttaackLoop();

    eng::Ref<EnemyBase> enemy;
    eng::RoutineHandle lifespanRoutine;
    eng::RoutineHandle attackRoutine;
};

}  // namespace game
