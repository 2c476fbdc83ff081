// Fresh engine per test: empty world, time at zero, headless backend on the fixed 1/60 s frame.
// The template and scene registries are put back as the test found them, so what one test
// registers never reaches the next one run in the same process.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/Engine.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace test {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        savedTemplates_ = eng::Templates::Save();
        savedScenes_ = eng::SceneManager::SaveBuilders();
        eng::Engine::ResetAll();
        eng::Engine::SetBackend(std::make_unique<eng::HeadlessBackend>(1.0 / 60.0));
        eng::Random::InitState(1234);
        eng::logging::BeginCapture();
    }
    void TearDown() override {
        eng::Engine::ResetAll();
        eng::logging::EndCapture();
        eng::Random::SetSource(nullptr);
        eng::Templates::Restore(std::move(savedTemplates_));
        eng::SceneManager::RestoreBuilders(std::move(savedScenes_));
    }
    // Runs n frames of the fixed frame time.
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) eng::Engine::Step();
    }
    // Runs frames until `seconds` of frame time have passed (rounded to whole frames).
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

private:
    eng::Templates::Registry savedTemplates_;
    eng::SceneManager::Builders savedScenes_;
};

}  // namespace test
