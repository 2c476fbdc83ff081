/*
 * Forwards each call to a tween core held by shared pointer, so copied handles steer the same
 * tween. On an empty handle, setup and control calls do nothing and queries return false. Setters
 * return the handle itself, so calls chain even then.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenCore.h"

namespace eng {

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (core_) core_->SetEase(ease);
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (core_) core_->SetLoops(loops, type);
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool unscaled) {
    if (core_) core_->SetUnscaled(unscaled);
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (core_) core_->SetDelay(seconds);
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    if (core_) core_->SetRelative(relative);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> action) {
    if (core_) core_->SetOnComplete(std::move(action));
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (core_) core_->Kill(complete);
}

void TweenHandle::Pause() {
    if (core_ && core_->IsActive()) core_->SetPaused(true);
}

void TweenHandle::Play() {
    if (core_ && core_->IsActive()) core_->SetPaused(false);
}

bool TweenHandle::IsActive() const { return core_ && core_->IsActive(); }

// IsActive must come first: it also rules out a null core_ before paused() is read.
bool TweenHandle::IsPlaying() const { return IsActive() && !core_->paused(); }

}  // namespace eng
