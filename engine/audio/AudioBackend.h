// Where sounds go once the audio system has decided what plays: the speakers, or nowhere.
//
// The audio system keeps every play state and position itself; a backend only mirrors the
// decisions (start, stop, pause, volume) onto a device and never reports state back.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace eng {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts a clip sounding at a volume in 0..1; returns a handle for the calls below, or -1
    // when nothing will sound (no device, undecodable file).
    virtual int Start(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) = 0;
    // Silences a started sound now and frees its handle (the game stopped it).
    virtual void Stop(int handle) = 0;
    // The game's clock reached the end of a sound that does not loop; the handle is done, and a
    // device may let its own copy, which started a little later, play out.
    virtual void Ended(int handle) = 0;
    // Holds or resumes a started sound where it is.
    virtual void SetPaused(int handle, bool paused) = 0;
    // Holds every sound while the application is in the background, and lets the same ones go
    // on afterwards (sounds the game paused itself stay paused).
    virtual void SetAllPaused(bool /*paused*/) {}
    // Changes a started sound's volume (0..1).
    virtual void SetVolume(int handle, float volume) = 0;
    // The game's clock passed the end of a looping sound and wrapped it; a device whose copy
    // already finished starts it again.
    virtual void Wrapped(int handle, const std::shared_ptr<AudioClip>& clip, bool loop, float volume) = 0;
    // Short name for logs ("silent", "SDL2_mixer").
    virtual const char* name() const = 0;
};

}  // namespace eng
