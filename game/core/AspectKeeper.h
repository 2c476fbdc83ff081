// Letterboxes or pillarboxes a camera once per scene so its view keeps the target aspect.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace game {

class AspectKeeper : public eng::Component {
public:
    // The camera to fit (scene value); when empty, the camera on this object.
    eng::Ref<eng::Camera> targetCamera;
    // Target aspect as width and height (scene value), for example 1080 x 1920.
    eng::Vec2 aspectVec{1080.0f, 1920.0f};

    // Takes this object's camera when none is set.
    void Awake() override;
    // Fits the camera's viewport to the screen once, then removes itself; while the screen or the
    // target has no size yet it waits for a frame that has one.
    void Update() override;

    // The viewport that shows `aspect` on a screen of `screenWidth` x `screenHeight` pixels with
    // bars on two sides; none when any size is zero or negative.
    static std::optional<eng::Rect> FitViewport(eng::Vec2 aspect, float screenWidth, float screenHeight);
};

}  // namespace game
