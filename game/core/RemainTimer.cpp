/*
 * Subtracts frame time from setTime_ms, which holds seconds despite its name, and copies it to
 * timer for the text; isRun gates the whole of Update, display included.
 */
#include "core/RemainTimer.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace game {

void RemainTimer::Start() {
    timerText = GetComponent<eng::Text>();
    timer = 0;
    // Replaces the count, so an earlier SetTimer length survives but an earlier TimeExtend does
    // not.
    setTime_ms = setTime * 60.0f;
}

void RemainTimer::Update() {
    if (!isRun) return;
    setTime_ms -= eng::Time::deltaTime();
    timer = setTime_ms;
    if (setTime_ms < 0) {
        timer = 0;
        // Cleared before the action is invoked, so a subscriber that calls StartTimer is not
        // overruled.
        isRun = false;
        isTimeOver_ = true;
        if (OnTimeOverAction.HasSubscribers()) OnTimeOverAction.Invoke();
    }
    if (eng::Text* text = timerText.Get()) text->SetText(FormatTime(timer));
}

void RemainTimer::SetTimer(float minutes) {
    setTime = minutes;
    setTime_ms = minutes * 60.0f;
}

void RemainTimer::StartTimer() { isRun = true; }

void RemainTimer::StopTimer() { isRun = false; }

void RemainTimer::ResetTimer() {
    isRun = false;
    timer = 0;
    setTime_ms = setTime * 60.0f;
}

void RemainTimer::TimeExtend(float minutes) { setTime_ms += minutes * 60.0f; }

std::string RemainTimer::FormatTime(float seconds) {
    // The span is rounded to whole milliseconds first, then the fraction of a second is cut off.
    double ms = std::round(static_cast<double>(seconds) * 1000.0);
    if (!std::isfinite(ms)) ms = 0;
    int64_t whole = static_cast<int64_t>(std::fabs(ms)) / 1000;
    // 125.9 s gives "02:05"; minutes wrap at the hour, so 3600 s gives "00:00".
    return fmt::format("{:02}:{:02}", (whole / 60) % 60, whole % 60);
}

}  // namespace game
