// One tween's timing and state: delay, loops, easing, pause, and its weak hold on its target.
// The scheduler steps it once per frame; handles change its settings.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenValue.h"

namespace eng {

class TweenCore {
public:
    TweenCore(Object* target, std::unique_ptr<TweenValue> value, float duration);

    // Picks the easing curve.
    void SetEase(Ease e) { ease_ = e; }
    // Sets how many loops play in all (-1 endless, 0 counts as 1) and how each one ends.
    void SetLoops(int loops, LoopType type) { loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops); loopType_ = type; }
    // Chooses real time (true) or scaled game time.
    void SetUnscaled(bool on) { unscaled_ = on; }
    // Sets the wait before the start; ignored once the tween has started.
    void SetDelay(float seconds);
    // Makes the end an offset from the start; ignored once started (its start and end are fixed then).
    void SetRelative(bool on) { if (!started_) relative_ = on; }
    // Sets the action run after the last loop.
    void SetOnComplete(std::function<void()> fn) { if (!done_) onComplete_ = std::move(fn); }
    // Freezes or releases the tween.
    void SetPaused(bool on) { paused_ = on; }

    // Advances by `dt` seconds of the tween's own clock (scaled or real, chosen by the scheduler).
    void Step(double dt);
    // Ends the tween; with complete it jumps to its end value and then runs its completion action.
    void Kill(bool complete);

    // Not ended, not killed, and the target (if it had one) not destroyed.
    bool IsActive() const { return !done_ && TargetAlive(); }
    bool paused() const { return paused_; }
    bool unscaled() const { return unscaled_; }
    // Whether the start value has been read.
    bool started() const { return started_; }
    // Ended, killed, or found with its target gone.
    bool done() const { return done_; }
    // Frame in which it was made (it takes no step in that frame).
    uint64_t createdFrame() const { return createdFrame_; }
    // True for a live tween made with this target.
    bool HasTarget(const Object* target) const { return hasTarget_ && target_ == target && IsActive(); }
    float duration() const { return duration_; }
    Ease ease() const { return ease_; }
    int loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }

private:
    bool TargetAlive() const { return !hasTarget_ || (token_ && token_->target); }
    void Begin();
    bool LegForward(int64_t leg) const { return loopType_ == LoopType::Restart || leg % 2 == 0; }
    void ApplyAt(int64_t leg, double fraction);
    void Complete();
    void Die();

    std::unique_ptr<TweenValue> value_;
    std::shared_ptr<LiveToken> token_;
    const Object* target_ = nullptr;  // identity only, for kill/pause by target; read through token_
    bool hasTarget_ = false;
    float duration_ = 0;
    double delayLeft_ = 0;
    double elapsed_ = 0;     // within the current loop
    int64_t completedLoops_ = 0;
    int loops_ = 1;          // -1: endless
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    bool unscaled_ = false;
    bool relative_ = false;
    bool paused_ = false;
    bool started_ = false;
    bool done_ = false;
    uint64_t createdFrame_ = 0;
    std::function<void()> onComplete_;
};

}  // namespace eng
