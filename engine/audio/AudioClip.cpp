/*
 * Loads a named sound from the audio folder and works out its length from the container's header
 * fields, without decoding any samples. Load looks in a name-keyed cache first; on a miss it reads
 * the whole file into memory and passes the bytes to the WAV or Ogg reader. Each reader returns a
 * Probe holding either a length or a reason for failure, and Load turns that into a cached clip or
 * a logged null. The cache has no lock, so callers must not overlap.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace eng {
namespace {

std::unordered_map<std::string, std::shared_ptr<AudioClip>>& Cache() {
    // Never destroyed, like every engine registry: sources hold clips until their objects go.
    static auto& cache = *new std::unordered_map<std::string, std::shared_ptr<AudioClip>>();
    return cache;
}

// Does no bounds check, so callers test the size first. The cast to unsigned char stops bytes of
// 0x80 and above from sign-extending: 44 AC 00 00 reads as 0xAC44, which is 44100.
uint32_t Le32(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
    return v;
}
uint16_t Le16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8));
}
uint64_t Le64(const std::string& b, size_t at) {
    return static_cast<uint64_t>(Le32(b, at)) | (static_cast<uint64_t>(Le32(b, at + 4)) << 32);
}

// A length of 0 is a valid result, so test whether seconds is present, not its value.
struct Probe {
    std::optional<double> seconds;
    std::string problem;  // why the length could not be read
};

Probe Fail(std::string why) { return {std::nullopt, std::move(why)}; }

// RIFF/WAVE: the "fmt " chunk gives the frame size and rate, the "data" chunk the sample bytes.
Probe WavLength(const std::string& b) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        return Fail("not a RIFF/WAVE file");
    uint16_t format = 0, blockAlign = 0;
    uint32_t rate = 0, byteRate = 0, factFrames = 0;
    bool haveFmt = false, haveFact = false;
    // Optional, so that an empty "data" chunk (length 0) differs from a missing one.
    std::optional<uint64_t> dataBytes;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        std::string id = b.substr(at, 4);
        uint64_t size = Le32(b, at + 4);
        size_t body = at + 8;
        // Streamed or truncated files state more data than they hold: count what is there.
        uint64_t avail = std::min<uint64_t>(size, b.size() - body);
        if (id == "fmt ") {
            if (avail < 16) return Fail("its \"fmt \" chunk is too short");
            format = Le16(b, body);
            rate = Le32(b, body + 4);
            byteRate = Le32(b, body + 8);
            blockAlign = Le16(b, body + 12);
            haveFmt = true;
        } else if (id == "fact" && avail >= 4) {
            factFrames = Le32(b, body);
            haveFact = true;
        } else if (id == "data") {
            dataBytes = avail;
        }
        // Chunks may come in either order, so the walk ends only once both are known. A "fact"
        // chunk after that point is not read.
        if (haveFmt && dataBytes) break;
        // Chunks are padded to an even size: one of 5 bytes moves on by 8 + 5 + 1 = 14.
        at = body + static_cast<size_t>(avail) + (size & 1);
    }
    if (!haveFmt) return Fail("it has no \"fmt \" chunk");
    if (!dataBytes) return Fail("it has no \"data\" chunk");
    if (rate == 0) return Fail("its sample rate is 0");
    const bool plain = format == 1 || format == 3 || format == 0xFFFE;  // PCM, float, extensible
    // Whole frames only: 176400 bytes at 4 bytes a frame give 44100 frames, 1 second at 44100 Hz.
    // In compressed formats a block holds many samples, so those use the "fact" count, or else the
    // average byte rate.
    if (plain && blockAlign > 0) return {static_cast<double>(*dataBytes / blockAlign) / rate, {}};
    if (haveFact) return {static_cast<double>(factFrames) / rate, {}};
    if (byteRate > 0) return {static_cast<double>(*dataBytes) / byteRate, {}};
    return Fail("its byte rate is 0");
}

// Ogg Vorbis or Opus: the first packet gives the rate, the last page's granule position the
// number of samples.
Probe OggLength(const std::string& b) {
    if (b.size() < 28 || b.compare(0, 4, "OggS") != 0) return Fail("not an Ogg file");
    const uint32_t serial = Le32(b, 14);
    const size_t segments = static_cast<unsigned char>(b[26]);
    // The page header is 27 bytes plus one table byte per segment; the first packet follows.
    const size_t packet = 27 + segments;
    double rate = 0;
    uint64_t skip = 0;
    if (packet + 16 <= b.size() && b.compare(packet, 7, "\x01vorbis") == 0) {
        rate = Le32(b, packet + 12);
    } else if (packet + 12 <= b.size() && b.compare(packet, 8, "OpusHead") == 0) {
        rate = 48000;  // Opus granule positions always count 48 kHz samples
        // Opus pre-skip: samples dropped at the start of playback. A last granule of 48312 with a
        // skip of 312 leaves 48000 samples, 1 second.
        skip = Le16(b, packet + 10);
    } else {
        return Fail("its first stream is neither Vorbis nor Opus");
    }
    if (rate <= 0) return Fail("its sample rate is 0");
    // Scans backwards to meet the last page first. The index is unsigned, so the exit test at 0
    // must come before the decrement.
    for (size_t at = b.size() >= 27 ? b.size() - 27 : 0;; --at) {
        if (b.compare(at, 4, "OggS") == 0 && Le32(b, at + 14) == serial) {
            uint64_t granule = Le64(b, at + 6);
            // All bits set means no packet ends on this page, so the search goes on to an earlier
            // one.
            if (granule != UINT64_MAX) return {static_cast<double>(granule > skip ? granule - skip : 0) / rate, {}};
        }
        if (at == 0) break;
    }
    return Fail("no page gives its length");
}

Probe LengthOf(const std::filesystem::path& file, const std::string& bytes) {
    return file.extension() == ".ogg" ? OggLength(bytes) : WavLength(bytes);
}

}  // namespace

AudioClip::AudioClip(std::string clipName, float lengthSeconds, std::filesystem::path file)
    : name(std::move(clipName)), length(lengthSeconds), path(std::move(file)) {}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    // A failed name is cached as null so the log says it once, not on every play.
    auto& slot = cache[name];
    const auto folder = Resources::Root() / "audio";
    for (const char* ext : {".wav", ".ogg"}) {
        auto file = folder / (name + ext);
        auto bytes = Resources::ReadFile(file);
        if (!bytes) continue;
        Probe p = LengthOf(file, *bytes);
        if (!p.seconds) {
            LogError("Audio clip \"{}\": {} cannot be read: {}", name, file.string(), p.problem);
            return slot = nullptr;
        }
        // The slot reference is still valid here, as nothing in between changes the map.
        return slot = std::make_shared<AudioClip>(name, static_cast<float>(*p.seconds), file);
    }
    LogError("Audio clip \"{}\" not found ({}.wav or .ogg under {})", name, name, folder.string());
    return slot = nullptr;
}

// Bypasses the cache, so Load will not find this clip; a negative length becomes 0.
std::shared_ptr<AudioClip> AudioClip::Create(const std::string& name, float lengthSeconds) {
    return std::make_shared<AudioClip>(name, lengthSeconds < 0 ? 0.0f : lengthSeconds, std::filesystem::path{});
}

// Also forgets failed names, so the next Load tries the disk again. Clips still held elsewhere
// stay alive through their shared pointers.
void AudioClip::ClearCache() { Cache().clear(); }

}  // namespace eng
