// Runs one play from the start screen to the result screen: the opening, the run's start and end
// times, and the modal events (level-up, evolution, game over, game clear), one at a time with
// later requests queued oldest first.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "core/EvolutionTree.h"
#include "core/SceneSingleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class RemainTimer;
class GameStartEventControl;
class LevelupEventControl;
class EvolutionEventControl;
class GameOverEventControl;
class GameClearEventControl;

class GameManager : public SceneSingleton<GameManager> {
public:
    // Groups of scene objects that ChangeMode switches between.
    enum class Mode { bootstrap = 0, title = 1, gamemain = 2 };

    // The modal event kinds (LootItem is never requested).
    enum class EventType { None = 0, Levelup = 1, Evolution = 2, LootItem = 3, GameOver = 4, GameClear = 5 };

    // One pending modal event; an evolution carries the tree it offers.
    struct EventStackData {
        EventType eventType = EventType::None;
        std::shared_ptr<EvolutionTree> evolutionTree;

        explicit EventStackData(EventType type) : eventType(type) {}
        EventStackData(EventType type, std::shared_ptr<EvolutionTree> tree)
            : eventType(type), evolutionTree(std::move(tree)) {}
    };

    // Scene values.
    Mode startMode = Mode::bootstrap;
    std::vector<eng::Ref<eng::GameObject>> bootObject;
    std::vector<eng::Ref<eng::GameObject>> titleObject;
    std::vector<eng::Ref<eng::GameObject>> gamemainObject;
    // The run timer on the player's display.
    eng::Ref<RemainTimer> bossTimer;
    // Length of a run in minutes.
    int32_t gameTime = 0;

    // The event screens, taken from this object at creation.
    eng::Ref<GameStartEventControl> gamestart;
    eng::Ref<LevelupEventControl> levelup;
    eng::Ref<EvolutionEventControl> evolution;
    eng::Ref<GameOverEventControl> gameover;
    eng::Ref<GameClearEventControl> gameclear;

    // Scaled clock at the run's start and end (0 until set), as precise as the clock itself: a
    // float holds ten minutes to within 60 microseconds, which can put a run of exactly ten
    // minutes just under them.
    double startTime = 0;
    double endTime = 0;
    // The active modal event.
    EventType eventType = EventType::None;
    // Pending modal events, oldest first.
    std::deque<EventStackData> eventsStackList;

    // Registers the manager and takes the event screens from its object.
    void Awake() override;
    // Starts the opening and binds the run timer's time over to game clear.
    void Start() override;
    // Starts the oldest queued event while no event is active.
    void Update() override;
    // Forgets the registered manager when it is this one.
    void OnDestroy() override;

    // Requests a level-up choice (pauses play).
    void LevelUpEvent();
    // Requests an evolution choice for `tree` (pauses play).
    void EvolutionEvent(std::shared_ptr<EvolutionTree> tree);
    // Requests the end of the run by defeat.
    void GameOverEvent();
    // Requests the end of the run by survival.
    void GameClearEvent();
    // Item drops raise no event.
    void DropItemEvent();
    // Marks the active event finished so the next queued one can start.
    void EventEnd();

    // Pauses (time stands still, keyboard closed) or resumes (time at 1, keyboard open) play.
    void GamePause(bool flag);
    // Hides the run timer, closes the keyboard and starts the start screen.
    void GameStartEvent();
    // Shows or hides the run timer.
    void BossTimerActive(bool flag);
    // Records the start time and starts the run timer for the run's length.
    void StartGameTimer();
    // Records the end time and stops the run timer.
    void StopGameTimer();
    // Seconds of scaled time from the run's start to its end.
    float ElapsedTimeSeconds() const { return static_cast<float>(endTime - startTime); }
    // The run's length in fifty-second units, as the result screens count minutes.
    float ElapsedTimeMinutes() const { return static_cast<float>((endTime - startTime) / 50.0); }
    // Shows the object group of `mode` and hides the other two.
    void ChangeMode(Mode mode);
    // Restarts the run by loading the game scene anew.
    void ReloadScene();

private:
    // Starts the head of the queue and drops it, whatever its kind.
    void StackEventStart();
    // Shared end of the run for game over and game clear.
    void EndRun();
};

}  // namespace game
