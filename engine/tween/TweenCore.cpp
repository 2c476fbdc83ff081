#include "engine/tween/TweenCore.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {
namespace {
// Frame times are float sums; a loop that is a hair short of its length after the frames that
// should fill it still ends in that frame.
constexpr double kEps = 1e-6;
}  // namespace

TweenCore::TweenCore(Object* target, std::unique_ptr<TweenValue> value, float duration)
    : value_(std::move(value)), createdFrame_(Time::frameCount()) {
    if (target) {
        token_ = target->Token();
        target_ = target;
        hasTarget_ = true;
    }
    if (std::isnan(duration) || duration < 0) {
        LogWarning("Tween duration {} is not a length of time; the tween completes at its first update", duration);
        duration = 0;
    }
    duration_ = duration;
}

void TweenCore::SetDelay(float seconds) {
    if (started_) return;
    delayLeft_ = (std::isnan(seconds) || seconds < 0) ? 0.0 : seconds;
}

void TweenCore::Begin() {
    started_ = true;
    value_->Capture(relative_);
}

void TweenCore::ApplyAt(int64_t leg, double fraction) {
    float t = static_cast<float>(fraction);
    // A backward (yoyo) leg plays the curve mirrored in time.
    value_->Apply(LegForward(leg) ? Evaluate(ease_, t) : Evaluate(ease_, 1.0f - t));
}

void TweenCore::Step(double dt) {
    if (done_ || paused_) return;
    if (!TargetAlive()) {
        Die();
        return;
    }
    if (dt < 0 || std::isnan(dt)) dt = 0;
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > kEps) return;
        dt = -delayLeft_;  // the rest of this frame already plays
        if (dt < 0) dt = 0;
        delayLeft_ = 0;
    }
    if (!started_) Begin();

    const int64_t total = loops_;  // -1: endless
    if (duration_ <= 0) {
        // A zero-length loop ends once per update that moves time, so an endless one never spins
        // the frame; at time scale 0 a scaled one waits like any other.
        if (dt <= 0) return;
        ++completedLoops_;
        if (total > 0 && completedLoops_ >= total) {
            Complete();
            return;
        }
        value_->Apply(LegForward(completedLoops_ - 1) ? 1.0f : 0.0f);
        return;
    }

    elapsed_ += dt;
    if (elapsed_ + kEps >= duration_) {
        double legs = std::floor((elapsed_ + kEps) / duration_);
        if (total > 0 && legs >= static_cast<double>(total - completedLoops_)) {
            completedLoops_ = total;
            Complete();
            return;
        }
        completedLoops_ += static_cast<int64_t>(legs);
        elapsed_ -= legs * duration_;
        if (elapsed_ < 0) elapsed_ = 0;
    }
    ApplyAt(completedLoops_, elapsed_ / duration_);
}

void TweenCore::Kill(bool complete) {
    if (done_) return;
    if (complete && TargetAlive()) {
        Complete();
        return;
    }
    Die();
}

void TweenCore::Complete() {
    if (!started_) Begin();
    // An endless tween completed by hand stops at the end of the loop it is in.
    int64_t lastLeg = loops_ > 0 ? loops_ - 1 : completedLoops_;
    value_->Apply(LegForward(lastLeg) ? 1.0f : 0.0f);
    // Over before the action runs: the action may kill or restart tweens of the same target.
    std::function<void()> action = std::move(onComplete_);
    Die();
    if (action) action();
}

void TweenCore::Die() {
    done_ = true;
    onComplete_ = nullptr;
    if (value_) value_->Release();
}

}  // namespace eng
