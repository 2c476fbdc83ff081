/*
 * Keeps one list of tweens and steps it once a frame, after the first Add has hooked Update and
 * Clear into the world. Callbacks may re-enter and change that list, so Update rechecks its size
 * and the kill methods walk copies. Finished tweens stay listed until Prune runs after the
 * stepping. A tween that throws in Update is logged and killed while the others go on.
 */
#include "engine/tween/TweenScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/TweenCore.h"

namespace eng {
namespace {
void ReportTweenException(std::exception_ptr e) {
    std::string what = "unknown exception";
    try {
        // Rethrown only to reach its type; anything not derived from std::exception keeps the
        // default text.
        if (e) std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        what = ex.what();
    } catch (...) {
    }
    LogError("Exception in tween: {}", what);
}
}  // namespace

TweenScheduler& TweenScheduler::Get() {
    static TweenScheduler& s = *new TweenScheduler();  // never destroyed, like every engine registry
    return s;
}

void TweenScheduler::Add(std::shared_ptr<TweenCore> tween) {
    if (!hooked_) {
        hooked_ = true;
        World::Get().AddHook(FramePhase::Tweens, this, [this] { Update(); });
        World::Get().AddResetListener(this, [this] { Clear(); });
    }
    tweens_.push_back(std::move(tween));
}

void TweenScheduler::Update() {
    updating_ = true;
    const uint64_t frame = Time::frameCount();
    const double scaled = Time::deltaTime();
    const double real = Time::unscaledDeltaTime();
    // Only the tweens that existed when the step began; callbacks may add (next frame) or clear.
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n && i < tweens_.size(); ++i) {
        // This copy keeps the tween alive if its own callback clears the list or an Add
        // reallocates it.
        std::shared_ptr<TweenCore> t = tweens_[i];
        if (t->done() || t->createdFrame() == frame) continue;
        try {
            t->Step(t->unscaled() ? real : scaled);
        } catch (...) {
            ReportTweenException(std::current_exception());
            // Killed without completing, so a broken tween does not throw again every frame.
            t->Kill(false);
        }
    }
    updating_ = false;
    Prune();
}

void TweenScheduler::Prune() {
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) {
        // A tween whose target went away is dropped here too (and lets go of its callbacks).
        if (!t->done() && !t->IsActive()) t->Kill(false);
        return t->done();
    });
}

std::vector<std::shared_ptr<TweenCore>> TweenScheduler::Matching(const Object* target) const {
    std::vector<std::shared_ptr<TweenCore>> out;
    if (!target) return out;
    for (auto& t : tweens_)
        if (t->HasTarget(target)) out.push_back(t);
    return out;
}

int TweenScheduler::KillTarget(const Object* target, bool complete) {
    // Taken up front: completion actions may add, kill or clear tweens meanwhile.
    auto hits = Matching(target);
    int n = 0;
    for (auto& t : hits) {
        // An earlier completion action may already have ended this one; it is then not counted.
        if (!t->IsActive()) continue;
        ++n;
        try {
            t->Kill(complete);
        } catch (...) {
            ReportTweenException(std::current_exception());
            t->Kill(false);
        }
    }
    return n;
}

int TweenScheduler::SetTargetPaused(const Object* target, bool paused) {
    int n = 0;
    for (auto& t : Matching(target)) {
        // Tweens already in the wanted state are not counted: of three with one paused, pausing
        // returns 2.
        if (t->paused() == paused) continue;
        t->SetPaused(paused);
        ++n;
    }
    return n;
}

void TweenScheduler::KillAll(bool complete) {
    auto all = tweens_;
    for (auto& t : all) {
        if (!t->IsActive()) continue;
        try {
            t->Kill(complete);
        } catch (...) {
            ReportTweenException(std::current_exception());
            t->Kill(false);
        }
    }
    // Erasing during Update would shift entries under its index: dropping entry 0 while i is 2
    // moves entry 3 to 2, and it would miss its step. Update prunes at its end anyway.
    if (!updating_) Prune();
}

bool TweenScheduler::IsTweening(const Object* target) const {
    if (!target) return false;
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) { return t->HasTarget(target); });
}

int TweenScheduler::ActiveCount() const {
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->IsActive(); }));
}

void TweenScheduler::Clear() {
    // The list is emptied before the kills, so an Update in progress stops at its size check.
    auto all = std::move(tweens_);
    tweens_.clear();
    for (auto& t : all) t->Kill(false);
}

}  // namespace eng
