/*
 * Plays one looping background track on bgmSpeaker and spreads effects over the seSpeakers list.
 * An effect request first passes SEOverlapCheck, then goes to the speaker GetEmptySpeaker picks,
 * at seVolume times the call's own factor. bgmVolume and seVolume hold the set levels, which Start
 * pushes to the speakers; muting writes only to the speakers, so unmuting can read the levels
 * back.
 */
#include "core/SoundManager.h"

#include "engine/core/Log.h"

namespace game {

void SoundManager::Awake() {
    // False means this object is a duplicate being destroyed, so any set-up added here must come
    // after this check.
    if (!SingletonAwake()) return;
}

void SoundManager::Start() {
    SetBGMVolume();
    SetSEVolume();
}

void SoundManager::OnDestroy() { SingletonOnDestroy(); }

void SoundManager::PlayBGM(const Clip& clip) {
    eng::AudioSource* speaker = bgmSpeaker.Get();
    if (!speaker) {
        eng::LogError("SoundManager: bgmSpeaker is not set");
        return;
    }
    speaker->loop = true;
    speaker->clip = clip;
    speaker->Play();
}

// The clip is ignored: whatever bgmSpeaker is playing stops.
void SoundManager::StopBGM(const Clip& /*clip*/) {
    if (auto* speaker = bgmSpeaker.Get()) speaker->Stop();
}

void SoundManager::PauseBGM(const Clip& /*clip*/) {
    if (auto* speaker = bgmSpeaker.Get()) speaker->Pause();
}

void SoundManager::ResumeBGM(const Clip& /*clip*/) {
    if (auto* speaker = bgmSpeaker.Get()) speaker->UnPause();
}

void SoundManager::MuteBGM(bool enable) {
    // No mute state is kept, so a later SetBGMVolume writes the level over the zero.
    if (auto* speaker = bgmSpeaker.Get()) speaker->volume = enable ? 0.0f : bgmVolume;
}

void SoundManager::PlaySE(const Clip& clip) { PlaySE(clip, false, 1.0f); }

void SoundManager::PlaySE(const Clip& clip, bool loop) { PlaySE(clip, loop, 1.0f); }

void SoundManager::PlaySE(const Clip& clip, bool loop, float volume) {
    if (SEOverlapCheck(clip)) return;
    int i = GetEmptySpeaker();
    // GetEmptySpeaker returns 0 even for an empty list, so the index is checked before use; an
    // unset slot ends in the same warning.
    eng::AudioSource* speaker = i < static_cast<int>(seSpeakers.size()) ? seSpeakers[i].Get() : nullptr;
    if (!speaker) {
        eng::LogWarning("SoundManager: no effect speaker to play \"{}\"", clip ? clip->name : "");
        return;
    }
    eng::Log("base volume : {}", seVolume);
    eng::Log("clip volume : {}", volume);
    eng::Log("volume : {}", seVolume * volume);
    // The speaker's volume also governs a one-shot it is already playing.
    speaker->volume = seVolume * volume;
    if (loop) {
        speaker->loop = true;
        speaker->clip = clip;
        speaker->Play();
    } else {
        speaker->PlayOneShot(clip);
    }
}

void SoundManager::StopSE(const Clip& clip) {
    for (const auto& ref : seSpeakers) {
        eng::AudioSource* speaker = ref.Get();
        // PlaySE assigns the clip field only for looped effects, so those are what this match
        // finds.
        if (speaker && speaker->isPlaying() && speaker->clip == clip) speaker->Stop();
    }
}

void SoundManager::MuteSE(bool enable) {
    for (const auto& ref : seSpeakers)
        if (auto* speaker = ref.Get()) speaker->volume = enable ? 0.0f : seVolume;
}

void SoundManager::MuteAll(bool enable) {
    MuteBGM(enable);
    MuteSE(enable);
}

void SoundManager::BgmVolume(float value) {
    bgmVolume = value;
    SetBGMVolume();
}

void SoundManager::SeVolume(float value) {
    seVolume = value;
    SetSEVolume();
}

bool SoundManager::SEOverlapCheck(const Clip& clip) const {
    for (const auto& ref : seSpeakers) {
        const eng::AudioSource* speaker = ref.Get();
        // Only a clip started in this frame still sits at exactly 0 s; one-shots never match.
        if (speaker && speaker->clip && speaker->isPlaying() && speaker->clip == clip && speaker->time() == 0.0f)
            return true;
    }
    return false;
}

int SoundManager::GetEmptySpeaker() const {
    for (size_t i = 0; i < seSpeakers.size(); ++i) {
        const eng::AudioSource* speaker = seSpeakers[i].Get();
        if (speaker && !speaker->isPlaying()) return static_cast<int>(i);
    }
    // With no idle speaker the first slot is reused: a looped effect then replaces that speaker's
    // clip, and its volume changes for both sounds.
    return 0;
}

void SoundManager::SetBGMVolume() {
    if (auto* speaker = bgmSpeaker.Get()) speaker->volume = bgmVolume;
}

void SoundManager::SetSEVolume() {
    for (const auto& ref : seSpeakers)
        if (auto* speaker = ref.Get()) speaker->volume = seVolume;
}

}  // namespace game
