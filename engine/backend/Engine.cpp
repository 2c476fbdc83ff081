#include "engine/backend/Engine.h"

#include <csignal>

#include "engine/audio/AudioSystem.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace eng {
namespace {
std::unique_ptr<Backend>& B() {
    // Never destroyed: the backend closes in Shutdown, before SDL and the world are gone.
    static auto& b = *new std::unique_ptr<Backend>();
    return b;
}
bool& QuitFlag() {
    static bool q = false;
    return q;
}
bool& Hooked() {
    static bool h = false;
    return h;
}
volatile std::sig_atomic_t g_quitSignal = 0;
extern "C" void OnQuitSignal(int) { g_quitSignal = 1; }
struct Background {
    bool runInBackground = false;
    bool paused = false;     // the pause notice went out and no resume yet
    bool quitSent = false;
};
Background& Bg() {
    static Background b;
    return b;
}
}  // namespace

void Engine::SetBackend(std::unique_ptr<Backend> backend) {
    B() = std::move(backend);
    if (!Hooked()) {
        Hooked() = true;
        // Input is the first thing every frame does.
        World::Get().AddHook(FramePhase::Input, &Hooked(), [] {
            Input::BeginFrame();
            if (B() && !B()->PumpEvents()) QuitFlag() = true;
            // Scripted input (tests, the run driver) reaches the game in a window as well.
            ScriptedInput::Deliver();
        });
    }
}

Backend* Engine::backend() {
    if (!B()) SetBackend(std::make_unique<HeadlessBackend>());
    return B().get();
}

bool Engine::Step() {
    // A signal that came while waiting in the background (or before the first frame) ends the run here.
    if (g_quitSignal) QuitFlag() = true;
    Backend* b = backend();
    const int loads = SceneManager::LoadCount();
    Background& bg = Bg();
    if (!bg.runInBackground && b->suspended()) {
        if (!bg.paused) {
            bg.paused = true;
            AudioSystem::Get().backend().SetAllPaused(true);
            World::Get().BroadcastApplicationPause(true);
        }
        if (!b->WaitWhileSuspended()) QuitFlag() = true;
        if (QuitFlag() || b->suspended()) return !QuitFlag();
    }
    if (bg.paused) {
        bg.paused = false;
        AudioSystem::Get().backend().SetAllPaused(false);
        World::Get().BroadcastApplicationPause(false);
    }
    World::Get().RunFrame(b->NextFrameDelta());
    b->Present();
    // An empty world after a failed build is no game to go on with.
    if (SceneManager::LoadCount() != loads && SceneManager::LastLoadFailed()) QuitFlag() = true;
    if (g_quitSignal) QuitFlag() = true;
    return !QuitFlag();
}

uint64_t Engine::Run(uint64_t maxFrames, const std::function<bool()>& keepGoing) {
    uint64_t n = 0;
    while (!QuitFlag() && (maxFrames == 0 || n < maxFrames)) {
        if (keepGoing && !keepGoing()) break;
        const uint64_t before = Time::frameCount();
        Step();
        if (Time::frameCount() != before) ++n;
    }
    return n;
}

void Engine::SetRunInBackground(bool on) { Bg().runInBackground = on; }
bool Engine::applicationPaused() { return Bg().paused; }

void Engine::NotifyQuit() {
    if (Bg().quitSent) return;
    Bg().quitSent = true;
    World::Get().BroadcastApplicationQuit();
}

void Engine::Quit() { QuitFlag() = true; }

void Engine::QuitOnSignals() {
    struct sigaction sa {};
    sa.sa_handler = OnQuitSignal;
    sigemptyset(&sa.sa_mask);
    // Start-up reads and writes go on through a signal; only the loop looks at it.
    sa.sa_flags = SA_RESTART;
    sigset_t wanted;
    sigemptyset(&wanted);
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction old {};
        sigaction(sig, nullptr, &old);
        // Started through nohup: the terminal closing is to be ignored, as asked.
        if (sig == SIGHUP && old.sa_handler == SIG_IGN) continue;
        sigaction(sig, &sa, nullptr);
        sigaddset(&wanted, sig);
    }
    // A launcher may hand the signals on blocked; one already waiting arrives now.
    sigprocmask(SIG_UNBLOCK, &wanted, nullptr);
}
bool Engine::quitRequested() { return QuitFlag(); }

void Engine::Shutdown() {
    NotifyQuit();
    World::Get().Reset();
    AudioSystem::UseMixer(false);
    B().reset();
}

void Engine::ResetAll() {
    World::Get().Reset();
    SceneManager::Clear();
    Time::Reset();
    Input::Reset();
    QuitFlag() = false;
    Bg() = Background{};
}

}  // namespace eng
