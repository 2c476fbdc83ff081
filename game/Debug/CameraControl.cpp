/*
 * Scales 8-bit components to 0..1 (255 gives 1.0, 51 gives 0.2); an empty camera or backdrop
 * reference skips only its own step.
 */
#include "Debug/CameraControl.h"

namespace game {

void CameraControl::Awake() { SingletonAwake(); }

void CameraControl::OnDestroy() { SingletonOnDestroy(); }

void CameraControl::SetColor(uint8_t r, uint8_t g, uint8_t b) {
    if (eng::Camera* cam = targetCamera.Get()) cam->backgroundColor = eng::Color{r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
    if (eng::GameObject* bg = background.Get()) bg->SetActive(false);
}

}  // namespace game
