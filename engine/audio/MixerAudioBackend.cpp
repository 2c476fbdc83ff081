/*
 * Plays voices on SDL2_mixer channels, where the channel number is the handle given to the audio
 * system. Start turns a clip into a decoded chunk, takes a Free channel and marks it Owned. Stop
 * frees it at once, while Ended leaves a non-looping one Draining until FreeChannel finds that the
 * device has finished. Calls that take a handle act only on Owned channels, so -1 from a failed
 * Start can be passed back without effect. Open must succeed first, and the destructor undoes what
 * it set up.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {
namespace {

// The pool doubles from here when full: 16, 32, 64.
constexpr int kFirstChannels = 16;

// Rounds rather than truncates: 0.5 gives 64, and 0.999 (127.87) gives 128 instead of 127.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

// On failure the destructor does nothing, because opened_ is still false, so each failing path
// here has to undo its own steps.
std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string* whyNot) {
    std::unique_ptr<MixerAudioBackend> m(new MixerAudioBackend());
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            if (whyNot) *whyNot = SDL_GetError();
            return nullptr;
        }
        // Remembered so that closing shuts down SDL's audio only if it was started here, not when
        // the app already had it running.
        m->startedSdlAudio_ = true;
    }
    // Ogg support is optional: WAV clips still play without it.
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The reason is copied before the clean-up, since later SDL calls may replace the error
        // text.
        if (whyNot) *whyNot = Mix_GetError();
        Mix_Quit();
        if (m->startedSdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m->startedSdlAudio_ = false;
        return nullptr;
    }
    m->opened_ = true;
    // Sized by what the mixer really allocated, so an index into channels_ is always a valid
    // channel number.
    m->channels_.resize(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)));
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    const char* driver = SDL_GetCurrentAudioDriver();
    Log("Audio: SDL2_mixer on \"{}\", {} Hz, {} output channels", driver ? driver : "?", freq, channels);
    return m;
}

MixerAudioBackend::~MixerAudioBackend() {
    // A device that never opened has nothing to halt, and the mixer must not be touched.
    if (!opened_) return;
    // -1 means every channel; none may still be reading a chunk when the chunks are freed below.
    Mix_HaltChannel(-1);
    for (auto& [key, d] : chunks_)
        if (d.chunk) Mix_FreeChunk(d.chunk);
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    if (startedSdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Decoded chunks are cached by clip address. The cache holds clips weakly, so it does not keep
// them alive, and a chunk stays until its address is reused or the backend closes.
Mix_Chunk* MixerAudioBackend::ChunkFor(const std::shared_ptr<AudioClip>& clip) {
    if (!clip || clip->path.empty()) return nullptr;
    auto it = chunks_.find(clip.get());
    if (it != chunks_.end()) {
        // If the cached clip was freed, lock() gives null, which cannot equal the clip passed in,
        // so the entry is recognised as stale.
        if (it->second.clip.lock() == clip) return it->second.chunk;
        // A freed clip's address came back for a new one; its chunk may still be draining.
        for (size_t i = 0; i < channels_.size(); ++i)
            if (channels_[i].state != Channel::Free && Mix_GetChunk(static_cast<int>(i)) == it->second.chunk) {
                Mix_HaltChannel(static_cast<int>(i));
                channels_[i].state = Channel::Free;
            }
        if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
        chunks_.erase(it);
    }
    Mix_Chunk* chunk = Mix_LoadWAV(clip->path.string().c_str());
    if (!chunk) LogWarning("Audio clip \"{}\" cannot be decoded ({}): {}", clip->name, clip->path.string(), Mix_GetError());
    // A failed decode is stored too, as null, so later starts of the clip neither read the file
    // again nor repeat the warning.
    chunks_[clip.get()] = {clip, chunk};
    return chunk;
}

// Draining channels are reclaimed only here, when the scan reaches them, so no callback from the
// mixer is needed.
int MixerAudioBackend::FreeChannel() {
    for (size_t i = 0; i < channels_.size(); ++i) {
        auto& c = channels_[i];
        if (c.state == Channel::Draining && !Mix_Playing(static_cast<int>(i))) c.state = Channel::Free;
        if (c.state == Channel::Free) return static_cast<int>(i);
    }
    const int had = static_cast<int>(channels_.size());
    channels_.resize(static_cast<size_t>(Mix_AllocateChannels(had * 2)));
    // With 16 channels taken, growing to 32 makes channel 16 the first new one. If the mixer could
    // not grow, the result is -1 and the sound is not played.
    return static_cast<int>(channels_.size()) > had ? had : -1;
}

// This cannot tell an old handle from the channel's next owner, so callers must forget a handle
// after Stop or Ended, as the audio system does by dropping or restarting the voice.
bool MixerAudioBackend::Owns(int handle) const {
    return handle >= 0 && handle < static_cast<int>(channels_.size()) &&
           channels_[static_cast<size_t>(handle)].state == Channel::Owned;
}

int MixerAudioBackend::Start(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return -1;
    // Channels are handed out here, never by the mixer, so a channel always belongs to exactly
    // one of the game's sounds until the game's clock lets it go.
    const int ch = FreeChannel();
    if (ch < 0) return -1;
    // Set before playing, because a channel keeps the volume of its last sound and would otherwise
    // start at that level.
    Mix_Volume(ch, MixVolume(volume));
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
        LogWarning("Audio clip \"{}\" cannot play: {}", clip->name, Mix_GetError());
        return -1;
    }
    // Marked only once playback has begun, so a failed start leaves the channel Free.
    channels_[static_cast<size_t>(ch)] = {Channel::Owned, loop};
    return ch;
}

void MixerAudioBackend::Stop(int handle) {
    if (!Owns(handle)) return;
    Mix_HaltChannel(handle);
    channels_[static_cast<size_t>(handle)].state = Channel::Free;
}

void MixerAudioBackend::Ended(int handle) {
    if (!Owns(handle)) return;
    auto& c = channels_[static_cast<size_t>(handle)];
    // A clip whose looping was switched off would repeat on the device forever: end it here.
    if (c.looping) {
        Mix_HaltChannel(handle);
        c.state = Channel::Free;
        return;
    }
    c.state = Channel::Draining;
}

void MixerAudioBackend::SetPaused(int handle, bool paused) {
    if (!Owns(handle)) return;
    if (paused)
        Mix_Pause(handle);
    else
        Mix_Resume(handle);
}

// Resuming touches only the channels recorded when pausing, so sounds the game itself had paused
// stay paused.
void MixerAudioBackend::SetAllPaused(bool paused) {
    if (!paused) {
        for (int ch : heldInBackground_) Mix_Resume(ch);
        heldInBackground_.clear();
        return;
    }
    for (size_t i = 0; i < channels_.size(); ++i) {
        const int ch = static_cast<int>(i);
        // The mixer reports a paused channel as playing, hence the second check. It also keeps a
        // repeated pause from recording a channel twice. Draining channels are included, as they
        // can still be heard.
        if (channels_[i].state != Channel::Free && Mix_Playing(ch) && !Mix_Paused(ch)) {
            Mix_Pause(ch);
            heldInBackground_.push_back(ch);
        }
    }
}

void MixerAudioBackend::SetVolume(int handle, float volume) {
    if (Owns(handle)) Mix_Volume(handle, MixVolume(volume));
}

// A channel started with endless repeats is still playing at each wrap, so the call returns at
// once.
void MixerAudioBackend::Wrapped(int handle, const std::shared_ptr<AudioClip>& clip, bool loop, float volume) {
    if (!Owns(handle) || Mix_Playing(handle)) return;
    // The clip was switched to looping after it started once, so the device let it finish.
    if (Mix_Chunk* chunk = ChunkFor(clip)) {
        Mix_Volume(handle, MixVolume(volume));
        Mix_PlayChannel(handle, chunk, loop ? -1 : 0);
        // Now that the device may repeat endlessly, Ended has to know to halt this channel instead
        // of letting it drain.
        channels_[static_cast<size_t>(handle)].looping = loop;
    }
}

}  // namespace eng
