// Routines: C++20 coroutines owned by a component and resumed by the frame loop.
//
//   eng::Routine Blink() {
//       co_await eng::WaitForSeconds(0.5f);   // scaled time, stands still at time scale 0
//       co_await eng::NextFrame();
//       co_await eng::WaitForSecondsRealtime(1.0f);
//       co_await eng::WaitUntil([&] { return ready; });
//   }
//   handle = StartCoroutine(Blink());
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <limits>
#include <memory>

namespace eng {

class Component;

enum class WaitKind { None, Frame, Scaled, Realtime, Until };

// What a routine is waiting for, and its bookkeeping; shared with its handles.
struct RoutineState {
    std::coroutine_handle<> handle;
    Component* owner = nullptr;
    std::weak_ptr<struct LiveToken> ownerToken;
    WaitKind wait = WaitKind::None;
    double deadline = 0;                 // scaled or unscaled clock, by kind
    uint64_t issuedFrame = 0;            // waits never resume in the frame they began
    std::function<bool()> until;
    bool running = true;                 // false once ended or stopped
    bool resuming = false;               // inside its own resume
    bool stopRequested = false;
    std::exception_ptr error;
};

class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { state->error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { if (h_) h_.destroy(); h_ = o.h_; o.h_ = {}; }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { if (h_) h_.destroy(); }

    // Hands the coroutine frame to the scheduler.
    std::coroutine_handle<promise_type> Release() { auto h = h_; h_ = {}; return h; }

private:
    std::coroutine_handle<promise_type> h_;
};

// Handle to a started routine; stopping an ended or empty handle does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    // Whether the routine has neither ended nor been stopped.
    bool IsRunning() const { return state_ && state_->running; }
    explicit operator bool() const { return state_ != nullptr; }
    void Reset() { state_.reset(); }
    const std::shared_ptr<RoutineState>& State() const { return state_; }

private:
    std::shared_ptr<RoutineState> state_;
};

namespace detail {
void ArmWait(RoutineState& s, WaitKind kind, double seconds, std::function<bool()> until);
template <class P>
RoutineState& StateOf(std::coroutine_handle<P> h) { return *h.promise().state; }
}  // namespace detail

// Resumes on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        detail::ArmWait(detail::StateOf(h), WaitKind::Frame, 0, nullptr);
    }
    void await_resume() const noexcept {}
};

// Resumes once `seconds` of scaled time have passed (<= 0: next frame; +infinity: never).
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        detail::ArmWait(detail::StateOf(h), WaitKind::Scaled, seconds, nullptr);
    }
    void await_resume() const noexcept {}
};

// Resumes once `seconds` of real (unscaled) time have passed; runs while play is paused.
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        detail::ArmWait(detail::StateOf(h), WaitKind::Realtime, seconds, nullptr);
    }
    void await_resume() const noexcept {}
};

// Resumes on the first routine step at which the condition holds; tested at once first.
struct WaitUntil {
    std::function<bool()> cond;
    explicit WaitUntil(std::function<bool()> c) : cond(std::move(c)) {}
    bool await_ready() const { return cond(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        detail::ArmWait(detail::StateOf(h), WaitKind::Until, 0, cond);
    }
    void await_resume() const noexcept {}
};

// Resumes once the condition stops holding; tested at once first.
inline WaitUntil WaitWhile(std::function<bool()> c) {
    return WaitUntil([c = std::move(c)] { return !c(); });
}

// Resumes once another routine has ended or been stopped.
inline WaitUntil WaitForRoutine(RoutineHandle h) {
    return WaitUntil([h] { return !h.IsRunning(); });
}

}  // namespace eng
