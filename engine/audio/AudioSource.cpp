#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace eng {

AudioSource::AudioSource() {
    // Hooks the audio system into the frame now, while the scene is being built, rather than at
    // the first sound, which may come from inside another system's frame step.
    AudioSystem::Get();
}

void AudioSource::Play() {
    if (!clip) return;
    if (!isActiveAndEnabled()) {
        LogWarning("Cannot play a disabled audio source (\"{}\")", name());
        return;
    }
    auto& sys = AudioSystem::Get();
    sys.StopVoice(voice_);
    voice_ = sys.StartVoice(this, clip, false, 1.0f);
}

void AudioSource::Stop() {
    AudioSystem::Get().StopAllOf(this);
    voice_ = 0;
}

void AudioSource::Pause() { AudioSystem::Get().PauseAllOf(this, true); }

void AudioSource::UnPause() { AudioSystem::Get().PauseAllOf(this, false); }

bool AudioSource::isPlaying() const { return AudioSystem::Get().AnySounding(this); }

float AudioSource::time() const {
    auto& sys = AudioSystem::Get();
    const auto* v = sys.Find(voice_);
    return v ? sys.TimeOf(*v) : 0.0f;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) return;
    if (!isActiveAndEnabled()) {
        LogWarning("Cannot play a disabled audio source (\"{}\")", name());
        return;
    }
    AudioSystem::Get().StartVoice(this, oneShot, true, volumeScale);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace eng
