// Plays the game's music on one looping speaker and its sound effects on a pool of speakers,
// with separate volumes and mutes for music and effects.
#pragma once

#include <memory>
#include <vector>

#include "core/SceneSingleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

namespace game {

class SoundManager : public SceneSingleton<SoundManager> {
public:
    using Clip = std::shared_ptr<eng::AudioClip>;

    // Scene values: the music speaker, the effect speakers in pool order and the two volumes (0..1).
    eng::Ref<eng::AudioSource> bgmSpeaker;
    std::vector<eng::Ref<eng::AudioSource>> seSpeakers;
    float bgmVolume = 1.0f;
    float seVolume = 1.0f;

    // Registers the manager (a duplicate removes its own object).
    void Awake() override;
    // Applies both volumes to the speakers.
    void Start() override;
    // Forgets the registered manager when it is this one.
    void OnDestroy() override;

    // Plays `clip` as looping music from its start, replacing any music.
    void PlayBGM(const Clip& clip);
    // Stops the music, whatever plays.
    void StopBGM(const Clip& clip);
    // Pauses the music, whatever plays.
    void PauseBGM(const Clip& clip);
    // Resumes paused music.
    void ResumeBGM(const Clip& clip);
    // Silences the music (true) or restores the music volume (false).
    void MuteBGM(bool enable);

    // Plays a sound effect once at full effect volume.
    void PlaySE(const Clip& clip);
    // Plays a sound effect, looping or once, at full effect volume.
    void PlaySE(const Clip& clip, bool loop);
    // Plays a sound effect on a free speaker at the effect volume times `volume`; a looped effect
    // of the same clip that started this very frame is not started twice.
    void PlaySE(const Clip& clip, bool loop, float volume);
    // Stops every effect speaker that plays `clip` as its own clip.
    void StopSE(const Clip& clip);
    // Silences every effect speaker (true) or restores the effect volume (false).
    void MuteSE(bool enable);
    // Mutes or unmutes music and effects.
    void MuteAll(bool enable);

    // Sets the music volume and applies it.
    void BgmVolume(float value);
    // Sets the effect volume and applies it to every effect speaker.
    void SeVolume(float value);

private:
    // Whether a looped start of `clip` is sounding on a speaker that has not advanced yet.
    bool SEOverlapCheck(const Clip& clip) const;
    // First effect speaker that is silent, else 0.
    int GetEmptySpeaker() const;
    void SetBGMVolume();
    void SetSEVolume();
};

}  // namespace game
