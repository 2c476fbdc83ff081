/*
 * Runs one play around a single active event. A request made while eventType is None starts at
 * once; otherwise it waits in eventsStackList until EventEnd clears the kind and a later Update
 * takes the head. Level-up and evolution stop time and close the keyboard, while game over and
 * game clear share EndRun and leave the time scale alone. The event screens are components of the
 * manager's own object, so Awake must find them before an event can open one.
 */
#include "core/GameManager.h"

#include "Enemy/EnemyManager.h"
#include "Event/EvolutionEventControl.h"
#include "Event/GameClearEventControl.h"
#include "Event/GameOverEventControl.h"
#include "Event/GameStartEventControl.h"
#include "Event/LevelupEventControl.h"
#include "core/RemainTimer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "typing/PlayerKeyTypeControl.h"

namespace game {

namespace {
// Missing scene references are reported and the rest of the step goes on.
template <class T>
T* Required(const eng::Ref<T>& ref, const char* field) {
    T* p = ref.Get();
    if (!p) eng::LogError("GameManager: {} is not set", field);
    return p;
}
}  // namespace

void GameManager::Awake() {
    if (!SingletonAwake()) return;
    gamestart = GetComponent<GameStartEventControl>();
    levelup = GetComponent<LevelupEventControl>();
    gameover = GetComponent<GameOverEventControl>();
    gameclear = GetComponent<GameClearEventControl>();
    evolution = GetComponent<EvolutionEventControl>();
}

void GameManager::Start() {
    eng::Time::SetTimeScale(1.0f);
    GameStartEvent();
    if (RemainTimer* timer = Required(bossTimer, "bossTimer")) {
        // The callback belongs to the timer and may be called after the manager is gone, so it
        // holds a Ref and tests it instead of capturing this.
        timer->OnTimeOverAction += [self = eng::Ref<GameManager>(this)] {
            if (self) self->GameClearEvent();
        };
    }
}

void GameManager::Update() {
    // At most one queued event starts per Update. Of two level-ups requested in one frame, the
    // first opens at once and the second waits here until EventEnd has run.
    if (eventType == EventType::None && !eventsStackList.empty()) StackEventStart();
}

void GameManager::OnDestroy() { SingletonOnDestroy(); }

void GameManager::LevelUpEvent() {
    if (eventType != EventType::None) {
        eventsStackList.emplace_back(EventType::Levelup);
        return;
    }
    eventType = EventType::Levelup;
    GamePause(true);
    if (auto* screen = Required(levelup, "levelup")) screen->EventStart();
}

// The tree travels with the request, moved either into the queue entry or straight to the screen,
// so a delayed evolution still offers the tree it was requested for.
void GameManager::EvolutionEvent(std::shared_ptr<EvolutionTree> tree) {
    if (eventType != EventType::None) {
        eventsStackList.emplace_back(EventType::Evolution, std::move(tree));
        return;
    }
    eventType = EventType::Evolution;
    GamePause(true);
    if (auto* screen = Required(evolution, "evolution")) screen->EventStart(std::move(tree));
}

// The first result to start holds its place: a game clear that arrives while GameOver is active is
// queued and does not replace it.
void GameManager::GameOverEvent() {
    if (eventType != EventType::None) {
        eventsStackList.emplace_back(EventType::GameOver);
        return;
    }
    eventType = EventType::GameOver;
    EndRun();
    if (auto* screen = Required(gameover, "gameover")) screen->EventStart();
}

void GameManager::GameClearEvent() {
    if (eventType != EventType::None) {
        eventsStackList.emplace_back(EventType::GameClear);
        return;
    }
    eventType = EventType::GameClear;
    EndRun();
    if (auto* screen = Required(gameclear, "gameclear")) screen->EventStart();
}

void GameManager::EndRun() {
    // The time scale is left alone: the result screens run at whatever speed play had.
    BossTimerActive(false);
    StopGameTimer();
    PlayerKeyTypeControl::Instance()->KeyboardClose();
    EnemyManager::Instance()->MoveStop();
}

void GameManager::DropItemEvent() {}

// Clears the kind and nothing else; time scale and keyboard stay as they are until
// GamePause(false) is called.
void GameManager::EventEnd() { eventType = EventType::None; }

void GameManager::GamePause(bool flag) {
    if (flag) {
        eng::Time::SetTimeScale(0.0f);
        PlayerKeyTypeControl::Instance()->KeyboardClose();
    } else {
        eng::Time::SetTimeScale(1.0f);
        PlayerKeyTypeControl::Instance()->KeyboardOpen();
    }
}

void GameManager::GameStartEvent() {
    BossTimerActive(false);
    PlayerKeyTypeControl::Instance()->KeyboardClose();
    if (auto* screen = Required(gamestart, "gamestart")) screen->EventStart();
}

void GameManager::BossTimerActive(bool flag) {
    if (auto* timer = Required(bossTimer, "bossTimer")) timer->gameObject()->SetActive(flag);
}

void GameManager::StartGameTimer() {
    // Both time stamps use scaled time, which stands still during GamePause(true): ten minutes of
    // play plus two minutes spent choosing cards still measures 600 seconds.
    startTime = eng::Time::timeAsDouble();
    if (auto* timer = Required(bossTimer, "bossTimer")) {
        timer->SetTimer(static_cast<float>(gameTime));
        timer->StartTimer();
    }
}

void GameManager::StopGameTimer() {
    endTime = eng::Time::timeAsDouble();
    if (auto* timer = Required(bossTimer, "bossTimer")) timer->StopTimer();
}

void GameManager::ChangeMode(Mode mode) {
    const bool boot = mode != Mode::title && mode != Mode::gamemain;
    auto setAll = [](const std::vector<eng::Ref<eng::GameObject>>& group, bool on) {
        for (const auto& ref : group)
            if (eng::GameObject* go = ref.Get()) go->SetActive(on);
    };
    setAll(bootObject, boot);
    setAll(titleObject, mode == Mode::title);
    setAll(gamemainObject, mode == Mode::gamemain);
}

void GameManager::ReloadScene() { eng::SceneManager::LoadScene("GameMain"); }

// Must run with eventType at None. With an event active, the request would append the entry at the
// back again instead of starting it.
void GameManager::StackEventStart() {
    // Copied out first: the request below may append to the queue.
    EventStackData head = eventsStackList.front();
    switch (head.eventType) {
        case EventType::Levelup: LevelUpEvent(); break;
        case EventType::Evolution: EvolutionEvent(head.evolutionTree); break;
        case EventType::GameOver: GameOverEvent(); break;
        case EventType::GameClear: GameClearEvent(); break;
        // These kinds start nothing, so eventType stays None and the next Update moves on to the
        // entry behind.
        case EventType::None:
        case EventType::LootItem: break;
    }
    eventsStackList.pop_front();
}

}  // namespace game
