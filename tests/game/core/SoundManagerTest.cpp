// Sound manager: which effect speaker plays, the same-frame overlap rule, volumes and mutes.
#include <gtest/gtest.h>

#include <vector>

#include "core/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using game::SoundManager;

class SoundManagerTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Holds back Awake until SetUp ends, so the manager wakes with its speakers and volumes
        // already assigned.
        eng::BuildScope build;
        eng::GameObject* obj = eng::GameObject::Create("SoundManager");
        sound = obj->AddComponent<SoundManager>();
        bgm = eng::GameObject::Create("Bgm")->AddComponent<eng::AudioSource>();
        sound->bgmSpeaker = bgm;
        for (int i = 0; i < 3; ++i) {
            se.push_back(eng::GameObject::Create("Se")->AddComponent<eng::AudioSource>());
            // Same order as se, so se[0] in the tests is the manager's first effect speaker.
            sound->seSpeakers.emplace_back(se.back());
        }
        // The two volumes differ so that a mix-up between music and effects shows in the checks.
        sound->bgmVolume = 0.8f;
        sound->seVolume = 0.5f;
    }
    // Sounds now playing on one speaker.
    int VoicesOn(const eng::AudioSource* s) {
        // Counts voices instead of asking isPlaying(), which cannot tell one sound from two
        // layered on the same speaker.
        int n = 0;
        for (const auto& v : eng::AudioSystem::Get().Voices())
            if (v.source == s) ++n;
        return n;
    }

    SoundManager* sound = nullptr;
    eng::AudioSource* bgm = nullptr;
    std::vector<eng::AudioSource*> se;
    // Two seconds outlast the few frames a test runs, so no effect ends by itself and frees its
    // speaker.
    eng::AudioClipPtr hit = eng::AudioClip::Create("hit", 2.0f);
    eng::AudioClipPtr hum = eng::AudioClip::Create("hum", 2.0f);
    eng::AudioClipPtr music = eng::AudioClip::Create("music", 30.0f);
};

// The first frame copies the manager's volumes to the speakers, which is why the other tests run
// one frame before they start.
TEST_F(SoundManagerTest, FirstFrameAppliesBothVolumes) {
    Frames(1);
    EXPECT_FLOAT_EQ(bgm->volume, 0.8f);
    for (auto* s : se) EXPECT_FLOAT_EQ(s->volume, 0.5f);
}

TEST_F(SoundManagerTest, SameFrameOneShotsOfOneClipBothPlay) {
    Frames(1);
    sound->PlaySE(hit, false);
    sound->PlaySE(hit, false);
    // A one-shot assigns no clip, so the overlap rule cannot see it; the busy first speaker sends
    // the second one to the next.
    EXPECT_EQ(VoicesOn(se[0]), 1);
    EXPECT_EQ(VoicesOn(se[1]), 1);
    EXPECT_EQ(se[0]->clip, nullptr);
}

TEST_F(SoundManagerTest, SameFrameLoopedStartOfOneClipIsSkipped) {
    Frames(1);
    // A looped start assigns the clip to the speaker. The second call finds that clip still at the
    // very beginning of its playback and is dropped, so the second speaker stays silent.
    sound->PlaySE(hum, true);
    sound->PlaySE(hum, true);
    EXPECT_EQ(VoicesOn(se[0]), 1);
    EXPECT_EQ(VoicesOn(se[1]), 0);
    EXPECT_EQ(se[0]->clip, hum);
    EXPECT_TRUE(se[0]->loop);
    // Once playback has advanced, the same clip may start again on another speaker.
    Frames(1);
    sound->PlaySE(hum, true);
    EXPECT_EQ(VoicesOn(se[1]), 1);
}

// The speaker's volume is the effect volume times the volume passed in: 0.5 x 0.4 = 0.2 on the
// third speaker, then 0.5 x 0.6 = 0.3 on the first.
TEST_F(SoundManagerTest, EffectsTakeTheFirstSilentSpeakerThenFallBackToTheFirst) {
    Frames(1);
    sound->PlaySE(hum, true, 1.0f);
    sound->PlaySE(hit, true, 1.0f);
    EXPECT_TRUE(se[0]->isPlaying());
    EXPECT_TRUE(se[1]->isPlaying());
    Frames(1);  // past the frame of the looped starts, which would hide a same-clip effect
    sound->PlaySE(hit, false, 0.4f);
    EXPECT_EQ(VoicesOn(se[2]), 1);
    EXPECT_FLOAT_EQ(se[2]->volume, 0.2f);
    // Every speaker busy: the effect joins speaker 0, whose volume now follows the new effect.
    sound->PlaySE(hit, false, 0.6f);
    // The loop started first plus the new one-shot: falling back to a busy speaker adds a voice
    // and does not stop the old one.
    EXPECT_EQ(VoicesOn(se[0]), 2);
    EXPECT_FLOAT_EQ(se[0]->volume, 0.3f);
}

TEST_F(SoundManagerTest, LogsTheVolumesOfEachEffect) {
    Frames(1);
    sound->PlaySE(hit, false, 0.5f);
    EXPECT_TRUE(eng::logging::CapturedContains("base volume : 0.5", eng::LogLevel::Info));
    EXPECT_TRUE(eng::logging::CapturedContains("clip volume : 0.5", eng::LogLevel::Info));
    // The product of the two values above, 0.5 x 0.5.
    EXPECT_TRUE(eng::logging::CapturedContains("volume : 0.25", eng::LogLevel::Info));
}

TEST_F(SoundManagerTest, MutedMusicStartsSilentAndUnmutesToItsVolume) {
    Frames(1);
    sound->MuteBGM(true);
    // Starting music while muted must keep the mute: the source plays at volume 0, and unmuting
    // brings back the stored 0.8.
    sound->PlayBGM(music);
    EXPECT_TRUE(bgm->isPlaying());
    EXPECT_TRUE(bgm->loop);
    EXPECT_FLOAT_EQ(bgm->volume, 0.0f);
    sound->MuteBGM(false);
    EXPECT_FLOAT_EQ(bgm->volume, 0.8f);
}

TEST_F(SoundManagerTest, PlayingAnEffectUndoesTheMuteOfItsSpeaker) {
    Frames(1);
    sound->MuteSE(true);
    for (auto* s : se) EXPECT_FLOAT_EQ(s->volume, 0.0f);
    // PlaySE writes a fresh volume to the speaker it picks, which overrides the mute there; the
    // other speakers stay at 0.
    sound->PlaySE(hit);
    EXPECT_FLOAT_EQ(se[0]->volume, 0.5f);
    EXPECT_FLOAT_EQ(se[1]->volume, 0.0f);
}

// The overlap rule looks at clips assigned by looped starts, so it also drops a one-shot that
// follows in the same frame. Two one-shots, which assign no clip, would both play.
TEST_F(SoundManagerTest, SameFrameLoopedStartHidesAnEffectOfThatClip) {
    Frames(1);
    sound->PlaySE(hit, true);
    sound->PlaySE(hit, false);
    EXPECT_EQ(VoicesOn(se[0]), 1);
    EXPECT_EQ(VoicesOn(se[1]), 0);
}

TEST_F(SoundManagerTest, StopSEStopsOnlySpeakersHoldingThatClip) {
    Frames(1);
    // Both effects are looped so that each speaker has a clip assigned for StopSE to compare.
    sound->PlaySE(hum, true);
    sound->PlaySE(hit, true);
    sound->StopSE(hum);
    EXPECT_FALSE(se[0]->isPlaying());
    EXPECT_TRUE(se[1]->isPlaying());
}

// No frame runs between the calls and the checks, so the setters and the mute must write to the
// speakers directly.
TEST_F(SoundManagerTest, VolumeSettersApplyAtOnce) {
    Frames(1);
    sound->BgmVolume(0.3f);
    sound->SeVolume(0.7f);
    EXPECT_FLOAT_EQ(bgm->volume, 0.3f);
    for (auto* s : se) EXPECT_FLOAT_EQ(s->volume, 0.7f);
    sound->MuteAll(true);
    EXPECT_FLOAT_EQ(bgm->volume, 0.0f);
    EXPECT_FLOAT_EQ(se[2]->volume, 0.0f);
}

TEST_F(SoundManagerTest, NoEffectSpeakersIsReportedNotACrash) {
    Frames(1);
    // With an empty list there is no first speaker to fall back to, so PlaySE must check for this
    // before it picks one; it logs a warning instead.
    sound->seSpeakers.clear();
    sound->PlaySE(hit);
    EXPECT_TRUE(eng::logging::CapturedContains("no effect speaker", eng::LogLevel::Warning));
}

}  // namespace
