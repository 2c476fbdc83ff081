// Windows on SDL's offscreen video driver with the software renderer, for tests that need real
// SDL drawing and events without a display.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/backend/Engine.h"
#include "engine/backend/SdlBackend.h"

namespace test {

// The window backend (check ok(); it is not ok where offscreen rendering is unavailable).
inline std::unique_ptr<eng::SdlBackend> MakeOffscreenWindow(int width, int height, bool hidden = false) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    eng::SdlBackendOptions opts;
    opts.width = width;
    opts.height = height;
    opts.hidden = hidden;
    opts.softwareRenderer = true;
    return std::make_unique<eng::SdlBackend>(opts);
}

// Installs a hidden 540 x 960 offscreen window as the engine's backend, for tests that look at
// drawn frames. Null (with `why` set) when it cannot be made.
inline eng::SdlBackend* UseOffscreenWindow(std::string& why) {
    auto backend = MakeOffscreenWindow(540, 960, true);
    if (!backend->ok()) {
        why = backend->error();
        return nullptr;
    }
    eng::SdlBackend* sdl = backend.get();
    eng::Engine::SetBackend(std::move(backend));
    return sdl;
}

}  // namespace test
