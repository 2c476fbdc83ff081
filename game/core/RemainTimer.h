// The run's countdown on the player's display: counts scaled time down from a number of minutes,
// shows the remaining minutes and seconds, and reports time over once.
#pragma once

#include <string>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game {

class RemainTimer : public eng::Component {
public:
    // The text element on this object that shows the remaining time (taken on the first frame).
    eng::Ref<eng::Text> timerText;
    // Remaining seconds last shown.
    float timer = 0;
    // Countdown length in minutes as last set.
    float setTime = 0;
    // Remaining seconds being counted down (goes below zero when the time runs out). Double, so
    // that tens of thousands of frames subtracted from it add up to the clock's own time: in
    // single precision a ten-minute count at 120 or 144 frames a second ran out a fraction of a
    // second before ten minutes had passed, and the clear showed 09:59.
    double setTime_ms = 0;
    // Whether the countdown runs (scene value).
    bool isRun = false;
    // Invoked once when the countdown runs out.
    eng::Action<> OnTimeOverAction;

    // True once the countdown has run out.
    bool isTimeOver() const { return isTimeOver_; }

    // Takes the text element and resets the count to the set length.
    void Start() override;
    // Counts down while running, reports time over, and shows the remaining time.
    void Update() override;

    // Sets the countdown length in minutes without starting or stopping it.
    void SetTimer(float minutes);
    // Lets the countdown run.
    void StartTimer();
    // Halts the countdown; the remaining time and the display stay.
    void StopTimer();
    // Halts the countdown and rewinds it to the set length.
    void ResetTimer();
    // Adds minutes to the remaining time, running or not.
    void TimeExtend(float minutes);

    // The remaining seconds as the display writes them: minutes within the hour and seconds, "mm:ss".
    static std::string FormatTime(float seconds);

private:
    bool isTimeOver_ = false;
};

}  // namespace game
