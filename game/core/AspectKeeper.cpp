#include "core/AspectKeeper.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace game {

void AspectKeeper::Awake() {
    if (!targetCamera) targetCamera = GetComponent<eng::Camera>();
}

void AspectKeeper::Update() {
    if (eng::Camera* camera = targetCamera.Get()) {
        auto viewport = FitViewport(aspectVec, static_cast<float>(eng::Input::screenWidth()),
                                    static_cast<float>(eng::Input::screenHeight()));
        // No ratio to keep yet (a minimised window): leave the camera as it is and try again.
        if (!viewport) return;
        camera->rect = *viewport;
    } else {
        eng::LogError("AspectKeeper: no camera to fit on \"{}\"", name());
    }
    // One fitting per scene load; later window size changes are not followed.
    eng::Destroy(this);
}

std::optional<eng::Rect> AspectKeeper::FitViewport(eng::Vec2 aspect, float screenWidth, float screenHeight) {
    if (!(aspect.x > 0 && aspect.y > 0 && screenWidth > 0 && screenHeight > 0)) return std::nullopt;
    float r = (aspect.x / aspect.y) / (screenWidth / screenHeight);
    if (!std::isfinite(r)) return std::nullopt;
    if (r < 1.0f) return eng::Rect{0.5f - 0.5f * r, 0.0f, r, 1.0f};
    return eng::Rect{0.0f, 0.5f - 0.5f / r, 1.0f, 1.0f / r};
}

}  // namespace game
