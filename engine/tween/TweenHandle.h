// Handle to one running tween: set it up builder-style right after creating it, stop or pause it later.
//
//   TweenHandle h = tween::Move(transform(), target, 0.5f).SetEase(Ease::Linear).OnComplete([this] { Arrive(); });
//   h.Kill();
#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

namespace eng {

class TweenCore;

// What a looping tween does at the end of each loop.
enum class LoopType {
    Restart,  // jump back to the start value and play forwards again
    Yoyo,     // play backwards to the start value, then forwards again, and so on
};

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    // Picks the easing curve (OutQuad unless set).
    TweenHandle& SetEase(Ease ease);
    // Plays `loops` times in all (-1: endlessly; 0 and 1: once); each Yoyo leg counts as one loop.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Runs on real time (true: keeps moving while the time scale is 0) or on scaled game time (false, the default).
    TweenHandle& SetUpdate(bool unscaled);
    // Waits this many seconds (of the tween's own clock) before it starts; only before it has started.
    TweenHandle& SetDelay(float seconds);
    // Treats the end value as an offset from the start value; only before it has started.
    TweenHandle& SetRelative(bool relative = true);
    // Action run once, after the value reached its end, when the last loop ends (replaces an earlier one).
    TweenHandle& OnComplete(std::function<void()> action);

    // Stops the tween; with complete it first jumps to its end value and runs its completion action.
    void Kill(bool complete = false);
    // Freezes the tween where it is.
    void Pause();
    // Lets a paused tween go on.
    void Play();

    // True while the tween has neither ended nor been killed and its target still exists.
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    // Whether this handle was ever given a tween.
    explicit operator bool() const { return core_ != nullptr; }
    // Forgets the tween (the tween itself goes on).
    void Reset() { core_.reset(); }

    // The tween itself (engine use).
    const std::shared_ptr<TweenCore>& core() const { return core_; }

private:
    std::shared_ptr<TweenCore> core_;
};

}  // namespace eng
