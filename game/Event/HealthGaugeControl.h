// The health gauge of the player's display: a slider from 0 to the maximum health and a text
// "current/maximum". Polls the player every frame (also while play is paused) and redraws only
// when the health changed.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Slider;
class Text;
}  // namespace eng

namespace game {

class HealthGaugeControl : public eng::Component {
public:
    // The slider on this object, taken at creation.
    eng::Ref<eng::Slider> healthSlider;
    // Shows "{current}/{maximum}" (scene value).
    eng::Ref<eng::Text> healthText;
    // The health last shown.
    int32_t healthCache = 0;
    // The player's maximum health, read once.
    int32_t maxHealth = 0;

    // Takes the slider and shows the player's health.
    void Awake() override;
    // Follows the player's health.
    void Update() override;

    // The gauge's text for a health and a maximum ("-5/100").
    static std::string HealthText(int32_t health, int32_t max);

private:
    // Reads the player once: the maximum and the current health.
    bool ReadPlayer();
    bool read_ = false;
};

}  // namespace game
