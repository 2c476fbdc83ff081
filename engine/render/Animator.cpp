/*
 * Runs state machines of timed states: one pass a frame advances each active animator's clock,
 * fires the events it crosses and follows transitions. Constructors add a plain pointer to a
 * shared registry, destructors blank it, and StepAll walks the list from a World hook. Within Step
 * the order is transitions, clock, onUpdate, events, then exit-time transitions. Callbacks on that
 * path may enter another state, so enterCount_ tells the code after them whether its own entry is
 * still the current one; if not, the rest is dropped. A state must be added before an event or
 * Play can name it.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace eng {
namespace {
// Clock values this close past an event's time count as having reached it (float frame times).
constexpr double kEventSlack = 1e-5;

// Animators in creation order, the order they step in. One that goes leaves a hole (its slot
// reads null) rather than shifting the rest, so tearing down thousands stays linear; the holes
// are closed up before a step, never during one.
struct Registry {
    std::vector<Animator*> all;
    size_t holes = 0;
    bool stepping = false;
    bool hooked = false;
};
Registry& R() {
    static Registry& r = *new Registry();  // never destroyed: animators leave it in their destructors
    return r;
}

}  // namespace

// Lets the free functions here renumber an animator's slot_, which must match its index in the
// registry for the destructor to find it.
struct AnimatorSlot {
    static void Set(Animator& a, size_t slot) { a.slot_ = slot; }
};

namespace {
// Packs the list in place and keeps its order: [A, null, C] becomes [A, C], with C's slot going
// from 2 to 1. It does nothing while StepAll is walking, since moving entries under its index
// would skip animators.
void CloseHoles() {
    auto& r = R();
    if (r.holes == 0 || r.stepping) return;
    size_t n = 0;
    for (Animator* a : r.all)
        if (a) {
            AnimatorSlot::Set(*a, n);
            r.all[n++] = a;
        }
    r.all.resize(n);
    r.holes = 0;
}

void StepAll() {
    auto& r = R();
    CloseHoles();
    r.stepping = true;
    // Animators created by a step start stepping next frame.
    const size_t count = r.all.size();
    for (size_t i = 0; i < count; ++i) {
        // An earlier animator's event may have destroyed this one (its slot is then empty, or
        // its memory lives to frame end marked destroyed).
        Animator* a = r.all[i];
        if (!a || a->IsDestroyed() || !a->gameObject() || !a->isActiveAndEnabled()) continue;
        float dt = a->updateMode == Animator::UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        try {
            a->Step(dt);
        } catch (...) {
            // Left set, the flag would stop CloseHoles from ever packing the list again. The
            // exception ends this frame's pass, so later animators miss the step.
            r.stepping = false;
            throw;
        }
    }
    r.stepping = false;
}
}  // namespace

Animator::Animator() {
    auto& r = R();
    if (!r.hooked) {
        r.hooked = true;
        // After routines and tweens, before LateUpdate: late updates see this frame's poses.
        World::Get().AddHook(FramePhase::Tweens, &R(), [] { StepAll(); });
    }
    // Creating is not the place to pay for a teardown, unless holes are most of the list.
    if (r.holes > r.all.size() / 2) CloseHoles();
    slot_ = r.all.size();
    r.all.push_back(this);
}

Animator::~Animator() {
    auto& r = R();
    // Blanks the entry only if it is still this animator's, so a slot that does not match cannot
    // remove another one.
    if (slot_ < r.all.size() && r.all[slot_] == this) {
        r.all[slot_] = nullptr;
        ++r.holes;
    }
}

// Adding a name that exists resets that state in full, its events and onUpdate included.
Animator::State& Animator::AddState(const std::string& name, float length, bool loop) {
    State* s = FindState(name);
    if (!s) {
        states_.push_back({});
        s = &states_.back();
    } else {
        *s = {};
    }
    s->name = name;
    // Normalized time divides by the length, so zero or a negative value becomes a tiny positive
    // one.
    s->length = length > 0 ? length : 1e-4f;
    s->loop = loop;
    // The first state becomes current without going through Enter, so no entry callbacks or
    // time-zero events run for it here.
    if (current_.empty()) {
        current_ = name;
        stateTime_ = 0;
    }
    return *s;
}

Animator::State* Animator::FindState(const std::string& name) {
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

Animator::Transition& Animator::AddTriggerTransition(const std::string& from, const std::string& to,
                                                     const std::string& trigger) {
    Transition t;
    t.from = from;
    t.to = to;
    t.conditions.push_back({Condition::Kind::Trigger, trigger, 0});
    return AddTransition(t);
}

Animator::Transition& Animator::AddExitTransition(const std::string& from, const std::string& to, float exitTime) {
    Transition t;
    t.from = from;
    t.to = to;
    t.hasExitTime = true;
    t.exitTime = exitTime;
    return AddTransition(t);
}

// Order matters: TryTransition takes the first one that fits, so earlier additions have priority.
Animator::Transition& Animator::AddTransition(const Transition& t) {
    transitions_.push_back(t);
    return transitions_.back();
}

void Animator::AddEvent(const std::string& state, float normalizedTime, std::function<void()> fn, const std::string& name) {
    State* s = FindState(state);
    if (!s) {
        LogWarning("Animator on {}: no state \"{}\" for event \"{}\"", gameObject() ? this->name() : std::string("?"), state, name);
        return;
    }
    s->events.push_back({normalizedTime, std::move(fn), name});
}

// A trigger stays set until a transition that names it is taken or ResetTrigger clears it; it does
// not lapse at the end of a frame.
void Animator::SetTrigger(const std::string& n) { triggers_[n] = true; }
void Animator::ResetTrigger(const std::string& n) { triggers_[n] = false; }
bool Animator::GetTrigger(const std::string& n) const {
    auto it = triggers_.find(n);
    return it != triggers_.end() && it->second;
}
void Animator::SetBool(const std::string& n, bool v) { bools_[n] = v; }
bool Animator::GetBool(const std::string& n) const {
    auto it = bools_.find(n);
    return it != bools_.end() && it->second;
}
void Animator::SetFloat(const std::string& n, float v) { floats_[n] = v; }
float Animator::GetFloat(const std::string& n) const {
    auto it = floats_.find(n);
    return it != floats_.end() ? it->second : 0.0f;
}
void Animator::SetInteger(const std::string& n, int v) { ints_[n] = v; }
int Animator::GetInteger(const std::string& n) const {
    auto it = ints_.find(n);
    return it != ints_.end() ? it->second : 0;
}

// Not wrapped for loops and not capped at 1: 2.5 means halfway through the third pass. An exit
// time of 2 therefore waits for two full passes.
float Animator::normalizedTime() const {
    for (auto& s : states_)
        if (s.name == current_) return static_cast<float>(stateTime_ / s.length);
    return 0;
}

float Animator::currentStateLength() const {
    for (auto& s : states_)
        if (s.name == current_) return s.length;
    return 0;
}

void Animator::Play(const std::string& state, float nt) {
    if (!FindState(state)) {
        LogWarning("Animator on {}: no state \"{}\" to play", gameObject() ? name() : std::string("?"), state);
        return;
    }
    // Ignores transitions and their conditions, leaves triggers set, and restarts the state even
    // if it is already current.
    Enter(state, nt);
}

// All conditions must hold, so a transition without any passes. Parameters that were never set
// read as false or 0.
bool Animator::ConditionsHold(const Transition& t) const {
    for (const Condition& c : t.conditions) {
        switch (c.kind) {
            case Condition::Kind::Trigger:
                if (!GetTrigger(c.parameter)) return false;
                break;
            case Condition::Kind::If:
                if (!GetBool(c.parameter)) return false;
                break;
            case Condition::Kind::IfNot:
                if (GetBool(c.parameter)) return false;
                break;
            case Condition::Kind::Greater: {
                // A float of this name wins; the integer is read only when no such float was ever
                // set.
                float v = floats_.count(c.parameter) ? GetFloat(c.parameter) : static_cast<float>(GetInteger(c.parameter));
                if (!(v > c.threshold)) return false;
                break;
            }
            case Condition::Kind::Less: {
                float v = floats_.count(c.parameter) ? GetFloat(c.parameter) : static_cast<float>(GetInteger(c.parameter));
                if (!(v < c.threshold)) return false;
                break;
            }
            case Condition::Kind::Equals:
                // Compares integers only, with the threshold cut toward zero: 2.7 matches 2.
                if (GetInteger(c.parameter) != static_cast<int>(c.threshold)) return false;
                break;
            case Condition::Kind::NotEqual:
                if (GetInteger(c.parameter) == static_cast<int>(c.threshold)) return false;
                break;
        }
    }
    return true;
}

void Animator::ConsumeTriggers(const Transition& t) {
    for (const Condition& c : t.conditions)
        if (c.kind == Condition::Kind::Trigger) triggers_[c.parameter] = false;
}

bool Animator::TryTransition(bool exitTimeOnly) {
    double nt = normalizedTime();
    for (const Transition& t : transitions_) {
        if (exitTimeOnly && !t.hasExitTime) continue;
        // An empty from matches every state. The next test keeps such a transition from restarting
        // its own target each step unless canTransitionToSelf allows it.
        if (!t.from.empty() && t.from != current_) continue;
        if (t.from.empty() && t.to == current_ && !t.canTransitionToSelf) continue;
        if (t.hasExitTime && nt + kEventSlack < t.exitTime) continue;
        if (!ConditionsHold(t)) continue;
        // Checked before the triggers are consumed, so a transition to an unknown state does not
        // use them up.
        if (!FindState(t.to)) continue;
        // Must come before Enter, whose callbacks may set the same trigger again; clearing it
        // afterwards would lose that new request.
        ConsumeTriggers(t);
        Enter(t.to, 0);
        return true;
    }
    return false;
}

void Animator::Enter(const std::string& name, float nt) {
    State* s = FindState(name);
    if (!s) return;
    current_ = name;
    stateTime_ = static_cast<double>(nt) * s->length;
    // Identifies this entry. If a handler calls Play while this is 5, the nested Enter makes
    // enterCount_ 6 and finishes first; this call then sees the mismatch and stops, so it does not
    // run the old state's callbacks.
    uint64_t mine = ++enterCount_;
    OnStateEntered.Invoke(name);
    if (enterCount_ != mine) return;
    // Called at once so the state's starting pose is applied without waiting for the next step.
    if (s->onUpdate) s->onUpdate(nt);
    if (enterCount_ != mine) return;
    // Events at time zero belong to this entry and FireEvents skips them, so in a looping state
    // they do not repeat on each pass. Entering partway runs neither them nor the events before
    // nt.
    if (nt == 0) {
        // Copy: a callback may add events or states.
        auto events = s->events;
        for (auto& e : events) {
            if (e.normalizedTime > 0 || !e.fn) continue;
            try {
                e.fn();
            } catch (...) {
                World::ReportException(this, "animation event", std::current_exception());
            }
            if (enterCount_ != mine || IsDestroyed()) return;
        }
    }
}

void Animator::FireEvents(State& s, float fromNorm, float toNorm) {
    uint64_t mine = enterCount_;
    auto events = s.events;
    for (auto& e : events) {
        if (!e.fn || e.normalizedTime <= 0) continue;
        int times = 0;
        // Both ends shift by the same slack, so the span excludes its start and includes its end.
        // Since one step's end is the next one's start, an event on the border fires once.
        double f = fromNorm + kEventSlack, t = toNorm + kEventSlack;
        if (s.loop) {
            double ev = e.normalizedTime - std::floor(e.normalizedTime);
            if (ev == 0) ev = 1.0;
            // Counts the passes of the event within the span. For an event at 0.25 and a clock
            // going from 0.9 to 2.3, floor(2.05) - floor(0.65) gives 2, for 1.25 and 2.25.
            times = static_cast<int>(std::floor(t - ev) - std::floor(f - ev));
            // A clock running backwards gives a negative count, which becomes 0; a huge step fires
            // an event at most four times.
            times = std::clamp(times, 0, 4);
        } else if (f < e.normalizedTime && e.normalizedTime <= t) {
            times = 1;
        }
        for (int k = 0; k < times; ++k) {
            try {
                e.fn();
            } catch (...) {
                World::ReportException(this, "animation event", std::current_exception());
            }
            if (enterCount_ != mine || IsDestroyed()) return;
        }
    }
}

void Animator::Step(float dt) {
    if (states_.empty()) return;
    // Acts on parameters set since the last step before time moves, so the new state already gets
    // this step's dt.
    TryTransition(false);
    if (IsDestroyed()) return;
    State* s = FindState(current_);
    if (!s) return;
    // Taken after the transition above, which may itself have entered a state.
    uint64_t mine = enterCount_;
    float from = static_cast<float>(stateTime_ / s->length);
    stateTime_ += static_cast<double>(dt) * speed * s->speed;
    float to = static_cast<float>(stateTime_ / s->length);
    // Looping states get the fraction, 0.3 for 2.3, while FireEvents below needs the unwrapped
    // values to count passes.
    if (s->onUpdate) s->onUpdate(s->loop ? to - std::floor(to) : to);
    if (enterCount_ != mine || IsDestroyed()) return;
    if (to != from) FireEvents(*s, from, to);
    if (enterCount_ != mine || IsDestroyed()) return;
    // Lets a state that reached its exit time in this step hand over now instead of a frame later.
    // Transitions without an exit time wait for the next step, even if an event has just set their
    // trigger.
    TryTransition(true);
}

}  // namespace eng
