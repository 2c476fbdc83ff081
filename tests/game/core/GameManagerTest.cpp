// The game manager's modal events: one at a time, later requests queued oldest first, and the end
// of the run final.
#include <gtest/gtest.h>

#include <memory>

#include "Enemy/EnemyManager.h"
#include "Event/EvolutionEventControl.h"
#include "scene/EvolutionScreen.h"
#include "Event/GameClearEventControl.h"
#include "Event/GameOverEventControl.h"
#include "Event/GameStartEventControl.h"
#include "Event/LevelupEventControl.h"
#include "core/GameManager.h"
#include "core/RemainTimer.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"
#include "typing/PlayerKeyTypeControl.h"

namespace {

using game::GameManager;
using game::PlayerKeyTypeControl;
using game::RemainTimer;
using Event = GameManager::EventType;

// Builds the manager object with its five screens, the run timer and the keyboard reader.
// A tree with two open one-step routes: the evolution screen stays open on it.
std::shared_ptr<game::EvolutionTree> TwoRouteTree() {
    auto tree = std::make_shared<game::EvolutionTree>();
    // Two routes, so that there is a choice to make; each gets a single default step.
    tree->tree.resize(2);
    for (auto& r : tree->tree) r.route.resize(1);
    return tree;
}

// Sets bossTimer and gameTime by hand, but not the five screen fields: the manager finds those
// among the components of its own object, so the screens have to be added to obj. gameTime is in
// minutes. Callers that need no timer pass nothing.
GameManager* BuildManager(RemainTimer** timerOut = nullptr, int32_t gameTime = 5) {
    // Stays open until the function returns, so the loot table, the timer and the game time are
    // all set before the scope closes.
    eng::BuildScope build;
    eng::GameObject* timerObj = eng::GameObject::Create("BossTimer");
    auto* timer = timerObj->AddComponent<RemainTimer>();
    eng::GameObject::Create("Keyboard")->AddComponent<PlayerKeyTypeControl>();
    eng::GameObject* obj = eng::GameObject::Create("GameManager");
    obj->AddComponent<game::GameStartEventControl>();
    // A table that always has a card to show, so the level-up screen stays up until the choice.
    auto table = std::make_shared<game::LevelUpLootTable>();
    table->lotteryProbability = {70, 25, 5};
    table->dummy = std::make_shared<game::LevelUpItem>();
    obj->AddComponent<game::LevelupEventControl>()->lootTable = table;
    game::BuildEvolutionScreen(obj, obj->AddComponent<game::EvolutionEventControl>());
    obj->AddComponent<game::GameOverEventControl>();
    obj->AddComponent<game::GameClearEventControl>();
    auto* gm = obj->AddComponent<GameManager>();
    gm->bossTimer = timer;
    gm->gameTime = gameTime;
    if (timerOut) *timerOut = timer;
    return gm;
}

// Gives each test a manager that has already had its first frame. Tests that reset the engine must
// build the manager again and replace both pointers.
class GameManagerTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        gm = BuildManager(&timer);
        Frames(1);  // first frame: opening started, keyboard created
    }
    // Goes through the instance on each call, so it also finds the new keyboard reader after an
    // engine reset.
    bool KeyboardOpen() { return PlayerKeyTypeControl::Instance()->IsKeyboardOpen(); }
    // What the player character does once a choice has been applied, then the screen's end.
    void ApplyChoice() {
        gm->GamePause(false);
        // Frees the manager for the next event but starts none itself; a waiting event begins on
        // the next frame.
        gm->EventEnd();
    }

    GameManager* gm = nullptr;
    RemainTimer* timer = nullptr;
};

// BuildManager assigns none of these fields, so they can be set only if the manager looked them up
// itself.
TEST_F(GameManagerTest, TakesItsScreensFromItsOwnObject) {
    EXPECT_TRUE(gm->gamestart);
    EXPECT_TRUE(gm->levelup);
    EXPECT_TRUE(gm->evolution);
    EXPECT_TRUE(gm->gameover);
    EXPECT_TRUE(gm->gameclear);
}

TEST_F(GameManagerTest, FirstFrameRunsAtNormalSpeedWithTimerHiddenAndKeyboardClosed) {
    // The frame run in SetUp has already used up the first-frame behaviour, so the engine starts
    // over with a new manager.
    eng::Engine::ResetAll();
    eng::Engine::SetBackend(std::make_unique<eng::HeadlessBackend>(1.0 / 60.0));
    // Set before the first frame, so that a scale of 1 afterwards proves the manager restored it.
    eng::Time::SetTimeScale(0.25f);
    gm = BuildManager(&timer);
    Frames(1);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FALSE(timer->gameObject()->activeSelf());
    EXPECT_FALSE(KeyboardOpen());
    EXPECT_EQ(gm->eventType, Event::None);
}

TEST_F(GameManagerTest, LevelUpPausesPlayAndASecondOneWaitsItsTurn) {
    // The opening leaves the keyboard closed. Resuming play first opens it, so the closed keyboard
    // below is the work of the level-up.
    gm->GamePause(false);
    gm->LevelUpEvent();
    EXPECT_EQ(gm->eventType, Event::Levelup);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_FALSE(KeyboardOpen());

    // The running event keeps its place, and the second request goes into the list instead of
    // being merged or dropped.
    gm->LevelUpEvent();
    ASSERT_EQ(gm->eventsStackList.size(), 1u);
    EXPECT_EQ(gm->eventsStackList.front().eventType, Event::Levelup);

    ApplyChoice();
    // Play resumes at once for the rest of this frame, although another level-up is waiting; that
    // one starts, and pauses again, on the next frame.
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_TRUE(KeyboardOpen());

    Frames(1);
    EXPECT_EQ(gm->eventType, Event::Levelup);
    EXPECT_TRUE(gm->eventsStackList.empty());
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_FALSE(KeyboardOpen());
}

TEST_F(GameManagerTest, GameOverDuringLevelUpStartsAfterItAtNormalSpeed) {
    gm->LevelUpEvent();
    gm->GameOverEvent();
    EXPECT_EQ(gm->eventType, Event::Levelup);
    // Frames alone do not move the queue on. While eventType is not None the head has to wait,
    // even when it is the end of the run.
    Frames(3);
    EXPECT_EQ(gm->eventType, Event::Levelup);  // still waiting for the choice

    ApplyChoice();
    Frames(1);
    EXPECT_EQ(gm->eventType, Event::GameOver);
    // The level-up's pause was lifted by ApplyChoice and the game over does not pause again; it
    // does close the keyboard, and it hides and stops the run timer.
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FALSE(KeyboardOpen());
    EXPECT_FALSE(timer->gameObject()->activeSelf());
    EXPECT_FALSE(timer->isRun);
    EXPECT_TRUE(gm->eventsStackList.empty());
}

TEST_F(GameManagerTest, RequestsAfterTheRunEndedNeverStart) {
    struct Case {
        Event first;
        Event later;
    };
    const Case cases[] = {{Event::GameOver, Event::GameOver}, {Event::GameOver, Event::GameClear},
                          {Event::GameClear, Event::GameOver}, {Event::GameOver, Event::Levelup}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.first) * 10 + static_cast<int>(c.later));
        // The end of a run is never left by itself, so the manager is put back by hand and its
        // queue emptied before the next pair of events.
        gm->eventType = Event::None;
        gm->eventsStackList.clear();
        auto request = [&](Event e) {
            if (e == Event::GameOver) gm->GameOverEvent();
            if (e == Event::GameClear) gm->GameClearEvent();
            if (e == Event::Levelup) gm->LevelUpEvent();
        };
        request(c.first);
        request(c.later);
        request(c.later);
        Frames(5);
        EXPECT_EQ(gm->eventType, c.first);
        // Both later requests are still in the list after five frames: they are queued, not
        // refused, but nothing takes them out.
        EXPECT_EQ(gm->eventsStackList.size(), 2u);
    }
}

TEST_F(GameManagerTest, EndOfRunKeepsTheTimeScale) {
    // Neither 0 nor 1, so both a pause and a return to normal speed would show.
    eng::Time::SetTimeScale(0.5f);
    gm->GameClearEvent();
    EXPECT_EQ(gm->eventType, Event::GameClear);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.5f);
}

TEST_F(GameManagerTest, LootItemHeadCostsOneFrameAndStartsNothing) {
    // Entries are put straight into the list, as no event is running that would make a request
    // wait.
    gm->eventsStackList.emplace_back(Event::LootItem);
    gm->eventsStackList.emplace_back(Event::Levelup);
    Frames(1);
    EXPECT_EQ(gm->eventType, Event::None);
    // One entry is taken per frame, even when it starts nothing. The level-up behind it therefore
    // waits for the second frame.
    EXPECT_EQ(gm->eventsStackList.size(), 1u);
    Frames(1);
    EXPECT_EQ(gm->eventType, Event::Levelup);
    EXPECT_TRUE(gm->eventsStackList.empty());
}

TEST_F(GameManagerTest, QueuedEventsStartOnePerFrameOldestFirst) {
    // Starts at once, as nothing is running. The two requests after it are queued, with the
    // evolution ahead of the end of the run.
    gm->LevelUpEvent();
    gm->EvolutionEvent(TwoRouteTree());
    gm->GameClearEvent();
    ApplyChoice();
    Frames(1);
    EXPECT_EQ(gm->eventType, Event::Evolution);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.0f);
    // The end of the run is still waiting: one frame takes one entry.
    ASSERT_EQ(gm->eventsStackList.size(), 1u);
    // The evolution screen ends its own event.
    gm->GamePause(false);
    gm->eventType = Event::None;
    // With eventType back at None the next frame takes the head again. Without that reset the
    // clear event would stay queued, just like the requests behind a level-up.
    Frames(1);
    EXPECT_EQ(gm->eventType, Event::GameClear);
}

TEST_F(GameManagerTest, QueuedEvolutionKeepsItsTreeForTheScreen) {
    auto tree = TwoRouteTree();
    gm->LevelUpEvent();
    gm->EvolutionEvent(tree);
    ASSERT_EQ(gm->eventsStackList.size(), 1u);
    // Compares the pointers: the entry holds the very tree that was passed, and the screen later
    // receives the same one, not a copy.
    EXPECT_EQ(gm->eventsStackList.front().evolutionTree, tree);
    ApplyChoice();
    Frames(1);
    EXPECT_EQ(gm->eventType, Event::Evolution);
    EXPECT_EQ(gm->evolution->evolutionTree, tree);
}

TEST_F(GameManagerTest, ElapsedTimeCountsFiftySecondMinutes) {
    struct Case {
        float start, end, seconds, minutes;
    };
    // Minutes are seconds divided by 50: 49 / 50 = 0.98 and 100 / 50 = 2. The second case starts
    // at 20, so the start time has to be subtracted.
    const Case cases[] = {{0, 49, 49, 0.98f}, {20, 120, 100, 2.0f}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        gm->startTime = c.start;
        gm->endTime = c.end;
        EXPECT_FLOAT_EQ(gm->ElapsedTimeSeconds(), c.seconds);
        EXPECT_FLOAT_EQ(gm->ElapsedTimeMinutes(), c.minutes);
    }
}

TEST_F(GameManagerTest, RunTimesComeFromTheScaledClock) {
    // Moves the clock off its start, so a startTime left at 0 would fail the check below.
    Seconds(1);
    gm->BossTimerActive(true);
    gm->StartGameTimer();
    EXPECT_FLOAT_EQ(gm->startTime, eng::Time::time());
    EXPECT_TRUE(timer->isRun);
    // The timer is handed the game time in minutes, here the 5 from BuildManager.
    EXPECT_FLOAT_EQ(timer->setTime, 5.0f);
    Seconds(49);
    // The end of the run fixes endTime. The 49 seconds stay well within the five-minute timer, so
    // time over cannot end the run first.
    gm->GameOverEvent();
    EXPECT_NEAR(gm->ElapsedTimeSeconds(), 49.0f, 1e-3f);
    EXPECT_NEAR(gm->ElapsedTimeMinutes(), 0.98f, 1e-4f);
}

TEST_F(GameManagerTest, TimeOverOfTheRunTimerClearsTheGame) {
    eng::Engine::ResetAll();
    // 1/64 has an exact binary form, so the remaining time reaches zero without rounding error.
    eng::Engine::SetBackend(std::make_unique<eng::HeadlessBackend>(1.0 / 64.0));
    gm = BuildManager(&timer, 1);
    Frames(1);
    // Shows the timer, which the first frame has hidden, before the run starts.
    gm->BossTimerActive(true);
    gm->StartGameTimer();
    // One minute is 60 * 64 = 3840 frames and leaves exactly zero, which is not yet over. The next
    // frame goes below zero and clears the game in that same frame.
    Frames(60 * 64);
    EXPECT_EQ(gm->eventType, Event::None);
    Frames(1);
    EXPECT_EQ(gm->eventType, Event::GameClear);
    EXPECT_FALSE(timer->gameObject()->activeSelf());
}

TEST_F(GameManagerTest, ChangeModeShowsOneGroup) {
    eng::GameObject* boot = eng::GameObject::Create("Boot");
    eng::GameObject* title = eng::GameObject::Create("Title");
    eng::GameObject* main = eng::GameObject::Create("Main");
    eng::GameObject* gone = eng::GameObject::Create("Gone");
    gm->bootObject = {boot, gone};
    gm->titleObject = {title};
    gm->gamemainObject = {main};
    // A destroyed object stays in the boot list, so each switch must cope with an entry that is
    // gone.
    eng::Destroy(gone);
    struct Case {
        int mode;
        bool boot, title, main;
    };
    // Mode 1 shows the title and 2 the main group; every other value here, 7 and -1 included,
    // falls back to boot. The cases run on the same objects, so each also checks that the group
    // shown before is hidden.
    const Case cases[] = {{1, false, true, false}, {2, false, false, true}, {0, true, false, false},
                          {2, false, false, true}, {7, true, false, false}, {-1, true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        gm->ChangeMode(static_cast<GameManager::Mode>(c.mode));
        EXPECT_EQ(boot->activeSelf(), c.boot);
        EXPECT_EQ(title->activeSelf(), c.title);
        EXPECT_EQ(main->activeSelf(), c.main);
    }
}

TEST_F(GameManagerTest, ReloadBuildsAFreshManagerWithAnEmptyQueue) {
    // The builder runs on each load of the scene, so a reload makes new objects instead of reusing
    // the old ones.
    eng::SceneManager::Register("GameMain", [] { BuildManager(); });
    eng::SceneManager::LoadSceneImmediate("GameMain");
    Frames(1);
    // A Ref, so that the test can see the old manager disappear after the reload.
    eng::Ref<GameManager> first = GameManager::Instance();
    first->GameOverEvent();
    // Queued behind the game over, so the old manager has something in its list that the new one
    // must not inherit.
    first->LevelUpEvent();
    first->ReloadScene();
    Frames(1);
    // One load by the test and one by the reload.
    EXPECT_EQ(eng::SceneManager::LoadCount(), 2);
    EXPECT_FALSE(first);
    GameManager* fresh = GameManager::Instance();
    EXPECT_EQ(fresh->eventType, Event::None);
    EXPECT_TRUE(fresh->eventsStackList.empty());
}

// Has no SetUp of its own, so no complete manager exists beside the bare one.
class GameManagerRefsTest : public test::EngineFixture {};

TEST_F(GameManagerRefsTest, MissingRunTimerIsReportedAndTheRunStillEnds) {
    GameManager* gm = eng::GameObject::Create("Bare")->AddComponent<GameManager>();
    Frames(1);
    // A missing screen or timer is logged as an error and skipped; the change to GameOver happens
    // regardless.
    gm->GameOverEvent();
    EXPECT_EQ(gm->eventType, Event::GameOver);
    EXPECT_TRUE(eng::logging::CapturedContains("GameManager: bossTimer is not set", eng::LogLevel::Error));
    EXPECT_TRUE(eng::logging::CapturedContains("GameManager: gameover is not set", eng::LogLevel::Error));
}

}  // namespace
