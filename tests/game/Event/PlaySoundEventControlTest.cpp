// The sound cue: music against effect, playing on its first frame, and the effect's loop and
// volume passed on to the sound manager.
#include "Event/PlaySoundEventControl.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using game::PlaySoundEventControl;
using game::SoundManager;

// Gives each test a sound manager with one music speaker and two effect speakers. The tests read
// the outcome from those speakers and from the audio system's voices, so they check what would be
// heard and not the cue's own fields.
class SoundCueTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        sound = eng::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        bgm = eng::GameObject::Create("Bgm")->AddComponent<eng::AudioSource>();
        sound->bgmSpeaker = bgm;
        for (int i = 0; i < 2; ++i) {
            se.push_back(eng::GameObject::Create("Se")->AddComponent<eng::AudioSource>());
            sound->seSpeakers.emplace_back(se.back());
        }
        // The two volumes differ so that a mix-up shows: music must end at 0.8, an effect at 0.5
        // times its own volume.
        sound->bgmVolume = 0.8f;
        sound->seVolume = 0.5f;
        Frames(1);  // the sound manager's first frame applies its volumes
    }
    // A cue on a new object; its first frame is the next one.
    PlaySoundEventControl* Cue(PlaySoundEventControl::SoundType type, const eng::AudioClipPtr& clip, bool onAwake,
                               bool loop = false, float volume = 1.0f) {
        auto* cue = eng::GameObject::Create("Cue")->AddComponent<PlaySoundEventControl>();
        cue->soundType = type;
        cue->clip = clip;
        cue->playOnAwake = onAwake;
        cue->loop = loop;
        cue->volume = volume;
        return cue;
    }
    // Returns copies of the voices on one speaker, and an empty list when nothing sounds there.
    std::vector<eng::AudioSystem::VoiceInfo> VoicesOn(const eng::AudioSource* s) const {
        std::vector<eng::AudioSystem::VoiceInfo> out;
        for (const auto& v : eng::AudioSystem::Get().Voices())
            if (v.source == s) out.push_back(v);
        return out;
    }

    SoundManager* sound = nullptr;
    eng::AudioSource* bgm = nullptr;
    std::vector<eng::AudioSource*> se;
    eng::AudioClipPtr hit = eng::AudioClip::Create("hit", 2.0f);
    eng::AudioClipPtr hum = eng::AudioClip::Create("hum", 2.0f);
    eng::AudioClipPtr title = eng::AudioClip::Create("title", 30.0f);
    eng::AudioClipPtr battle = eng::AudioClip::Create("battle", 30.0f);
};

TEST_F(SoundCueTest, MusicOnItsFirstFrameReplacesWhatPlaysAndLoopsWhateverItsEffectSettings) {
    sound->PlayBGM(title);
    // Loop off and a low volume are effect settings: music ignores them.
    Cue(PlaySoundEventControl::SoundType::BGM, battle, /*onAwake=*/true, /*loop=*/false, /*volume=*/0.1f);
    // Creating the cue must not play it yet, so the old track is still set until the next frame.
    EXPECT_EQ(bgm->clip, title);
    Frames(1);
    EXPECT_EQ(bgm->clip, battle);
    EXPECT_TRUE(bgm->isPlaying());
    EXPECT_TRUE(bgm->loop);
    EXPECT_FLOAT_EQ(bgm->volume, 0.8f);
    for (auto* s : se) EXPECT_TRUE(VoicesOn(s).empty());
}

TEST_F(SoundCueTest, AnEffectPassesItsLoopAndVolumeOn) {
    struct Case {
        bool loop;
        float volume;
    };
    // With the manager's effect volume of 0.5, the looping cue must sound at 0.5 x 0.4 = 0.2 and
    // the single one at 0.5 x 0.6 = 0.3.
    for (const Case c : {Case{true, 0.4f}, Case{false, 0.6f}}) {
        auto* cue = Cue(PlaySoundEventControl::SoundType::SE, c.loop ? hum : hit, /*onAwake=*/true, c.loop, c.volume);
        Frames(1);
        auto voices = VoicesOn(se[0]);
        // Stops the test here on a wrong count, because the next lines read the first voice.
        ASSERT_EQ(voices.size(), 1u) << c.loop;
        EXPECT_EQ(voices[0].loop, c.loop);
        EXPECT_EQ(voices[0].oneShot, !c.loop);
        EXPECT_FLOAT_EQ(voices[0].volume, 0.5f * c.volume) << c.loop;
        EXPECT_EQ(bgm->clip, nullptr) << "an effect leaves the music alone";
        // Frees the first speaker for the next case; the looping clip would otherwise keep its
        // voice there.
        se[0]->Stop();
        eng::Destroy(cue->gameObject());
        Frames(1);
    }
}

TEST_F(SoundCueTest, WithoutPlayOnAwakeOnlyPlaySoundsTheClip) {
    auto* cue = Cue(PlaySoundEventControl::SoundType::SE, hit, /*onAwake=*/false);
    // Gives the cue its first frame and one more, so a cue that wrongly played by itself would be
    // heard.
    Frames(2);
    EXPECT_TRUE(VoicesOn(se[0]).empty());
    // The voice is expected straight after the call, with no frame between.
    cue->Play();
    EXPECT_EQ(VoicesOn(se[0]).size(), 1u);
}

TEST_F(SoundCueTest, ACueWithoutAClipStaysSilent) {
    Cue(PlaySoundEventControl::SoundType::BGM, nullptr, /*onAwake=*/true);
    Cue(PlaySoundEventControl::SoundType::SE, nullptr, /*onAwake=*/true);
    Frames(1);
    EXPECT_FALSE(bgm->isPlaying());
    EXPECT_TRUE(eng::AudioSystem::Get().Voices().empty());
}

}  // namespace
