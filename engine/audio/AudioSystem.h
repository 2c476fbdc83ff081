// Every sound that plays: its clock, its end or wrap, its volume; and the backend it goes to.
//
// One piece of logic keeps play states and positions for both builds. Each frame, in the render
// step, it advances every unpaused sound by the frame's real (unscaled) time, wraps looping
// sounds, ends the others at their clip's length and pushes volume and mute changes to the
// backend. The backend (SDL2_mixer in the window build, silent headless) only mirrors this.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Object.h"

namespace eng {

class AudioSource;

class AudioSystem {
public:
    // The game's audio system (hooked into the frame the first time it is used).
    static AudioSystem& Get();
    // Sends sound to the speakers through SDL2_mixer, or back to silence; returns whether the
    // mixer is in use. With no audio device sound stays silent and a warning is logged.
    static bool UseMixer(bool on);
    // Whether sound goes to the speakers.
    static bool usingMixer();

    // Replaces where sound goes (null: silent); sounds playing now carry on in the new backend.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    // Where sound goes now.
    AudioBackend& backend() const { return *backend_; }

    // One sound as the audio system sees it.
    struct VoiceInfo {
        const AudioSource* source = nullptr;
        std::string clip;
        bool oneShot = false;
        bool loop = false;
        bool paused = false;
        float time = 0;    // seconds into the clip, as AudioSource::time reads
        float volume = 0;  // what the backend plays it at: speaker volume x one-shot scale, 0 when muted
        int handle = -1;   // the backend's handle
    };
    // Every sound now playing or paused, oldest first (tests, debug console).
    std::vector<VoiceInfo> Voices() const;

private:
    friend class AudioSource;

    struct Voice {
        int id = 0;
        const AudioSource* owner = nullptr;  // identity only; read through ownerRef
        Ref<AudioSource> ownerRef;
        std::shared_ptr<AudioClip> clip;
        bool oneShot = false;
        float volumeScale = 1.0f;
        double position = 0;
        uint64_t startFrame = 0;
        bool paused = false;
        float applied = 0;  // volume last sent to the backend
        int handle = -1;
    };

    AudioSystem();
    // The frame step: advances, wraps, ends and re-levels every sound.
    void Step(double seconds);
    // Drops every sound (world reset).
    void Clear();

    int StartVoice(AudioSource* source, std::shared_ptr<AudioClip> clip, bool oneShot, float volumeScale);
    void StopVoice(int id);
    void StopAllOf(const AudioSource* source);
    void PauseAllOf(const AudioSource* source, bool paused);
    bool AnySounding(const AudioSource* source) const;
    const Voice* Find(int id) const;
    float TimeOf(const Voice& v) const;
    bool LoopsOf(const Voice& v) const;
    float VolumeOf(const Voice& v) const;

    std::unique_ptr<AudioBackend> backend_;
    std::vector<Voice> voices_;
    int nextId_ = 1;
    bool mixer_ = false;
};

}  // namespace eng
