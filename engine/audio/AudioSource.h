// A speaker on a scene object: plays its clip (once or looping) and one-shots over it.
//
// Play state and position live in the audio system and advance with real frame time, so sound
// keeps going while the game's time scale is 0. The position reads exactly 0 in the frame a clip
// starts. Disabling, deactivating or destroying the speaker silences it.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace eng {

class AudioSource : public Component {
public:
    // A quiet speaker with no clip, at full volume.
    AudioSource();

    // The clip Play starts (changing it does not affect what already plays).
    std::shared_ptr<AudioClip> clip;
    // Whether the clip starts over when it ends (read while it plays, so it can be switched off).
    bool loop = false;
    // Loudness 0..1 of everything this speaker plays, one-shots included; read every frame.
    float volume = 1.0f;
    // Silences everything this speaker plays while set, without stopping it.
    bool mute = false;
    // Starts the clip when the speaker becomes active.
    bool playOnAwake = false;

    // Plays the clip from its beginning, replacing what the clip was doing (one-shots go on).
    void Play();
    // Stops the clip and every one-shot; the position goes back to 0.
    void Stop();
    // Holds the clip and the one-shots where they are.
    void Pause();
    // Resumes what Pause held.
    void UnPause();
    // Whether the clip or a one-shot is sounding (paused sounds do not count).
    bool isPlaying() const;
    // Seconds into the clip: 0 in the frame it starts and while stopped; kept while paused.
    float time() const;
    // Plays a clip once on top of whatever plays, at this speaker's volume times `volumeScale`;
    // several can overlap, and they follow later changes of volume and mute.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);

    // Starts the clip if playOnAwake is set.
    void OnEnable() override;
    // Stops everything the speaker plays.
    void OnDisable() override;
    // Stops everything the speaker plays.
    void OnDestroy() override;

private:
    friend class AudioSystem;
    int voice_ = 0;  // the clip's sound in the audio system (0: none)
};

}  // namespace eng
