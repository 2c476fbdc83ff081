/*
 * Converts the software keyboard's pixel height into canvas units each frame and sets the pause
 * button's height to it, leaving its horizontal position as it is. The tap handler flips the
 * button's own flag first and passes the new value to both the game manager and the mark, so the
 * two agree.
 */
#include "Event/PauseButtonControl.h"

#include "core/GameManager.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "typing/SoftwareKeyboardArea.h"

namespace game {

void PauseButtonControl::Start() {
    isPause = false;
    if (eng::GameObject* mark = pausedMark.Get()) mark->SetActive(false);
}

void PauseButtonControl::Update() { Place(); }

void PauseButtonControl::OnClickPauseButton() {
    isPause = !isPause;
    GameManager::Instance()->GamePause(isPause);
    if (eng::GameObject* mark = pausedMark.Get()) mark->SetActive(isPause);
}

void PauseButtonControl::ChangePosition() {
    eng::Log("change");
    Place();
}

float PauseButtonControl::HeightFor(float keyboardPixels, float referenceHeight, float screenPixels) {
    // A screen of no height has no keyboard to stand on.
    if (!(screenPixels > 0)) return 0.0f;
    // For a canvas 1920 units high on a 2400 pixel screen, an 800 pixel keyboard gives 0.8 * 800 =
    // 640 units.
    return referenceHeight / screenPixels * keyboardPixels;
}

void PauseButtonControl::Place() {
    eng::RectTransform* rect = rectTransform.Get();
    eng::CanvasScaler* scaler = m_canvasScaler.Get();
    if (!rect || !scaler) return;
    float h = static_cast<float>(SoftwareKeyboardArea::GetHeight(true));
    float y = HeightFor(h, scaler->referenceResolution.y, static_cast<float>(eng::Input::screenHeight()));
    rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
}

}  // namespace game
