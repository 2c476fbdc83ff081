// A sound cue for scene objects, animations and buttons: plays one clip as music or as an effect
// through the sound manager, on its first frame or whenever Play is called.
#pragma once

#include <cstdint>

#include "core/SoundManager.h"
#include "engine/core/Component.h"

namespace game {

class PlaySoundEventControl : public eng::Component {
public:
    // Music (looped by the sound manager) or a sound effect.
    enum class SoundType : int32_t { BGM = 0, SE = 1 };

    // ---- scene values -----------------------------------------------------------------------
    SoundType soundType = SoundType::SE;
    SoundManager::Clip clip;
    // Play on the first frame.
    bool playOnAwake = false;
    // Loop the effect (effects only).
    bool loop = false;
    // The effect's volume factor, 0 to 1 (effects only).
    float volume = 1.0f;

    // Plays the clip when playOnAwake is set.
    void Start() override;
    // Plays the clip: music replaces what plays; an effect plays with its loop and volume.
    void Play();
};

}  // namespace game
