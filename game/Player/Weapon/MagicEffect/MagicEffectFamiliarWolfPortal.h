// The portal a wolf steps out of: opens with a sound where the wolf was summoned and closes by
// itself after its own life time, whatever the wolf does.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class AudioClip;
class GameObject;
}  // namespace eng

namespace game {

class MagicEffectFamiliarWolfPortal : public eng::Component {
public:
    // ---- template values --------------------------------------------------------------------
    // The portal's picture and how long the wolf takes to come out (shown, not timed, here).
    eng::Ref<eng::GameObject> effect;
    float entryTime = 0.5f;
    // Played once when the portal opens.
    std::shared_ptr<eng::AudioClip> openSE;
    // Seconds until the portal closes.
    float lifeTime = 1.0f;

    // Opens the portal: its sound now, its end after its life time.
    void Start() override;

private:
    eng::Routine SequenceAction();
};

}  // namespace game
