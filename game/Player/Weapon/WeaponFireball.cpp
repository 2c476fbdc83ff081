#include "Player/Weapon/WeaponFireball.h"

#include "Enemy/EnemyBase.h"
#include "Player/Weapon/MagicEffect/MagicEffectFireball.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"

namespace game {

void WeaponFireball::Attack(eng::Vec3 origin, EnemyBase* enemy) {
    if (!eng::IsAlive(enemy)) return;
    eng::GameObject* clone = eng::Templates::Instantiate(magicEffect);
    if (!clone) return;
    auto* fireball = clone->GetComponent<MagicEffectFireball>();
    if (!fireball) {
        eng::LogError("{}: fireball template \"{}\" carries no fireball", name(), magicEffect);
        eng::Destroy(clone);
        return;
    }
    fireball->weapon = this;
    fireball->StartAttack(origin, enemy->Position());
}

}  // namespace game
