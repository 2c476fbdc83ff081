// A backend that remembers what the audio system told it, so tests can see the mirror.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace test {

class RecordingAudioBackend : public eng::AudioBackend {
public:
    struct Sound {
        std::string clip;
        bool loop = false;
        float volume = 0;
        bool paused = false;
        bool stopped = false;  // halted by the game
        bool ended = false;    // reached its end on the game's clock
        int wraps = 0;
    };

    using Sounds = std::map<int, Sound>;
    // `keep` lets a test read the record after the audio system has dropped this backend.
    explicit RecordingAudioBackend(std::shared_ptr<Sounds> keep = std::make_shared<Sounds>())
        : record(std::move(keep)), sounds(*record) {}

    int Start(const std::shared_ptr<eng::AudioClip>& clip, bool loop, float volume) override {
        int h = next_++;
        sounds[h] = {clip->name, loop, volume};
        return h;
    }
    void Stop(int h) override { sounds[h].stopped = true; }
    void Ended(int h) override { sounds[h].ended = true; }
    void SetPaused(int h, bool p) override { sounds[h].paused = p; }
    void SetAllPaused(bool p) override { allPaused = p; }
    void SetVolume(int h, float v) override { sounds[h].volume = v; }
    void Wrapped(int h, const std::shared_ptr<eng::AudioClip>&, bool, float) override { ++sounds[h].wraps; }
    const char* name() const override { return "recording"; }

    // Sounds started and neither stopped nor ended.
    int live() const {
        int n = 0;
        for (auto& [h, s] : sounds) n += (!s.stopped && !s.ended) ? 1 : 0;
        return n;
    }

    bool allPaused = false;  // held while the application is in the background
    std::shared_ptr<Sounds> record;
    Sounds& sounds;

private:
    int next_ = 1;
};

}  // namespace test
