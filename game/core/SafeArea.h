// Fits an interface rectangle to the screen's safe area (free of notches and cut-outs) once.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class SafeArea : public eng::Component {
public:
    // Where the screen's safe area comes from, in pixels from the bottom-left; the whole screen
    // unless a platform (or a test) supplies the real one.
    static inline std::function<eng::Rect()> safeAreaSource;
    // The screen's safe area in pixels.
    static eng::Rect ScreenSafeArea();

    // Fits the rectangle on the first frame.
    void Start() override;
    // Sets this object's anchors to the safe area's share of the screen.
    void SafeAreaSetting();
};

}  // namespace game
