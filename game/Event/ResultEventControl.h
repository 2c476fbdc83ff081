// What the two end-of-run screens (game over and game clear) share: they show the run's figures
// at once (time survived, words per time, accuracy with the missed words, the best weapon),
// wait for the scene's next signal (ForNext), then drop the result panel in over three seconds
// and make the return button usable when the drop ends.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class Button;
class RectTransform;
class Text;
}  // namespace eng

namespace game {

class PauseButtonControl;

class ResultEventControl : public eng::Component {
public:
    // The panel's anchored y while it waits off-screen, and where it comes to rest.
    static constexpr float kPanelHiddenY = -3000.0f;
    static constexpr float kPanelShownY = -1000.0f;
    // Scaled seconds the panel takes to drop in.
    static constexpr float kDropSeconds = 3.0f;

    // ---- scene values -----------------------------------------------------------------------
    // The screen's object, shown when the screen starts.
    eng::Ref<eng::GameObject> canvas;
    // The result panel.
    eng::Ref<eng::RectTransform> baseFrame;
    // The five figures.
    eng::Ref<eng::Text> playTimeValue;
    eng::Ref<eng::Text> WPMValue;
    eng::Ref<eng::Text> accuracyValue;
    eng::Ref<eng::Text> bestWeaponValue;
    eng::Ref<eng::Text> coinValue;
    // The return button; usable only once the panel is in.
    eng::Ref<eng::Button> returnButton;
    // The pause button, hidden when the screen starts.
    eng::Ref<PauseButtonControl> pauseButton;

    // ---- state ------------------------------------------------------------------------------
    // Set by ForNext; cleared on the screen's first frame.
    bool forNextFlag = false;

    // Clears the next signal: only a signal given after the first frame counts.
    void Start() override;

    // Shows the screen with the run's figures and waits for the next signal.
    void EventStart();
    // The scene's next signal (bound to the end of the title's drop-in animation).
    void ForNext();

    // Whether the return button can be pressed now.
    bool ReturnUsable() const;

    // ---- the figures ------------------------------------------------------------------------
    // Time survived as minutes and seconds, "mm:ss" (65.4 s: "01:05").
    static std::string PlayTimeText(float elapsedSeconds);
    // Counted words per elapsed "minute" (elapsed seconds / 50, truncated); 0 without words or minutes.
    static int64_t WordsFigure(int32_t totalWords, float elapsedMinutes);
    // "87.5%(3 misstakes)".
    static std::string AccuracyText(float accuracy, int32_t misses);
    // "Mana Bullet(12.3 dps)".
    static std::string BestWeaponText(const std::string& weaponName, float dps);
    // A figure with one decimal, rounded half away from zero; 0.0 for a value that is not a number.
    static std::string OneDecimal(float value);

private:
    eng::Routine EventRoutine();

    bool firstFrameDone_ = false;
    eng::RoutineHandle routine_;
};

}  // namespace game
