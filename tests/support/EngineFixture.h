// Fresh engine per test: empty world, time at zero, headless backend on the fixed 1/60 s frame.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/Engine.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace test {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Engine::ResetAll();
        eng::Engine::SetBackend(std::make_unique<eng::HeadlessBackend>(1.0 / 60.0));
        eng::Random::InitState(1234);
        eng::logging::BeginCapture();
    }
    void TearDown() override {
        eng::Engine::ResetAll();
        eng::logging::EndCapture();
        eng::Random::SetSource(nullptr);
    }
    // Runs n frames of the fixed frame time.
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) eng::Engine::Step();
    }
    // Runs frames until `seconds` of frame time have passed (rounded to whole frames).
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
};

}  // namespace test
