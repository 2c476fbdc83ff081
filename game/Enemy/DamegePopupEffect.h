// The floating damage number an enemy shows for every hit: a whole number, larger for critical
// hits, that rises one unit while it fades and removes itself when the rise ends.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class WorldText;
}

namespace game {

class DamegePopupEffect : public eng::Component {
public:
    // Seconds of the rise; the fade lasts 1.5 times as long.
    static constexpr float effectTime = 1.5f;
    // Font size of critical hits (the template's size stays for the others).
    static constexpr float kCriticalFontSize = 12.0f;
    // How high above the enemy the number appears, and how far it rises.
    static constexpr float kStartHeight = 2.0f;
    static constexpr float kRise = 1.0f;

    // Shows `damege` near `startPosition` and starts the rise and the fade.
    void Execute(float damege, eng::Vec3 startPosition, bool isCritical);

    // The text the number is written in (found on the pop-up's own object at the first Execute).
    eng::WorldText* Text() const { return text.Get(); }

private:
    eng::Ref<eng::WorldText> text;
};

}  // namespace game
