// The start screen of the run and the switch that begins play: it shows itself over the field,
// waits for the scene's zoom-out signal (StartZoomout), fires the camera's zoom-out, starts the
// music, hides itself, and two seconds after the signal starts the run: the player's display, the
// run timer and its countdown, enemy spawning, the keyboard and the pause button.
#pragma once

#include "core/SoundManager.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class Animator;
}

namespace game {

class PauseButtonControl;

class GameStartEventControl : public eng::Component {
public:
    // Scaled seconds from the signal to hiding the screen, and from then to the start of play.
    static constexpr float kZoomSeconds = 1.0f;
    static constexpr float kHideSeconds = 1.0f;

    // ---- scene values -----------------------------------------------------------------------
    // The camera's animator; receives the trigger "Out".
    eng::Ref<eng::Animator> cameraAnimamator;
    // The screen's own object (its canvas), shown at the start and hidden when play begins.
    eng::Ref<eng::GameObject> canvas;
    // The music of the run.
    SoundManager::Clip mainBGM;
    // The pause button, shown when play begins.
    eng::Ref<PauseButtonControl> pauseButton;

    // ---- state ------------------------------------------------------------------------------
    // Set by StartZoomout; cleared on the screen's first frame.
    bool zoomoutFlag = false;

    // Clears the zoom-out signal: only a signal given after the first frame counts.
    void Start() override;

    // Hides the player's display, shows the screen and waits for the zoom-out signal.
    void EventStart();
    // The scene's zoom-out signal (bound to the end of the camera's opening animation).
    void StartZoomout();

    // Whether the run has been started by this screen.
    bool PlayStarted() const { return playStarted_; }

private:
    eng::Routine EventRoutine();

    bool firstFrameDone_ = false;
    bool playStarted_ = false;
    eng::RoutineHandle routine_;
};

}  // namespace game
