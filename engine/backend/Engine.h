// Drives the world with a backend: one call per frame, or a loop until quit.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/backend/Backend.h"

namespace eng {

class Engine {
public:
    // Installs the backend that feeds input and presents frames (replacing any earlier one).
    static void SetBackend(std::unique_ptr<Backend> backend);
    static Backend* backend();
    // Runs one frame; false once the backend reports quit or Quit() was called.
    static bool Step();
    // Runs frames until quit, or `maxFrames` frames when it is positive.
    static uint64_t Run(uint64_t maxFrames = 0, const std::function<bool()>& keepGoing = {});
    // Asks the loop to stop after the current frame.
    static void Quit();
    static bool quitRequested();
    // Clears the world, time, input, log capture, scenes' pending load (tests and fresh runs).
    static void ResetAll();
};

}  // namespace eng
