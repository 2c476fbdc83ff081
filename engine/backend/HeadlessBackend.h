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

private:
    double frame_;
};

}  // namespace eng
