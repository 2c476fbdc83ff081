// The automatic typer's switch, interval and trigger area. The area collects the enemies and
// comet markers passing through it; the typing routine itself types nothing yet: it waits one
// frame and ends.
#pragma once

#include <vector>

#include "core/SceneSingleton.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class Collider2D;
}

namespace game {

class EnemyBase;
class InputWordControl;

class AutoWordInputManager : public SceneSingleton<AutoWordInputManager> {
public:
    // Seconds between automatic keystrokes (scene value).
    float InputInterval = 0.2f;
    // Every enemy whose full-body collider entered the area, and every comet marker's word state,
    // in order of entry; entries stay, destroyed ones included.
    std::vector<eng::Ref<EnemyBase>> enemies;
    std::vector<eng::Ref<InputWordControl>> objects;

    // Registers a duplicate-free manager (a duplicate removes its own object).
    void Awake() override;
    // Forgets the registered manager when it is this one.
    void OnDestroy() override;
    // Records an entering enemy ("EnemyFull") or comet marker ("CometArea").
    void OnTriggerEnter2D(eng::Collider2D* other) override;

    bool Enabled() const { return enabled; }
    // Stores the switch; true starts one more typing routine, false stops the one started last.
    void SetEnabled(bool value);
    // Whether the routine started last is still running (tests).
    bool InputRoutineRunning() const { return inputRoutine.IsRunning(); }

private:
    eng::Routine AutoInputAction();

    bool enabled = false;
    eng::RoutineHandle inputRoutine;
};

}  // namespace game
