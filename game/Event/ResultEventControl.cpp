/*
 * Fills in the end-of-run figures, then brings the result panel in on a signal. EventStart shows
 * the canvas, parks the panel at its hidden height, writes the texts and starts EventRoutine. That
 * routine waits until Start has run and ForNext has set the flag, moves the panel to its resting
 * height and then enables the return button. The static helpers turn plain numbers into figures
 * and touch no scene state.
 */
#include "Event/ResultEventControl.h"

#include <cmath>

#include <fmt/format.h>

#include "Event/PauseButtonControl.h"
#include "Player/PlayerManager.h"
#include "Player/Weapon/WeaponBase.h"
#include "core/GameManager.h"
#include "core/RemainTimer.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

namespace game {

namespace {

void SetText(const eng::Ref<eng::Text>& ref, const std::string& text) {
    if (eng::Text* t = ref.Get()) t->SetText(text);
}

}  // namespace

void ResultEventControl::Start() {
    forNextFlag = false;
    firstFrameDone_ = true;
}

void ResultEventControl::EventStart() {
    if (eng::GameObject* go = canvas.Get()) go->SetActive(true);
    PlayerManager* player = PlayerManager::Find();
    if (player) player->UIDisp(false);
    if (PauseButtonControl* pause = pauseButton.Get()) pause->gameObject()->SetActive(false);
    if (eng::RectTransform* frame = baseFrame.Get()) {
        frame->SetAnchoredPosition({frame->anchoredPosition().x, kPanelHiddenY});
        frame->gameObject()->SetActive(true);
    }

    GameManager* gm = GameManager::Existing() ? GameManager::Instance() : nullptr;
    const float seconds = gm ? gm->ElapsedTimeSeconds() : 0.0f;
    const float minutes = gm ? gm->ElapsedTimeMinutes() : 0.0f;
    SetText(playTimeValue, PlayTimeText(seconds));
    SetText(WPMValue, std::to_string(WordsFigure(player ? player->TotalInputCount() : 0, minutes)));
    SetText(accuracyValue, AccuracyText(player ? player->Accuracy() : 0.0f, player ? player->MissInputCount() : 0));
    // With no weapon to name, the text becomes "-(0.0 dps)".
    WeaponBase* best = player ? player->BestWeapon() : nullptr;
    SetText(bestWeaponValue, BestWeaponText(best ? best->WeaponName() : std::string("-"), best ? best->DPS() : 0.0f));
    SetText(coinValue, "0");

    // A repeated EventStart replaces the routine started before, so two of them do not move the
    // same panel.
    StopCoroutine(routine_);
    routine_ = StartCoroutine(EventRoutine());
}

void ResultEventControl::ForNext() { forNextFlag = true; }

bool ResultEventControl::ReturnUsable() const {
    eng::Button* b = returnButton.Get();
    return b && b->IsInteractable();
}

eng::Routine ResultEventControl::EventRoutine() {
    // Start clears forNextFlag, so a signal given before it must not release the wait;
    // firstFrameDone_ holds the routine back until that clearing is done.
    co_await eng::WaitUntil([this] { return firstFrameDone_ && forNextFlag; });
    if (eng::RectTransform* frame = baseFrame.Get())
        eng::tween::MoveAnchoredY(frame, kPanelShownY, kDropSeconds).SetEase(eng::Ease::OutBounce);
    // Same length as the tween, and waited even without a panel, so the button follows at the same
    // moment either way.
    co_await eng::WaitForSeconds(kDropSeconds);
    if (eng::Button* b = returnButton.Get()) b->SetInteractable(true);
    co_await eng::NextFrame();
}

std::string ResultEventControl::PlayTimeText(float elapsedSeconds) { return RemainTimer::FormatTime(elapsedSeconds); }

int64_t ResultEventControl::WordsFigure(int32_t totalWords, float elapsedMinutes) {
    if (totalWords == 0) return 0;
    // A run of no length (or a clock gone wrong) has no minutes to divide by.
    if (!std::isfinite(elapsedMinutes)) return 0;
    // Only whole minutes count: 45 words in 2.9 minutes are 45 / 2, which integer division makes
    // 22.
    const double d = std::trunc(static_cast<double>(elapsedMinutes));
    // Less than one whole minute would divide by zero, and a double beyond the int64_t range has
    // no defined conversion.
    if (d == 0 || std::fabs(d) > 9.0e18) return 0;
    return static_cast<int64_t>(totalWords) / static_cast<int64_t>(d);
}

std::string ResultEventControl::OneDecimal(float value) {
    double v = static_cast<double>(value);
    if (!std::isfinite(v)) v = 0;
    // Rounds in tenths: 0.25 becomes 2.5, then 3, and prints as "0.3".
    double tenths = std::round(v * 10.0);
    if (tenths == 0) tenths = 0;  // no "-0.0"
    return fmt::format("{:.1f}", tenths / 10.0);
}

std::string ResultEventControl::AccuracyText(float accuracy, int32_t misses) {
    return fmt::format("{}%({} misstakes)", OneDecimal(accuracy), misses);
}

std::string ResultEventControl::BestWeaponText(const std::string& weaponName, float dps) {
    return fmt::format("{}({} dps)", weaponName, OneDecimal(dps));
}

}  // namespace game
