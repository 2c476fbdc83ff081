#include "engine/backend/Engine.h"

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
    static std::unique_ptr<Backend> b;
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
    Backend* b = backend();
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
bool Engine::quitRequested() { return QuitFlag(); }

void Engine::ResetAll() {
    World::Get().Reset();
    SceneManager::Clear();
    Time::Reset();
    Input::Reset();
    QuitFlag() = false;
    Bg() = Background{};
}

}  // namespace eng
