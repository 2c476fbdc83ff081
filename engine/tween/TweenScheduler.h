// Runs every tween once per frame in the tweens phase (after routines, before late updates).
// Tweens made during a frame take their first step in the next one.
#pragma once

#include <memory>
#include <vector>

namespace eng {

class Object;
class TweenCore;

class TweenScheduler {
public:
    // The one scheduler of the game.
    static TweenScheduler& Get();

    // Takes a new tween into the frame loop (hooking the scheduler into the world on first use).
    void Add(std::shared_ptr<TweenCore> tween);
    // One frame's step of every tween: scaled ones on the game clock, unscaled ones on real time.
    void Update();

    // Kills the live tweens of `target` (completing them first when asked); returns how many.
    int KillTarget(const Object* target, bool complete);
    // Pauses (or resumes) the live tweens of `target`; returns how many changed.
    int SetTargetPaused(const Object* target, bool paused);
    // Kills every tween.
    void KillAll(bool complete);
    // Whether `target` has a live tween.
    bool IsTweening(const Object* target) const;
    // Number of live tweens.
    int ActiveCount() const;
    // Drops every tween without callbacks (a fresh world).
    void Clear();

private:
    TweenScheduler() = default;
    std::vector<std::shared_ptr<TweenCore>> Matching(const Object* target) const;
    void Prune();

    std::vector<std::shared_ptr<TweenCore>> tweens_;
    bool hooked_ = false;
    bool updating_ = false;
};

}  // namespace eng
