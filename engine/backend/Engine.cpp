#include "engine/backend/Engine.h"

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
    World::Get().RunFrame(b->NextFrameDelta());
    b->Present();
    return !QuitFlag();
}

uint64_t Engine::Run(uint64_t maxFrames, const std::function<bool()>& keepGoing) {
    uint64_t n = 0;
    while (!QuitFlag() && (maxFrames == 0 || n < maxFrames)) {
        if (keepGoing && !keepGoing()) break;
        Step();
        ++n;
    }
    return n;
}

void Engine::Quit() { QuitFlag() = true; }
bool Engine::quitRequested() { return QuitFlag(); }

void Engine::ResetAll() {
    World::Get().Reset();
    SceneManager::Clear();
    Time::Reset();
    Input::Reset();
    QuitFlag() = false;
}

}  // namespace eng
