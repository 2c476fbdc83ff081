// The window build's backend: sounds go to the audio device through SDL2_mixer, each on a
// channel of its own (more channels are allocated when all are taken).
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace eng {

class MixerAudioBackend : public AudioBackend {
public:
    // Opens the audio device (starting SDL's audio if the app has not); null with the reason in
    // `whyNot` when there is no device.
    static std::unique_ptr<MixerAudioBackend> Open(std::string* whyNot);
    // Halts every channel, frees the decoded clips and closes the device.
    ~MixerAudioBackend() override;

    // Plays the clip on a free channel; -1 when the clip has no file or cannot be decoded.
    int Start(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) override;
    // Halts the channel and frees it.
    void Stop(int handle) override;
    // Lets the channel play out; it is reused once the device has finished it.
    void Ended(int handle) override;
    // Pauses or resumes the channel.
    void SetPaused(int handle, bool paused) override;
    void SetAllPaused(bool paused) override;
    // Sets the channel's volume (0..1 maps to the mixer's 0..128).
    void SetVolume(int handle, float volume) override;
    // Replays the clip on its channel if the device had already finished it.
    void Wrapped(int handle, const std::shared_ptr<AudioClip>& clip, bool loop, float volume) override;
    // "SDL2_mixer".
    const char* name() const override { return "SDL2_mixer"; }

    // Channels the mixer has now (tests watch them grow).
    int channelCount() const { return static_cast<int>(channels_.size()); }

private:
    MixerAudioBackend() = default;
    Mix_Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip);
    int FreeChannel();
    bool Owns(int handle) const;

    struct Decoded {
        std::weak_ptr<AudioClip> clip;  // tells a freed clip from a new one at the same address
        Mix_Chunk* chunk = nullptr;     // null: decoding failed (logged once)
    };
    std::unordered_map<const AudioClip*, Decoded> chunks_;
    enum class Channel { Free, Owned, Draining };  // Draining: ended by the game, still sounding
    struct ChannelState {
        Channel state = Channel::Free;
        bool looping = false;  // started with endless repeats
    };
    std::vector<ChannelState> channels_;
    std::vector<int> heldInBackground_;  // channels SetAllPaused paused
    bool opened_ = false;
    bool startedSdlAudio_ = false;
};

}  // namespace eng
