// No window, no audio device: a fixed frame time and scripted input.
#pragma once

#include "engine/backend/Backend.h"

namespace eng {

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(double frameSeconds = 1.0 / 60.0) : frame_(frameSeconds) {}
    bool PumpEvents() override;
    double NextFrameDelta() override { return frame_; }
    void SetFrameSeconds(double s) { frame_ = s; }
    // Headless nothing is presented; the draw list is still built by default so that tests can
    // read what a frame would show. Runs that only play (the run driver, benchmarks) switch it off.
    void SetBuildsDrawList(bool on) { buildsDrawList_ = on; }
    bool needsDrawList() const override { return buildsDrawList_; }

private:
    double frame_;
    bool buildsDrawList_ = true;
};

}  // namespace eng
