// Colours the camera's background for the debug options and hides the field's backdrop so the
// colour shows.
#pragma once

#include <cstdint>

#include "core/SceneSingleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace game {

class CameraControl : public SceneSingleton<CameraControl> {
public:
    // The camera whose background is coloured, and the backdrop hidden then (scene values).
    eng::Ref<eng::Camera> targetCamera;
    eng::Ref<eng::GameObject> background;

    // Registers a duplicate-free manager (a duplicate removes its own object).
    void Awake() override;
    // Forgets the registered manager when it is this one.
    void OnDestroy() override;

    // Sets the background to the opaque colour r, g, b (0..255 each) and hides the backdrop for good.
    void SetColor(uint8_t r, uint8_t g, uint8_t b);
};

}  // namespace game
