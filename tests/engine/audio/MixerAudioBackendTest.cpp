// The window build's backend, driven through SDL's dummy audio driver (no sound card needed).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

// Fixture for tests that open real SDL audio. The driver hint and the chosen backend belong to the
// whole process, so the teardown has to put both back or the next test would inherit them.
class MixerAudioBackendTest : public test::EngineFixture {
protected:
    void TearDown() override {
        // The fixture's own teardown runs while the mixer is still in place. The hint goes last,
        // once the mixer is off, so the next opening starts from SDL's own choice of driver.
        EngineFixture::TearDown();
        eng::AudioSystem::UseMixer(false);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    static bool OpenOn(const char* driver) {
        // Override priority beats an SDL_AUDIODRIVER variable in the environment, which a plain
        // SDL_SetHint would not. The hint has to be set before the mixer opens, because SDL reads
        // it when audio starts.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        return eng::AudioSystem::UseMixer(true);
    }
    static eng::AudioSource* Speaker(const char* clip) {
        auto* s = eng::GameObject::Create("Speaker")->AddComponent<eng::AudioSource>();
        s->clip = eng::AudioClip::Load(clip);
        return s;
    }
    // Returns the handle of the first voice that matches both source and kind. -2 means there is
    // no such voice, which is kept apart from -1, the handle of a voice that plays without a
    // channel.
    static int HandleOf(const eng::AudioSource* s, bool oneShot = false) {
        for (auto& v : eng::AudioSystem::Get().Voices())
            if (v.source == s && v.oneShot == oneShot) return v.handle;
        return -2;
    }
};

TEST_F(MixerAudioBackendTest, ChannelMirrorsPlayPauseVolumeMuteAndStop) {
    ASSERT_TRUE(OpenOn("dummy")) << SDL_GetError();
    EXPECT_TRUE(eng::AudioSystem::usingMixer());
    EXPECT_STREQ(eng::AudioSystem::Get().backend().name(), "SDL2_mixer");
    auto* s = Speaker("bgm_main");
    ASSERT_TRUE(s->clip);
    s->loop = true;
    s->volume = 0.5f;
    s->Play();
    const int ch = HandleOf(s);
    ASSERT_GE(ch, 0);
    EXPECT_TRUE(Mix_Playing(ch));
    // Passing -1 asks for the volume without changing it. SDL_mixer counts from 0 to 128, so 0.5
    // becomes 64.
    EXPECT_EQ(Mix_Volume(ch, -1), 64);

    s->mute = true;
    // A frame has to pass before a new volume or mute is looked for on the channel; Pause, UnPause
    // and Stop below are checked straight after the call.
    Frames(1);
    EXPECT_EQ(Mix_Volume(ch, -1), 0);
    s->mute = false;
    s->volume = 1.0f;
    Frames(1);
    EXPECT_EQ(Mix_Volume(ch, -1), MIX_MAX_VOLUME);

    s->Pause();
    EXPECT_TRUE(Mix_Paused(ch));
    s->UnPause();
    EXPECT_FALSE(Mix_Paused(ch));

    s->Stop();
    EXPECT_FALSE(Mix_Playing(ch));
}

TEST_F(MixerAudioBackendTest, EveryOverlappingSoundGetsItsOwnChannel) {
    ASSERT_TRUE(OpenOn("dummy")) << SDL_GetError();
    auto* s = Speaker("bgm_main");
    auto shot = eng::AudioClip::Load("se_explosion");
    ASSERT_TRUE(shot);
    // Forty sounds start with no frame in between, far more than the 8 channels SDL_mixer opens
    // with, so the backend has to add channels rather than refuse or cut off a sound.
    for (int i = 0; i < 40; ++i) s->PlayOneShot(shot, 0.25f);
    std::set<int> channels;
    for (auto& v : eng::AudioSystem::Get().Voices()) {
        EXPECT_GE(v.handle, 0);
        // The set drops duplicates: two voices sharing a channel would leave it with fewer than 40
        // entries.
        channels.insert(v.handle);
        EXPECT_EQ(Mix_Volume(v.handle, -1), 32);
    }
    EXPECT_EQ(channels.size(), 40u);
    auto* mixer = dynamic_cast<eng::MixerAudioBackend*>(&eng::AudioSystem::Get().backend());
    ASSERT_NE(mixer, nullptr);
    EXPECT_GE(mixer->channelCount(), 40);
    EXPECT_GE(Mix_AllocateChannels(-1), 40);
}

TEST_F(MixerAudioBackendTest, DestroyedSpeakerFreesItsChannel) {
    ASSERT_TRUE(OpenOn("dummy")) << SDL_GetError();
    auto* s = Speaker("bgm_main");
    s->loop = true;
    s->Play();
    const int ch = HandleOf(s);
    ASSERT_GE(ch, 0);
    // No frame runs between this call and the check, so the channel must be halted within Destroy
    // itself. The clip loops and would not free the channel by ending.
    eng::Destroy(s->gameObject());
    EXPECT_FALSE(Mix_Playing(ch));
    auto* next = Speaker("bgm_main");
    next->Play();
    EXPECT_EQ(HandleOf(next), ch);
}

TEST_F(MixerAudioBackendTest, ClipWithoutAFileKeepsItsStateSilently) {
    ASSERT_TRUE(OpenOn("dummy")) << SDL_GetError();
    auto* s = eng::GameObject::Create("Speaker")->AddComponent<eng::AudioSource>();
    s->clip = eng::AudioClip::Create("placeholder", 1.0f);
    s->Play();
    EXPECT_EQ(HandleOf(s), -1);
    Frames(2);
    EXPECT_TRUE(s->isPlaying());
    // The position follows the frame clock, not a channel: two frames of 1/60 second give about
    // 0.033.
    EXPECT_FLOAT_EQ(s->time(), 2.0f / 60.0f);
}

TEST_F(MixerAudioBackendTest, NoAudioDeviceFallsBackToSilenceWithAWarning) {
    EXPECT_FALSE(OpenOn("no_such_audio_driver"));
    EXPECT_FALSE(eng::AudioSystem::usingMixer());
    EXPECT_STREQ(eng::AudioSystem::Get().backend().name(), "silent");
    EXPECT_TRUE(eng::logging::CapturedContains("No audio device", eng::LogLevel::Warning));
    // Play goes on without sound.
    auto* s = Speaker("se_hit");
    s->Play();
    Frames(1);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(MixerAudioBackendTest, TurningTheMixerOffClosesTheAudioItOpened) {
    // If audio were already up, the last SDL_WasInit check could not show that the mixer closed
    // what it had opened.
    ASSERT_FALSE(SDL_WasInit(SDL_INIT_AUDIO));
    ASSERT_TRUE(OpenOn("dummy")) << SDL_GetError();
    EXPECT_TRUE(SDL_WasInit(SDL_INIT_AUDIO));
    auto* s = Speaker("bgm_main");
    s->loop = true;
    s->Play();
    // The result says whether the mixer is now in use, so false is the expected answer here and
    // not a failure.
    EXPECT_FALSE(eng::AudioSystem::UseMixer(false));
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO));
    // The music carries on in the silent backend.
    EXPECT_TRUE(s->isPlaying());
    // The voice is still listed, without a channel; -2 would mean it had been lost in the change
    // of backend.
    EXPECT_EQ(HandleOf(s), -1);
}

}  // namespace

namespace {

class MixerBackgroundTest : public test::EngineFixture {
protected:
    void TearDown() override {
        EngineFixture::TearDown();
        eng::AudioSystem::UseMixer(false);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
};

TEST_F(MixerBackgroundTest, BackgroundHoldsOnlyWhatWasSounding) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ASSERT_TRUE(eng::AudioSystem::UseMixer(true)) << SDL_GetError();
    std::vector<eng::AudioSource*> speakers;
    for (int i = 0; i < 2; ++i) {
        auto* s = eng::GameObject::Create("Speaker")->AddComponent<eng::AudioSource>();
        s->clip = eng::AudioClip::Load("bgm_main");
        s->loop = true;
        s->Play();
        speakers.push_back(s);
    }
    speakers[1]->Pause();  // paused by the game itself
    Frames(1);
    std::vector<int> ch;
    // Going through the speakers in the outer loop puts the handles in speaker order, whatever
    // order the voices have, so ch[1] belongs to the speaker the game paused.
    for (auto* s : speakers)
        for (auto& v : eng::AudioSystem::Get().Voices())
            if (v.source == s) ch.push_back(v.handle);
    ASSERT_EQ(ch.size(), 2u);
    eng::AudioSystem::Get().backend().SetAllPaused(true);
    EXPECT_TRUE(Mix_Paused(ch[0]));
    EXPECT_TRUE(Mix_Paused(ch[1]));
    // Lifting the hold must not be a plain Mix_Resume(-1), which would also start the channel the
    // game had paused.
    eng::AudioSystem::Get().backend().SetAllPaused(false);
    EXPECT_FALSE(Mix_Paused(ch[0]));
    EXPECT_TRUE(Mix_Paused(ch[1]));
}

}  // namespace
