/*
 * Covers the audio system's dealings with its backend: the silent default, swapping backends while
 * sounds run, and the list of voices. Install puts in a recorder and hands back a pointer for
 * inspection, and a second Install replaces the first in mid-play. The system keeps clock and
 * sound state itself, so a new backend is given the running sounds and the old one is told to stop
 * them.
 */
#include <gtest/gtest.h>

#include "RecordingAudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

class AudioSystemTest : public test::EngineFixture {
protected:
    void TearDown() override {
        EngineFixture::TearDown();
        eng::AudioSystem::Get().SetBackend(nullptr);
    }
    // The returned pointer is borrowed and holds only until the next SetBackend.
    test::RecordingAudioBackend* Install() {
        auto rec = std::make_unique<test::RecordingAudioBackend>();
        auto* raw = rec.get();
        eng::AudioSystem::Get().SetBackend(std::move(rec));
        return raw;
    }
};

TEST_F(AudioSystemTest, HeadlessRunsAreSilentByDefault) {
    EXPECT_FALSE(eng::AudioSystem::usingMixer());
    EXPECT_STREQ(eng::AudioSystem::Get().backend().name(), "silent");
}

TEST_F(AudioSystemTest, SoundsCarryOverToANewBackendWithTheirStateAndPosition) {
    Install();
    auto* music = eng::GameObject::Create("Music")->AddComponent<eng::AudioSource>();
    music->clip = eng::AudioClip::Create("music", 10.0f);
    music->loop = true;
    music->volume = 0.5f;
    music->Play();
    auto* fx = eng::GameObject::Create("Fx")->AddComponent<eng::AudioSource>();
    fx->PlayOneShot(eng::AudioClip::Create("shot", 1.0f), 0.5f);
    // Pausing the source also pauses its one-shot, so the swap has one running and one paused
    // sound to hand over. Both clips are far longer than the three frames played.
    fx->Pause();
    Frames(3);
    const float before = music->time();

    auto* second = Install();
    ASSERT_EQ(second->sounds.size(), 2u);
    // The new recorder numbers from 1 again and receives the sounds in the order they were
    // started.
    const auto& m = second->sounds.at(1);
    EXPECT_EQ(m.clip, "music");
    EXPECT_TRUE(m.loop);
    EXPECT_EQ(m.volume, 0.5f);
    EXPECT_FALSE(m.paused);
    const auto& s = second->sounds.at(2);
    EXPECT_EQ(s.clip, "shot");
    EXPECT_FALSE(s.loop);
    // One-shot scale 0.5 times the source's untouched volume.
    EXPECT_EQ(s.volume, 0.5f);
    EXPECT_TRUE(s.paused);
    // The game's clock is the audio system's, not the backend's: nothing jumps.
    EXPECT_EQ(music->time(), before);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(fx->isPlaying());
}

TEST_F(AudioSystemTest, OldBackendIsToldToStopEverything) {
    // The record is shared with the backend, so it can still be read once Install has replaced
    // that backend.
    auto oldRecord = std::make_shared<test::RecordingAudioBackend::Sounds>();
    eng::AudioSystem::Get().SetBackend(std::make_unique<test::RecordingAudioBackend>(oldRecord));
    auto* a = eng::GameObject::Create("A")->AddComponent<eng::AudioSource>();
    a->clip = eng::AudioClip::Create("music", 10.0f);
    a->Play();
    a->PlayOneShot(a->clip);
    Install();
    // Also keeps the loop below from passing on an empty record.
    ASSERT_EQ(oldRecord->size(), 2u);
    for (auto& [h, s] : *oldRecord) EXPECT_TRUE(s.stopped) << h;
}

TEST_F(AudioSystemTest, VoicesListMainClipAndOneShotsOldestFirst) {
    Install();
    auto* src = eng::GameObject::Create("Speaker")->AddComponent<eng::AudioSource>();
    src->clip = eng::AudioClip::Create("music", 10.0f);
    src->loop = true;
    src->mute = true;
    // Started before the main clip, so it comes first in the list. It must not take over the
    // speaker's loop flag.
    src->PlayOneShot(eng::AudioClip::Create("shot", 1.0f));
    src->Play();
    auto v = eng::AudioSystem::Get().Voices();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].clip, "shot");
    EXPECT_TRUE(v[0].oneShot);
    EXPECT_FALSE(v[0].loop);
    EXPECT_EQ(v[1].clip, "music");
    EXPECT_FALSE(v[1].oneShot);
    EXPECT_TRUE(v[1].loop);
    EXPECT_EQ(v[1].source, src);
    // A muted voice stays listed, at volume 0.
    EXPECT_EQ(v[1].volume, 0.0f);
}

}  // namespace
