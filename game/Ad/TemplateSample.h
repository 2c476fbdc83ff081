// The sample scene's driver: an attack value and a sample enemy's health on screen. It shows the
// banner once the advertising manager is up, an interstitial each time the enemy's health runs
// out, and raises the attack value when a rewarded advertisement grants its reward.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class Text;
}

namespace game {

class TemplateSample : public eng::Component {
public:
    // Scene values.
    eng::Ref<eng::Text> m_playerAtkText;
    eng::Ref<eng::Text> m_enemyHpText;

    int32_t m_playerAtk = 1;
    int32_t m_enemyHp = 10;

    // The attack button: hits the sample enemy; an interstitial when its health runs out.
    void Attack();
    // The reward button: a rewarded advertisement; its reward adds 1 to the attack value.
    void RewardAd();

    void Start() override;

private:
    eng::Routine StartRoutine();
    void ShowAtk();
    void ShowHp();
};

}  // namespace game
