/*
 * Keeps the list of playing voices that speakers add to and query, and repeats each change to the
 * current backend. StartVoice returns an id that the speaker keeps for its main clip, while the
 * handle stored beside it means something only to the backend that issued it. Queries are answered
 * from the list and the speaker's live fields, never from the backend, so game logic behaves the
 * same with or without a device. Ended voices leave the list in Step, after which their ids find
 * nothing.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace eng {

AudioSystem& AudioSystem::Get() {
    // Never destroyed: the device must close through UseMixer(false) before SDL shuts down,
    // not in whatever order static destructors happen to run.
    static AudioSystem* sys = new AudioSystem();
    return *sys;
}

// Starts on the silent backend, so backend_ can be used without a null check from the first call
// on.
AudioSystem::AudioSystem() : backend_(std::make_unique<SilentAudioBackend>()) {
    World::Get().AddHook(FramePhase::Render, this, [this] { Step(Time::unscaledDeltaTime()); });
    World::Get().AddResetListener(this, [this] { Clear(); });
}

bool AudioSystem::UseMixer(bool on) {
    auto& sys = Get();
    if (on == sys.mixer_) return sys.mixer_;
    if (!on) {
        sys.SetBackend(nullptr);
        return false;
    }
    std::string whyNot;
    // The mixer is opened before anything is swapped, so a failure leaves the current backend and
    // its sounds as they were.
    auto mixer = MixerAudioBackend::Open(&whyNot);
    if (!mixer) {
        LogWarning("No audio device ({}); the game plays silently", whyNot);
        return false;
    }
    sys.SetBackend(std::move(mixer));
    // Set after the swap, because SetBackend clears the flag.
    sys.mixer_ = true;
    return true;
}

bool AudioSystem::usingMixer() { return Get().mixer_; }

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    for (auto& v : voices_) backend_->Stop(v.handle);
    // The old backend (and its device) goes before the new one takes over the sounds.
    backend_ = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
    mixer_ = false;
    // Ids, positions and pause flags stay, so speakers notice no change; only the handle and the
    // applied volume are renewed.
    for (auto& v : voices_) {
        v.applied = VolumeOf(v);
        v.handle = backend_->Start(v.clip, LoopsOf(v), v.applied);
        // Start knows nothing of pausing, so a held sound has to be paused again.
        if (v.paused) backend_->SetPaused(v.handle, true);
    }
}

std::vector<AudioSystem::VoiceInfo> AudioSystem::Voices() const {
    std::vector<VoiceInfo> out;
    out.reserve(voices_.size());
    for (const auto& v : voices_)
        out.push_back({v.owner, v.clip->name, v.oneShot, LoopsOf(v), v.paused, TimeOf(v), VolumeOf(v), v.handle});
    return out;
}

// A 2 s clip at 1.75 stepped by 0.5 reaches 2.25: looping, it goes on from 0.25; otherwise it is
// dropped here.
void AudioSystem::Step(double seconds) {
    std::erase_if(voices_, [&](Voice& v) {
        if (!v.ownerRef) {
            // The speaker went without its own steps running (destroyed before it woke).
            backend_->Stop(v.handle);
            return true;
        }
        if (!v.paused) {
            v.position += seconds;
            const double len = v.clip->length;
            if (v.position >= len) {
                const bool loop = LoopsOf(v);
                if (!loop) {
                    // Ended rather than Stop: the device may lag behind this clock, and a hard
                    // stop could cut off the tail.
                    backend_->Ended(v.handle);
                    return true;
                }
                // A looping clip of no length stays at its start instead of dividing by zero.
                v.position = len > 0 ? std::fmod(v.position, len) : 0.0;
                backend_->Wrapped(v.handle, v.clip, loop, VolumeOf(v));
            }
        }
        // VolumeOf never returns NaN, which matters here: NaN differs from itself and would be
        // sent again every frame.
        const float vol = VolumeOf(v);
        if (vol != v.applied) {
            v.applied = vol;
            backend_->SetVolume(v.handle, vol);
        }
        return false;
    });
}

// nextId_ keeps counting, so an id a speaker still holds from before the reset cannot match a
// later sound.
void AudioSystem::Clear() {
    for (auto& v : voices_) backend_->Stop(v.handle);
    voices_.clear();
}

// The clip must not be null, since Step and Voices read through it; both callers check first. A
// handle of -1 is fine: the voice still runs on the game's clock. Ids begin at 1, leaving 0 to
// mean no voice.
int AudioSystem::StartVoice(AudioSource* source, std::shared_ptr<AudioClip> clip, bool oneShot, float volumeScale) {
    Voice v;
    v.id = nextId_++;
    v.owner = source;
    v.ownerRef = source;
    v.clip = std::move(clip);
    v.oneShot = oneShot;
    v.volumeScale = volumeScale;
    v.startFrame = Time::frameCount();
    v.applied = VolumeOf(v);
    v.handle = backend_->Start(v.clip, LoopsOf(v), v.applied);
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

// Play passes its last id without checking it, so 0 and the id of a sound that already ended both
// do nothing.
void AudioSystem::StopVoice(int id) {
    if (id == 0) return;
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.id != id) return false;
        backend_->Stop(v.handle);
        return true;
    });
}

// Compares addresses without reading the speaker, so it also serves one that is being destroyed.
void AudioSystem::StopAllOf(const AudioSource* source) {
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.owner != source) return false;
        backend_->Stop(v.handle);
        return true;
    });
}

void AudioSystem::PauseAllOf(const AudioSource* source, bool paused) {
    for (auto& v : voices_) {
        // Voices already in the wanted state are skipped, so the backend hears of each change
        // once.
        if (v.owner != source || v.paused == paused) continue;
        v.paused = paused;
        backend_->SetPaused(v.handle, paused);
    }
}

// Volume is not considered: a muted speaker still counts as playing.
bool AudioSystem::AnySounding(const AudioSource* source) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.owner == source && !v.paused; });
}

// The pointer leads into voices_ and holds only until a voice is added or removed, so use it at
// once.
const AudioSystem::Voice* AudioSystem::Find(int id) const {
    if (id == 0) return nullptr;
    for (const auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

float AudioSystem::TimeOf(const Voice& v) const {
    // The clock may already have run on for the rest of the start frame; the game sees 0 until
    // the next frame.
    if (v.startFrame == Time::frameCount()) return 0.0f;
    return static_cast<float>(v.position);
}

// Read live from the speaker, so switching loop off lets the current pass finish and then end. A
// speaker that is gone counts as not looping.
bool AudioSystem::LoopsOf(const Voice& v) const {
    if (v.oneShot) return false;
    const AudioSource* s = v.ownerRef.Get();
    return s && s->loop;
}

// The scale applies after the speaker's volume is clamped, and the product is capped again: volume
// 0.5 with scale 3 gives 1.5, played at 1.0. A negative scale gives 0.
float AudioSystem::VolumeOf(const Voice& v) const {
    const AudioSource* s = v.ownerRef.Get();
    if (!s || s->mute) return 0.0f;
    float vol = std::clamp(s->volume, 0.0f, 1.0f);
    if (v.oneShot) vol *= std::max(v.volumeScale, 0.0f);
    // NaN volumes read as silence rather than reaching the device.
    return vol == vol ? std::min(vol, 1.0f) : 0.0f;
}

}  // namespace eng
