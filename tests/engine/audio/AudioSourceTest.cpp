/*
 * Pins down what a speaker reports and what reaches the audio backend as sounds start, pause,
 * loop, end or lose their owner. The fixture installs a recording backend and one speaker with a
 * one-second clip, plus a Driver component that runs test code inside Update. Most timing tests go
 * through TimesOver, which acts on the source and then reads its position in the same Update,
 * frame by frame. Two views are compared: the source and Voices() show the audio system's side,
 * while the recorder shows what the backend was told.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"
#include "RecordingAudioBackend.h"

namespace {

// Expected positions are multiples of this, so it must match the step the fixture's Frames takes.
constexpr float kFrame = 1.0f / 60.0f;

// Runs game code in the Update step, where the game reads and starts its sounds.
class Driver : public eng::Component {
public:
    std::function<void(uint64_t frame)> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate(eng::Time::frameCount());
    }
};

class AudioSourceTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto rec = std::make_unique<test::RecordingAudioBackend>();
        // Borrowed pointer, taken before the move: the audio system owns the recorder from the
        // next line on, and the pointer is good only until the backend is replaced.
        backend = rec.get();
        eng::AudioSystem::Get().SetBackend(std::move(rec));
        speaker = eng::GameObject::Create("Speaker");
        src = speaker->AddComponent<eng::AudioSource>();
        driver = speaker->AddComponent<Driver>();
        src->clip = eng::AudioClip::Create("tone", 1.0f);
    }
    void TearDown() override {
        // The base teardown runs while the recorder is still installed; only then is the recorder
        // dropped.
        EngineFixture::TearDown();
        eng::AudioSystem::Get().SetBackend(nullptr);
    }
    // The speaker's position as Update saw it in each of `n` frames; `act` runs first each frame.
    std::vector<float> TimesOver(int n, std::function<void(uint64_t)> act) {
        std::vector<float> seen;
        // The lambda refers to locals of this call, so it has to be taken off the driver before
        // returning; a later frame would otherwise use dead references.
        driver->onUpdate = [&](uint64_t f) {
            act(f);
            seen.push_back(src->time());
        };
        Frames(n);
        driver->onUpdate = nullptr;
        return seen;
    }
    std::vector<eng::AudioSystem::VoiceInfo> Voices() { return eng::AudioSystem::Get().Voices(); }

    test::RecordingAudioBackend* backend = nullptr;
    eng::GameObject* speaker = nullptr;
    eng::AudioSource* src = nullptr;
    Driver* driver = nullptr;
};

// The size check leaves this helper early, which keeps the loop from reading past the shorter
// list. Entry i belongs to frame i + 1.
void ExpectTimes(const std::vector<float>& got, const std::vector<float>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-5f) << "frame " << i + 1;
}

// ---- position -----------------------------------------------------------------------------

class AudioTimeScaleTest : public AudioSourceTest, public ::testing::WithParamInterface<float> {};

// The same positions are expected for each time scale, including 0, so the clock under test must
// run on unscaled frame time.
TEST_P(AudioTimeScaleTest, PositionIsExactlyZeroInTheStartFrameThenFollowsRealFrameTime) {
    eng::Time::SetTimeScale(GetParam());
    bool playingInStartFrame = false;
    auto times = TimesOver(4, [&](uint64_t f) {
        if (f != 1) return;
        src->Play();
        playingInStartFrame = src->isPlaying();
    });
    EXPECT_TRUE(playingInStartFrame);
    // Exact on purpose: the comparison below would let a tiny offset in the start frame through.
    EXPECT_EQ(times[0], 0.0f);
    ExpectTimes(times, {0, kFrame, 2 * kFrame, 3 * kFrame});
    EXPECT_TRUE(src->isPlaying());
}

// Sound keeps going when the game's clock stands still (level-up screen) or runs slow.
INSTANTIATE_TEST_SUITE_P(TimeScales, AudioTimeScaleTest, ::testing::Values(1.0f, 0.0f, 0.5f));

TEST_F(AudioSourceTest, PositionReadsZeroAfterTheStartFrameRendered) {
    // Whatever the render step did to the clock, the start frame never sees it move.
    src->clip = eng::AudioClip::Create("tone", 1.0f);
    driver->onUpdate = [&](uint64_t f) {
        if (f == 1) src->Play();
    };
    // Unlike the test above, this reads after the whole frame has finished, not from within
    // Update.
    Frames(1);
    EXPECT_EQ(src->time(), 0.0f);
    EXPECT_TRUE(src->isPlaying());
}

// The clip is still at 2 * kFrame in frame 3; the second Play in frame 4 reads 0 at once instead
// of 3 * kFrame.
TEST_F(AudioSourceTest, PlayAgainRestartsFromZeroInThatFrame) {
    auto times = TimesOver(5, [&](uint64_t f) {
        if (f == 1 || f == 4) src->Play();
    });
    ExpectTimes(times, {0, kFrame, 2 * kFrame, 0, kFrame});
    EXPECT_EQ(backend->live(), 1);  // the restart replaced the first sound
}

struct EndCase {
    const char* name;
    bool loop;
    float length;
    std::vector<float> times;      // as Update reads them, frames 1..5
    std::vector<bool> playing;     // isPlaying after each frame's reading
};

class AudioEndTest : public AudioSourceTest, public ::testing::WithParamInterface<EndCase> {};

// With a 0.04 s clip, frame 4 would stand at 0.05 s. Looping wraps that to 0.01 s and frame 5 to
// about 0.0267 s; without a loop the clip has ended and the position reads 0. A clip of zero
// length that doesn't loop still counts as playing in its start frame and is over by the next.
// When it loops there is nothing to wrap by, so it goes on playing at position 0.
TEST_P(AudioEndTest, ClipWrapsWhenLoopingAndStopsAtItsEndOtherwise) {
    const EndCase& c = GetParam();
    src->clip = eng::AudioClip::Create("short", c.length);
    src->loop = c.loop;
    std::vector<bool> playing;
    auto times = TimesOver(5, [&](uint64_t f) {
        if (f == 1) src->Play();
        playing.push_back(src->isPlaying());
    });
    ExpectTimes(times, c.times);
    EXPECT_EQ(playing, c.playing);
}

// 0.04 s is two and a bit frames of 1/60 s: the third frame's clock step passes the end.
INSTANTIATE_TEST_SUITE_P(
    Ends, AudioEndTest,
    ::testing::Values(EndCase{"Looping", true, 0.04f, {0, kFrame, 2 * kFrame, 3 * kFrame - 0.04f, 4 * kFrame - 0.04f},
                              {true, true, true, true, true}},
                      EndCase{"Once", false, 0.04f, {0, kFrame, 2 * kFrame, 0, 0}, {true, true, true, false, false}},
                      EndCase{"NoLengthOnce", false, 0.0f, {0, 0, 0, 0, 0}, {true, false, false, false, false}},
                      EndCase{"NoLengthLooping", true, 0.0f, {0, 0, 0, 0, 0}, {true, true, true, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, LoopSwitchedOffLetsTheClipEndAtItsLength) {
    src->clip = eng::AudioClip::Create("short", 0.04f);
    src->loop = true;
    auto times = TimesOver(6, [&](uint64_t f) {
        if (f == 1) src->Play();
        // Total play time is already 0.05 s here, past the 0.04 s length, yet the clip must not
        // end at once. The end is judged from the wrapped position: 0.01 s now, 0.0267 s in frame
        // 5, and 0.0433 s in frame 6, which is past the end.
        if (f == 4) src->loop = false;  // already wrapped once
    });
    ExpectTimes(times, {0, kFrame, 2 * kFrame, 3 * kFrame - 0.04f, 4 * kFrame - 0.04f, 0});
    EXPECT_FALSE(src->isPlaying());
}

// ---- pause, stop ---------------------------------------------------------------------------

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseGoesOn) {
    std::vector<bool> playing;
    auto times = TimesOver(6, [&](uint64_t f) {
        if (f == 1) src->Play();
        if (f == 2) src->Pause();
        if (f == 4) src->UnPause();
        playing.push_back(src->isPlaying());
    });
    // Paused in frame 2 after one frame of play; resumed in frame 4.
    ExpectTimes(times, {0, kFrame, kFrame, kFrame, 2 * kFrame, 3 * kFrame});
    EXPECT_EQ(playing, (std::vector<bool>{true, false, false, true, true, true}));
    // Only one sound was started, so the first entry is it; this shows that the resume reached the
    // backend too.
    const auto& sound = backend->sounds.begin()->second;
    EXPECT_FALSE(sound.paused);
}

// Stop takes effect within the frame that calls it: frame 3 already reads position 0 and not
// playing, for the one-shot as well as the clip.
TEST_F(AudioSourceTest, StopEndsClipAndOneShotsAndResetsPosition) {
    auto shot = eng::AudioClip::Create("shot", 1.0f);
    std::vector<bool> playing;
    auto times = TimesOver(4, [&](uint64_t f) {
        if (f == 1) {
            src->Play();
            src->PlayOneShot(shot);
        }
        if (f == 3) src->Stop();
        playing.push_back(src->isPlaying());
    });
    ExpectTimes(times, {0, kFrame, 0, 0});
    EXPECT_EQ(playing, (std::vector<bool>{true, true, false, false}));
    EXPECT_TRUE(Voices().empty());
    EXPECT_EQ(backend->live(), 0);
}

// Play after Pause is a restart, not a resume: frame 3 reads 0 instead of the held kFrame, and the
// pause does not stick to the new sound.
TEST_F(AudioSourceTest, PausedSourceStartedAgainPlaysFromZero) {
    auto times = TimesOver(4, [&](uint64_t f) {
        if (f == 1) src->Play();
        if (f == 2) src->Pause();
        if (f == 3) src->Play();
    });
    ExpectTimes(times, {0, kFrame, 0, kFrame});
    EXPECT_TRUE(src->isPlaying());
}

// ---- one-shots -----------------------------------------------------------------------------

TEST_F(AudioSourceTest, OneShotsOverlapWithoutTouchingTheClip) {
    auto shot = eng::AudioClip::Create("shot", 0.1f);
    src->PlayOneShot(shot);
    src->PlayOneShot(shot);
    // isPlaying counts one-shots, while time() speaks only for the main clip.
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(src->time(), 0.0f);  // the speaker's own clip is not playing
    EXPECT_EQ(src->clip->name, "tone");
    auto voices = Voices();
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_TRUE(voices[0].oneShot && voices[1].oneShot);
    EXPECT_EQ(backend->live(), 2);
}

TEST_F(AudioSourceTest, OneShotsPlayOnceEvenOnALoopingSpeaker) {
    src->loop = true;
    src->PlayOneShot(eng::AudioClip::Create("shot", 0.04f));
    // Started before frame 1, so that frame's step counts as well: two frames are 0.033 s, short
    // of the 0.04 s length.
    Frames(2);
    EXPECT_TRUE(src->isPlaying());
    Frames(1);  // 3 frames = 0.05 s: past the end
    EXPECT_FALSE(src->isPlaying());
    ASSERT_EQ(backend->sounds.size(), 1u);
    EXPECT_FALSE(backend->sounds.begin()->second.loop);
    EXPECT_TRUE(backend->sounds.begin()->second.ended);
}

// A one-shot's volume is its own scale times the speaker's present volume, so later changes to the
// speaker reach sounds already running. With the scale 0.5, speaker volumes 0.5, 1.0 and 0.8 give
// 0.25, 0.5 and 0.4. The recorder sees a change once a frame has run.
TEST_F(AudioSourceTest, OneShotsFollowTheSpeakersVolumeAndMute) {
    src->volume = 0.5f;
    auto shot = eng::AudioClip::Create("shot", 1.0f);
    src->PlayOneShot(shot);
    src->PlayOneShot(shot, 0.5f);
    src->Play();
    // Listed in handle order, which is start order here: full one-shot, half one-shot, main clip.
    auto volumes = [&] {
        std::vector<float> v;
        for (auto& [h, s] : backend->sounds) v.push_back(s.volume);
        return v;
    };
    EXPECT_EQ(volumes(), (std::vector<float>{0.5f, 0.25f, 0.5f}));

    src->volume = 1.0f;
    Frames(1);
    EXPECT_EQ(volumes(), (std::vector<float>{1.0f, 0.5f, 1.0f}));

    src->mute = true;
    Frames(1);
    // Mute overrides the volume without changing it, and the scales survive for the unmute below.
    EXPECT_EQ(volumes(), (std::vector<float>{0, 0, 0}));
    EXPECT_TRUE(src->isPlaying());  // muted, not stopped

    src->mute = false;
    src->volume = 0.8f;
    Frames(1);
    EXPECT_EQ(volumes(), (std::vector<float>{0.8f, 0.4f, 0.8f}));
}

TEST_F(AudioSourceTest, VolumeOutsideZeroToOneIsClamped) {
    src->volume = 3.0f;
    src->PlayOneShot(eng::AudioClip::Create("shot", 1.0f), 2.0f);
    src->Play();
    // No frame runs after this, so the recorder keeps the volumes from the start, 1.0 for both,
    // while Voices() works from the source as it is now and gives 0.
    src->volume = -1.0f;
    auto v = Voices();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(backend->sounds[1].volume, 1.0f);
    EXPECT_EQ(backend->sounds[2].volume, 1.0f);
    EXPECT_EQ(v[0].volume, 0.0f);
    EXPECT_EQ(v[1].volume, 0.0f);
}

// ---- lifetime ------------------------------------------------------------------------------

struct SilenceCase {
    const char* name;
    std::function<void(eng::GameObject*, eng::AudioSource*)> silence;
};

class AudioSilenceTest : public AudioSourceTest, public ::testing::WithParamInterface<SilenceCase> {};

TEST_P(AudioSilenceTest, SpeakerThatGoesAwayStopsItsSounds) {
    src->Play();
    src->PlayOneShot(eng::AudioClip::Create("shot", 1.0f));
    Frames(1);
    ASSERT_EQ(backend->live(), 2);
    GetParam().silence(speaker, src);
    // Checked before another frame runs: the sounds must end with the call itself, even where the
    // object is destroyed. The two frames afterwards make sure that nothing starts up again.
    EXPECT_EQ(backend->live(), 0);
    EXPECT_TRUE(Voices().empty());
    Frames(2);
    EXPECT_EQ(backend->live(), 0);
    EXPECT_TRUE(Voices().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, AudioSilenceTest,
    ::testing::Values(SilenceCase{"DestroyObject", [](eng::GameObject* g, eng::AudioSource*) { eng::Destroy(g); }},
                      SilenceCase{"DestroyParent",
                                  [](eng::GameObject* g, eng::AudioSource*) {
                                      // The speaker is moved under the parent first, so destroying
                                      // the parent has to reach it through the hierarchy.
                                      auto* parent = eng::GameObject::Create("Parent");
                                      g->transform()->SetParent(parent->transform());
                                      eng::Destroy(parent);
                                  }},
                      SilenceCase{"DestroyComponent", [](eng::GameObject*, eng::AudioSource* s) { eng::Destroy(s); }},
                      SilenceCase{"Deactivate", [](eng::GameObject* g, eng::AudioSource*) { g->SetActive(false); }},
                      SilenceCase{"Disable", [](eng::GameObject*, eng::AudioSource* s) { s->SetEnabled(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The speaker plays and is destroyed inside the build scope, before waking. Silence is therefore
// demanded only after one more frame, not right after Destroy as in the cases above.
TEST_F(AudioSourceTest, SpeakerDestroyedBeforeItWokeIsSilencedByTheNextFrame) {
    {
        eng::BuildScope build;
        auto* g = eng::GameObject::Create("Unborn");
        auto* s = g->AddComponent<eng::AudioSource>();
        s->clip = eng::AudioClip::Create("tone", 1.0f);
        s->Play();
        eng::Destroy(g);
    }
    Frames(1);
    EXPECT_TRUE(Voices().empty());
    EXPECT_EQ(backend->live(), 0);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenTheBuildCloses) {
    eng::AudioSource* s = nullptr;
    eng::GameObject* g = nullptr;
    {
        // Waking waits until this scope closes, so clip, loop and playOnAwake are all set by then.
        // No frame runs in this test: closing the scope is enough to start the music.
        eng::BuildScope build;
        g = eng::GameObject::Create("Music");
        s = g->AddComponent<eng::AudioSource>();
        s->clip = eng::AudioClip::Create("music", 10.0f);
        s->loop = true;
        s->playOnAwake = true;
        EXPECT_FALSE(s->isPlaying());
    }
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
    // Reactivated, it starts over like a fresh speaker.
    g->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    g->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, SpeakerWithoutPlayOnAwakeStaysQuiet) {
    auto* g = eng::GameObject::Create("Quiet");
    auto* s = g->AddComponent<eng::AudioSource>();
    EXPECT_FALSE(s->playOnAwake);
    s->clip = eng::AudioClip::Create("tone", 1.0f);
    Frames(1);
    EXPECT_FALSE(s->isPlaying());
}

// Both ways of starting a sound are refused, and the warning carries the name of the game object.
TEST_F(AudioSourceTest, DisabledSpeakerRefusesToPlayWithAWarning) {
    src->SetEnabled(false);
    src->Play();
    src->PlayOneShot(src->clip);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(Voices().empty());
    EXPECT_TRUE(eng::logging::CapturedContains("Cannot play a disabled audio source (\"Speaker\")", eng::LogLevel::Warning));
}

TEST_F(AudioSourceTest, NullClipsPlayNothing) {
    src->clip = nullptr;
    src->Play();
    src->PlayOneShot(nullptr);
    Frames(1);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(src->time(), 0.0f);
    // The recorder keeps ended sounds in its list too, so an empty list means that none was ever
    // started.
    EXPECT_TRUE(backend->sounds.empty());
}

TEST_F(AudioSourceTest, WorldResetDropsEverySound) {
    src->Play();
    auto* keeper = eng::GameObject::Create("Keeper");
    // An object kept across scene loads gets no exception: its one-shot must fall silent as well.
    keeper->DontDestroyOnLoad();
    auto* kept = keeper->AddComponent<eng::AudioSource>();
    kept->PlayOneShot(eng::AudioClip::Create("shot", 1.0f));
    eng::World::Get().Reset();
    EXPECT_TRUE(Voices().empty());
    EXPECT_EQ(backend->live(), 0);
}

}  // namespace
