// Installs a hidden, software-rendered 540 x 960 window on SDL's offscreen driver as the engine's
// backend, for tests that look at drawn frames. Null (with `why` set) when it cannot be made.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/backend/Engine.h"
#include "engine/backend/SdlBackend.h"

namespace test {

inline eng::SdlBackend* UseOffscreenWindow(std::string& why) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    eng::SdlBackendOptions opts;
    opts.width = 540;
    opts.height = 960;
    opts.hidden = true;
    opts.softwareRenderer = true;
    auto backend = std::make_unique<eng::SdlBackend>(opts);
    if (!backend->ok()) {
        why = backend->error();
        return nullptr;
    }
    eng::SdlBackend* sdl = backend.get();
    eng::Engine::SetBackend(std::move(backend));
    return sdl;
}

}  // namespace test
