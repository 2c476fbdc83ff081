/*
 * Shows the player's health on a slider and in a text. Awake tries a full read, and while no
 * player exists Update retries it every frame. After one success, Update polls only the current
 * health and redraws when it differs from healthCache.
 */
#include "Event/HealthGaugeControl.h"

#include <fmt/format.h>

#include "Player/PlayerManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

void HealthGaugeControl::Awake() {
    healthSlider = GetComponent<eng::Slider>();
    ReadPlayer();
}

bool HealthGaugeControl::ReadPlayer() {
    PlayerManager* player = PlayerManager::Find();
    if (!player) return false;
    auto [health, max] = player->Health();
    if (eng::Slider* s = healthSlider.Get()) {
        // The maximum goes before the value: health 150 would otherwise be cut to an old maximum
        // of 100.
        s->SetMaxValue(static_cast<float>(max));
        s->SetMinValue(0);
        s->SetValue(static_cast<float>(health));
    }
    if (eng::Text* t = healthText.Get()) t->SetText(HealthText(health, max));
    healthCache = health;
    maxHealth = max;
    read_ = true;
    return true;
}

void HealthGaugeControl::Update() {
    // A gauge made before the player reads it at its first chance.
    if (!read_ && !ReadPlayer()) return;
    PlayerManager* player = PlayerManager::Find();
    if (!player) return;
    const int32_t now = player->NowHealth();
    if (now == healthCache) return;
    if (eng::Slider* s = healthSlider.Get()) s->SetValue(static_cast<float>(now));
    if (eng::Text* t = healthText.Get()) t->SetText(HealthText(now, maxHealth));
    healthCache = now;
}

// Health 30 with maximum 100 gives "30/100".
std::string HealthGaugeControl::HealthText(int32_t health, int32_t max) { return fmt::format("{}/{}", health, max); }

}  // namespace game
