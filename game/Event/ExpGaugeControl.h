// The experience gauge of the player's display: a slider from 0 to the experience the next level
// needs and a text with the level. Polls the player every frame (also while play is paused) and
// redraws only what changed.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Slider;
class Text;
}  // namespace eng

namespace game {

class ExpGaugeControl : public eng::Component {
public:
    // Shows the level (scene value).
    eng::Ref<eng::Text> levelText;
    // The slider on this object, taken on the first frame.
    eng::Ref<eng::Slider> expGauge;
    // The experience and level last shown.
    int32_t expCache = 0;
    int32_t levelCache = 0;

    // Takes the slider and shows the player's level with an empty gauge.
    void Start() override;
    // Follows the player's experience, requirement and level.
    void Update() override;

private:
    bool shownOnce_ = false;
};

}  // namespace game
