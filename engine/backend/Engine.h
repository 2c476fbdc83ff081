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
    // Runs one frame (or, while in the background, only waits for events); false once the
    // backend reports quit, Quit() was called, a quit signal came in or a scene failed to build
    // during the frame.
    static bool Step();
    // Runs frames until quit, or `maxFrames` frames when it is positive (waits in the background
    // do not count).
    static uint64_t Run(uint64_t maxFrames = 0, const std::function<bool()>& keepGoing = {});
    // Whether frames go on while the backend is in the background (the run driver in a window);
    // otherwise play stops there and resumes where it stood, with application pause notices.
    static void SetRunInBackground(bool on);
    // Whether play is stopped because the application is in the background.
    static bool applicationPaused();
    // Tells every component the application is quitting (once per run; the end of every run).
    static void NotifyQuit();
    // Asks the loop to stop after the current frame.
    static void Quit();
    static bool quitRequested();
    // Makes SIGINT, SIGTERM and SIGHUP stop the loop after the current frame instead of killing
    // the process, headless and in a window alike (there as the window's close button does; SDL
    // leaves handlers it finds in place). Call it first thing, so a signal during start-up waits
    // for the first frame. Unblocks the three; a SIGHUP ignored on start (nohup) stays ignored.
    static void QuitOnSignals();
    // Clears the world, time, input, log capture, scenes' pending load (tests and fresh runs).
    static void ResetAll();
    // Ends the process's use of the engine before main returns: tells every component the
    // application quits, destroys every object while the systems they leave still stand, then
    // closes the sound device and the backend (the window and SDL).
    static void Shutdown();
};

}  // namespace eng
