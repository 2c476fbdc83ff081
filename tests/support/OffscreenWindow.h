// A window on SDL's offscreen video driver with the software renderer, for tests that need real
// SDL drawing and events without a display.
#pragma once

#include <cstdlib>
#include <memory>

#include "engine/backend/SdlBackend.h"

namespace test {

// The window backend (check ok(); it is not ok where offscreen rendering is unavailable).
inline std::unique_ptr<eng::SdlBackend> MakeOffscreenWindow(int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    eng::SdlBackendOptions opts;
    opts.width = width;
    opts.height = height;
    opts.softwareRenderer = true;
    return std::make_unique<eng::SdlBackend>(opts);
}

}  // namespace test
