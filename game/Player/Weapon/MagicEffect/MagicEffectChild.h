// A component on a child object of a magic effect that reaches the effect's weapon through it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class MagicEffectBase;
class WeaponBase;

class MagicEffectChild : public eng::Component {
public:
    // The effect this child object belongs to (set on the template).
    eng::Ref<MagicEffectBase> parentEffect;

    // The weapon of the parent effect, or null when the parent is gone.
    WeaponBase* weapon() const;
};

}  // namespace game
