#include "Event/ExpGaugeControl.h"

#include <string>

#include "Player/PlayerManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

void ExpGaugeControl::Start() {
    expGauge = GetComponent<eng::Slider>();
    PlayerManager* player = PlayerManager::Find();
    if (!player) return;
    if (eng::Slider* s = expGauge.Get()) {
        s->SetMinValue(0);
        s->SetMaxValue(static_cast<float>(player->RequiredExp()));
        s->SetValue(0);
    }
    if (eng::Text* t = levelText.Get()) t->SetText(std::to_string(player->Level()));
    expCache = 0;
    levelCache = player->Level();
    shownOnce_ = true;
}

void ExpGaugeControl::Update() {
    PlayerManager* player = PlayerManager::Find();
    if (!player) return;
    if (!shownOnce_) {
        // The player came after the gauge's first frame: start from it now.
        Start();
        if (!shownOnce_) return;
    }
    eng::Slider* slider = expGauge.Get();
    bool maxChanged = false;
    // The maximum first, so a value above the old requirement is not cut to it.
    if (slider && slider->maxValue() != static_cast<float>(player->RequiredExp())) {
        slider->SetMaxValue(static_cast<float>(player->RequiredExp()));
        maxChanged = true;
    }
    const int32_t exp = player->Exp();
    if (exp != expCache || maxChanged) {
        if (slider) slider->SetValue(static_cast<float>(exp));
        expCache = exp;
    }
    if (player->Level() != levelCache) {
        levelCache = player->Level();
        if (eng::Text* t = levelText.Get()) t->SetText(std::to_string(levelCache));
    }
}

}  // namespace game
