/*
 * Checks where a clip's length comes from and how clips are looked up by name. The helpers at the
 * top build small WAV and Ogg files as byte strings, so a test can choose the exact rate, sample
 * count or damage it needs. The fixture points the resource root at a fresh temporary folder,
 * Write puts bytes under its audio folder, and Load then gets the bare name without extension.
 * Root and clip cache outlive a single test, so the fixture clears the cache and puts the old root
 * back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

// Lowest byte first, as RIFF and Ogg store their numbers: 0x1234 becomes 34 12. The wider helpers
// build on this one, low half first, so the result does not depend on the host's byte order.
void Put16(std::string& b, uint32_t v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
void Put64(std::string& b, uint64_t v) {
    Put32(b, static_cast<uint32_t>(v));
    Put32(b, static_cast<uint32_t>(v >> 32));
}

// A 16-bit PCM WAV; `statedDataBytes` lets a test claim more data than the file holds.
std::string Wav(uint32_t rate, uint16_t channels, uint32_t frames, bool extraChunk = false,
                uint32_t statedDataBytes = 0) {
    // Two bytes per sample and channel: 11025 mono frames give 22050 bytes, which at 22050 * 1 * 2
    // = 44100 bytes a second last 0.5 s.
    const uint32_t dataBytes = frames * channels * 2;
    std::string body = "WAVE";
    body += "fmt ";
    Put32(body, 16);
    Put16(body, 1);
    Put16(body, channels);
    Put32(body, rate);
    Put32(body, rate * channels * 2);
    Put16(body, static_cast<uint16_t>(channels * 2));
    Put16(body, 16);
    if (extraChunk) {
        body += "LIST";
        Put32(body, 3);  // odd: padded to 4
        // The explicit length keeps the zero pad byte, which a plain literal would lose.
        body += std::string("abc\0", 4);
    }
    body += "data";
    // Zero means "state the true size". The RIFF size below still counts the bytes really present.
    Put32(body, statedDataBytes ? statedDataBytes : dataBytes);
    body += std::string(dataBytes, '\0');
    std::string riff = "RIFF";
    Put32(riff, static_cast<uint32_t>(body.size()));
    return riff + body;
}

// One page with one whole packet. There is a single segment length byte, so the packet must stay
// under 255 bytes: 255 would say that it goes on in another segment. Type 2 marks the first page
// of a stream, 4 the last.
std::string OggPage(uint8_t type, uint64_t granule, const std::string& packet) {
    std::string p = "OggS";
    p += '\0';
    p += static_cast<char>(type);
    Put64(p, granule);
    Put32(p, 0x1234);  // stream serial
    Put32(p, 0);       // page sequence
    Put32(p, 0);       // checksum (not checked for the length)
    p += static_cast<char>(1);
    p += static_cast<char>(packet.size());
    return p + packet;
}

// Rate sits in the first packet and the sample total in the last page's granule: 66150 / 44100 =
// 1.5 s. The middle page is filler with granule 0.
std::string Vorbis(uint32_t rate, uint64_t samples) {
    std::string id = "\x01vorbis";
    Put32(id, 0);
    id += static_cast<char>(1);
    Put32(id, rate);
    id += std::string(14, '\0');
    return OggPage(2, 0, id) + OggPage(0, 0, std::string(20, 'x')) + OggPage(4, samples, "y");
}

// Opus granules count at 48 kHz and include the pre-skip, so granule 48312 with pre-skip 312
// leaves 48000 samples, or 1.0 s.
std::string Opus(uint16_t preSkip, uint64_t granule) {
    std::string head = "OpusHead";
    head += static_cast<char>(1);
    head += static_cast<char>(1);
    Put16(head, preSkip);
    Put32(head, 48000);
    head += std::string(3, '\0');
    return OggPage(2, 0, head) + OggPage(4, granule, "z");
}

class AudioClipTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        oldRoot = eng::Resources::Root();
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Names of parameterized tests contain a slash, which would turn into a nested folder.
        std::replace(test.begin(), test.end(), '/', '_');
        root = fs::temp_directory_path() / ("ks_audio_clip_" + std::to_string(::getpid()) + "_" + test);
        fs::remove_all(root);
        fs::create_directories(root / "audio");
        eng::Resources::SetRoot(root);
        // A clip cached under the same name by an earlier test would otherwise hide the file
        // written here.
        eng::AudioClip::ClearCache();
    }
    void TearDown() override {
        eng::AudioClip::ClearCache();
        eng::Resources::SetRoot(oldRoot);
        fs::remove_all(root);
        EngineFixture::TearDown();
    }
    void Write(const std::string& file, const std::string& bytes) {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before Load opens it.
        std::ofstream(root / "audio" / file, std::ios::binary) << bytes;
    }
    static int LinesWith(const std::string& fragment) {
        const auto& lines = eng::logging::Captured();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const eng::LogLine& l) {
            return l.text.find(fragment) != std::string::npos;
        }));
    }

    fs::path root, oldRoot;
};

struct LengthCase {
    const char* file;
    std::string bytes;
    float seconds;
};

class AudioClipLengthTest : public AudioClipTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(AudioClipLengthTest, LengthComesFromTheFile) {
    const auto& c = GetParam();
    Write(c.file, c.bytes);
    const std::string name = fs::path(c.file).stem().string();
    auto clip = eng::AudioClip::Load(name);
    ASSERT_TRUE(clip) << c.file;
    EXPECT_EQ(clip->name, name);
    EXPECT_NEAR(clip->length, c.seconds, 1e-6f);
    EXPECT_EQ(clip->path, root / "audio" / c.file);
}

// Stereo: 4410 frames are 17640 bytes at 176400 a second, 0.1 s. Truncated: the 8820 bytes present
// at 88200 a second also give 0.1 s.
INSTANTIATE_TEST_SUITE_P(
    Files, AudioClipLengthTest,
    ::testing::Values(LengthCase{"mono.wav", Wav(22050, 1, 11025), 0.5f},
                      LengthCase{"stereo_with_list.wav", Wav(44100, 2, 4410, true), 0.1f},
                      // A streamed recording states a huge data size: only what is there counts.
                      LengthCase{"truncated.wav", Wav(44100, 1, 4410, false, 0xFFFFFFFFu), 0.1f},
                      LengthCase{"vorbis.ogg", Vorbis(44100, 66150), 1.5f},
                      LengthCase{"opus.ogg", Opus(312, 48000 + 312), 1.0f}),
    [](const auto& info) { return fs::path(info.param.file).stem().string(); });

struct BrokenCase {
    const char* file;
    std::string bytes;
    const char* problem;
};

class AudioClipBrokenTest : public AudioClipTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(AudioClipBrokenTest, UnreadableFileIsNamedInTheLogAndGivesNoClip) {
    const auto& c = GetParam();
    Write(c.file, c.bytes);
    const std::string name = fs::path(c.file).stem().string();
    EXPECT_EQ(eng::AudioClip::Load(name), nullptr);
    const std::string path = (root / "audio" / c.file).string();
    EXPECT_TRUE(eng::logging::CapturedContains("Audio clip \"" + name + "\": " + path, eng::LogLevel::Error));
    EXPECT_TRUE(eng::logging::CapturedContains(c.problem, eng::LogLevel::Error));
}

// Literals with zero bytes inside need their length spelled out, or the string would end at the
// first zero. "\x7f" stands apart from "FLAC" because F is a hex digit and would be read as part
// of the escape.
INSTANTIATE_TEST_SUITE_P(
    Files, AudioClipBrokenTest,
    ::testing::Values(BrokenCase{"junk.wav", std::string("RIFF\x10\0\0\0JUNKJUNKJUNK", 20), "not a RIFF/WAVE file"},
                      BrokenCase{"empty.wav", "", "not a RIFF/WAVE file"},
                      BrokenCase{"no_format.wav", std::string("RIFF\x0c\0\0\0WAVEdata\0\0\0\0", 20), "no \"fmt \" chunk"},
                      BrokenCase{"text.ogg", std::string(40, 'a'), "not an Ogg file"},
                      BrokenCase{"flac_in_ogg.ogg", OggPage(2, 0, std::string("\x7f" "FLAC", 5) + std::string(30, '\0')),
                                 "neither Vorbis nor Opus"}),
    [](const auto& info) { return fs::path(info.param.file).stem().string(); });

TEST_F(AudioClipTest, ClipIsSharedPerName) {
    Write("tick.wav", Wav(22050, 1, 100));
    auto a = eng::AudioClip::Load("tick");
    auto b = eng::AudioClip::Load("tick");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    eng::AudioClip::ClearCache();
    EXPECT_NE(eng::AudioClip::Load("tick"), a);
}

TEST_F(AudioClipTest, WavIsPreferredOverOgg) {
    Write("both.wav", Wav(22050, 1, 22050));
    // Three seconds against one, so the length alone tells which file was read.
    Write("both.ogg", Vorbis(44100, 44100 * 3));
    auto clip = eng::AudioClip::Load("both");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length, 1.0f, 1e-6f);
}

TEST_F(AudioClipTest, MissingClipIsLoggedOnceAndGivesNull) {
    EXPECT_EQ(eng::AudioClip::Load("no_such_sound"), nullptr);
    EXPECT_EQ(eng::AudioClip::Load("no_such_sound"), nullptr);
    EXPECT_TRUE(eng::logging::CapturedContains("Audio clip \"no_such_sound\" not found", eng::LogLevel::Error));
    // Two failed loads, one line: the miss has to be remembered, not just reported.
    EXPECT_EQ(LinesWith("no_such_sound"), 1);
}

TEST_F(AudioClipTest, GameSoundsLoadFromTheAssets) {
    // Back to the real assets; this test fails if those two sounds are absent or se_hit changes
    // length (2646 / 22050 = 0.12 s).
    eng::Resources::SetRoot(oldRoot);
    auto hit = eng::AudioClip::Load("se_hit");
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->length, 2646.0f / 22050.0f, 1e-6f);
    auto music = eng::AudioClip::Load("bgm_main");
    ASSERT_TRUE(music);
    EXPECT_GT(music->length, 30.0f);
}

TEST_F(AudioClipTest, CreatedClipHasItsLengthAndNoFile) {
    auto c = eng::AudioClip::Create("placeholder", 2.5f);
    EXPECT_EQ(c->length, 2.5f);
    EXPECT_TRUE(c->path.empty());
    // A negative length is raised to zero.
    EXPECT_EQ(eng::AudioClip::Create("negative", -1.0f)->length, 0.0f);
}

}  // namespace
