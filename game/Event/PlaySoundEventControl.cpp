#include "Event/PlaySoundEventControl.h"

namespace game {

void PlaySoundEventControl::Start() {
    if (playOnAwake) Play();
}

void PlaySoundEventControl::Play() {
    // A clip that failed to load was reported by its loader; the cue stays silent.
    if (!clip) return;
    if (soundType == SoundType::BGM)
        SoundManager::Instance()->PlayBGM(clip);
    else
        SoundManager::Instance()->PlaySE(clip, loop, volume);
}

}  // namespace game
