/*
 * Converts the safe area from pixels to screen fractions and writes them as this object's anchors,
 * once at Start; a later change of screen size needs another SafeAreaSetting call.
 */
#include "core/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace game {

eng::Rect SafeArea::ScreenSafeArea() {
    if (safeAreaSource) return safeAreaSource();
    return {0, 0, static_cast<float>(eng::Input::screenWidth()), static_cast<float>(eng::Input::screenHeight())};
}

void SafeArea::Start() { SafeAreaSetting(); }

void SafeArea::SafeAreaSetting() {
    eng::RectTransform* rt = eng::RectTransform::Of(gameObject());
    if (!rt) {
        eng::LogError("SafeArea: \"{}\" has no rect transform", name());
        return;
    }
    float W = static_cast<float>(eng::Input::screenWidth());
    float H = static_cast<float>(eng::Input::screenHeight());
    // Without a screen size the anchors would be infinite: keep the layout as it is.
    if (!(W > 0 && H > 0)) return;
    eng::Rect area = ScreenSafeArea();
    // On a 1000 by 2000 screen, an area with y 100 and height 1800 gives vertical anchors 0.05 and
    // 0.95.
    rt->SetAnchors(eng::Vec2{area.x / W, area.y / H}, eng::Vec2{(area.x + area.width) / W, (area.y + area.height) / H});
}

}  // namespace game
