// State machine for animations: named states with a length, transitions fired by triggers and
// parameters (or by a state ending), and events bound to points in a state's time.
//
// Animators step after the frame's routines and tweens, before LateUpdate, in scaled time (so
// they stand still at time scale 0) unless updateMode is UnscaledTime. In a step, transitions
// are taken first (a trigger set this frame already switches), then the state's clock advances
// and every event it passes fires.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"

namespace eng {

class Animator : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    struct Event {
        float normalizedTime = 0;  // 0..1 of the state's length (1: the state's end)
        std::function<void()> fn;
        std::string name;
    };
    struct State {
        std::string name;
        float length = 1.0f;  // seconds at speed 1
        bool loop = true;
        float speed = 1.0f;
        std::vector<Event> events;
        // Called every step with the state's normalised time (may exceed 1 when not looping);
        // drives what the state animates (a camera's zoom, a rig's pose).
        std::function<void(float normalizedTime)> onUpdate;
    };
    struct Condition {
        enum class Kind { Trigger, If, IfNot, Greater, Less, Equals, NotEqual };
        Kind kind = Kind::Trigger;
        std::string parameter;
        float threshold = 0;
    };
    struct Transition {
        std::string from;  // "" : from any state
        std::string to;
        std::vector<Condition> conditions;  // all must hold
        bool hasExitTime = false;           // also waits for the source state to reach exitTime
        float exitTime = 1.0f;              // normalised
        bool canTransitionToSelf = false;   // any-state transitions: may re-enter the target
    };

    UpdateMode updateMode = UpdateMode::Normal;
    // Multiplies every state's speed.
    float speed = 1.0f;

    // ---- building ----
    // Adds (or replaces) a state; the first state added is the default one.
    State& AddState(const std::string& name, float length = 1.0f, bool loop = true);
    State* FindState(const std::string& name);
    // A transition taken when `trigger` is set (from "" means from any state).
    Transition& AddTriggerTransition(const std::string& from, const std::string& to, const std::string& trigger);
    // A transition taken when `from` reaches its end (normalised time 1).
    Transition& AddExitTransition(const std::string& from, const std::string& to, float exitTime = 1.0f);
    Transition& AddTransition(const Transition& t);
    // Binds `fn` to run when `state` reaches `normalizedTime` (each loop for looping states).
    void AddEvent(const std::string& state, float normalizedTime, std::function<void()> fn,
                  const std::string& name = "");
    // The state entered at start (the first state added unless set).
    void SetDefaultState(const std::string& name) { defaultState_ = name; }

    // ---- parameters ----
    // Sets a trigger; it stays set until a transition uses it or it is reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetTrigger(const std::string& name) const;
    void SetBool(const std::string& name, bool v);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float v);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int v);
    int GetInteger(const std::string& name) const;

    // ---- playing ----
    // Switches to a state at once, at the given normalised time; unknown names log a warning.
    // Events at time 0 of the state fire as it is entered from its start.
    void Play(const std::string& state, float normalizedTime = 0.0f);
    // Name of the current state ("" before any state exists).
    const std::string& currentStateName() const { return current_; }
    bool IsInState(const std::string& name) const { return current_ == name; }
    // Time in the current state as a fraction of its length (keeps growing past 1 when looping:
    // its whole part counts the loops).
    float normalizedTime() const;
    // Length in seconds of the current state at speed 1.
    float currentStateLength() const;
    // Seconds spent in the current state.
    float stateTime() const { return static_cast<float>(stateTime_); }
    // Called with the new state's name on every state change.
    Action<const std::string&> OnStateEntered;

    // Advances by `dt` seconds: transitions, clock, events (the frame does this itself).
    void Step(float dt);

    Animator();
    ~Animator() override;

private:
    friend struct AnimatorSlot;
    bool TryTransition(bool exitTimeOnly);
    bool ConditionsHold(const Transition& t) const;
    void ConsumeTriggers(const Transition& t);
    void Enter(const std::string& name, float normalizedTime);
    void FireEvents(State& s, float fromNorm, float toNorm);

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, bool> triggers_;
    std::map<std::string, bool> bools_;
    std::map<std::string, float> floats_;
    std::map<std::string, int> ints_;
    std::string current_;
    std::string defaultState_;
    double stateTime_ = 0;  // double: event times on the fixed frame time must land exactly
    uint64_t enterCount_ = 0;
    bool stepped_ = false;
    size_t slot_ = 0;  // index in the list of animators that step each frame
};

}  // namespace eng
