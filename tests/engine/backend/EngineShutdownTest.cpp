// The end of a run: the explicit teardown, a process exit with objects still alive, and quit
// signals in headless runs.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include "engine/backend/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

struct Witness : eng::Component {
    static inline int quits = 0, destroys = 0;
    void OnApplicationQuit() override { ++quits; }
    void OnDestroy() override { ++destroys; }
};

// A little of everything that registers with an engine system and leaves it when destroyed.
void BuildField() {
    auto* cam = eng::GameObject::Create("Main Camera");
    cam->AddComponent<eng::Camera>();
    for (int i = 0; i < 50; ++i) {
        auto* go = eng::GameObject::Create("Thing");
        go->AddComponent<eng::SpriteRenderer>();
        go->AddComponent<eng::SortingGroup>();
        go->AddComponent<eng::Animator>();
        go->AddComponent<eng::CircleCollider2D>();
    }
}

class EngineShutdownTest : public test::EngineFixture {};

TEST_F(EngineShutdownTest, ShutdownTellsEveryComponentThenDestroysEveryObject) {
    Witness::quits = Witness::destroys = 0;
    BuildField();
    eng::GameObject::Create("Witness")->AddComponent<Witness>();
    Frames(2);
    ASSERT_FALSE(eng::RenderSystem::cameras().empty());

    eng::Engine::Shutdown();
    EXPECT_EQ(Witness::quits, 1);
    EXPECT_EQ(Witness::destroys, 1);
    EXPECT_EQ(eng::World::Get().liveObjectCount(), 0u);
    EXPECT_TRUE(eng::RenderSystem::cameras().empty());
    // The engine starts again as new (a fresh backend on the next frame).
    eng::Engine::SetBackend(std::make_unique<eng::HeadlessBackend>());
    Frames(1);
}

// The process ending with objects still in the world (a test binary, an early return) must not
// reach systems whose state is already gone, whatever order static destructors run in.
TEST(EngineExitDeathTest, ExitingWithObjectsAliveIsClean) {
    EXPECT_EXIT(
        {
            eng::Engine::ResetAll();
            BuildField();
            for (int i = 0; i < 3; ++i) eng::Engine::Step();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(EngineExitDeathTest, AQuitSignalEndsTheLoopAfterTheFrame) {
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        EXPECT_EXIT(
            {
                eng::Engine::ResetAll();
                eng::Engine::QuitOnSignals();
                const uint64_t before = eng::Time::frameCount();
                std::raise(sig);
                // The frame under way runs to its end; no further frame starts.
                const uint64_t ran = eng::Engine::Run(100);
                std::exit(ran == 1 && eng::Time::frameCount() == before + 1 ? 0 : 3);
            },
            ::testing::ExitedWithCode(0), "")
            << "signal " << sig;
    }
}

// A signal sent before the handlers were there (handed on blocked by whoever started the game)
// arrives when they are installed and ends the run after its first frame.
TEST(EngineExitDeathTest, ASignalWaitingBeforeTheHandlersStillEndsTheLoop) {
    EXPECT_EXIT(
        {
            eng::Engine::ResetAll();
            sigset_t term;
            sigemptyset(&term);
            sigaddset(&term, SIGTERM);
            sigprocmask(SIG_BLOCK, &term, nullptr);
            std::raise(SIGTERM);
            eng::Engine::QuitOnSignals();
            std::exit(eng::Engine::Run(100) == 1 ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}

// Started through nohup, the game keeps ignoring the terminal closing.
TEST(EngineExitDeathTest, AnIgnoredHangUpStaysIgnored) {
    EXPECT_EXIT(
        {
            eng::Engine::ResetAll();
            std::signal(SIGHUP, SIG_IGN);
            eng::Engine::QuitOnSignals();
            std::raise(SIGHUP);
            std::exit(eng::Engine::Run(3) == 3 ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(EngineShutdownTest, AFailedSceneBuildIsReportedAndStopsTheLoop) {
    eng::SceneManager::Register("Broken", [] {
        eng::GameObject::Create("Half");
        throw std::runtime_error("no ground");
    });
    eng::SceneManager::Register("Fine", [] { eng::GameObject::Create("Whole"); });
    EXPECT_FALSE(eng::SceneManager::LoadSceneImmediate("Broken"));
    EXPECT_TRUE(eng::SceneManager::LastLoadFailed());
    EXPECT_TRUE(eng::logging::CapturedContains("Scene \"Broken\" failed to build: no ground", eng::LogLevel::Error));
    EXPECT_TRUE(eng::SceneManager::LoadSceneImmediate("Fine"));
    EXPECT_FALSE(eng::SceneManager::LastLoadFailed());
    EXPECT_TRUE(eng::Engine::Step());

    // A load at the end of a frame that fails ends the loop.
    eng::SceneManager::LoadScene("Broken");
    EXPECT_FALSE(eng::Engine::Step());
    EXPECT_TRUE(eng::SceneManager::LastLoadFailed());
}

}  // namespace
