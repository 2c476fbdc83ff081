// The backend of headless runs and machines without an audio device: every sound goes nowhere,
// while the audio system still keeps play states and positions.
#pragma once

#include "engine/audio/AudioBackend.h"

namespace eng {

class SilentAudioBackend : public AudioBackend {
public:
    // Accepts the sound and makes no noise.
    int Start(const std::shared_ptr<AudioClip>&, bool, float) override { return -1; }
    // Nothing sounds, so there is nothing to stop, end, pause, re-level or restart.
    void Stop(int) override {}
    void Ended(int) override {}
    void SetPaused(int, bool) override {}
    void SetVolume(int, float) override {}
    void Wrapped(int, const std::shared_ptr<AudioClip>&, bool, float) override {}
    // "silent".
    const char* name() const override { return "silent"; }
};

}  // namespace eng
