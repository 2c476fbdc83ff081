/*
 * Runs a small attack loop on two integers, calling the matching Show method after each change
 * because the labels are written nowhere else.
 */
#include "Ad/TemplateSample.h"

#include <fmt/format.h>

#include "Ad/AdManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace game {

void TemplateSample::Start() { StartCoroutine(StartRoutine()); }

void TemplateSample::ShowAtk() {
    if (m_playerAtkText) m_playerAtkText->text = fmt::format("ATK:{}", m_playerAtk);
}

void TemplateSample::ShowHp() {
    if (m_enemyHpText) m_enemyHpText->text = fmt::format("EnemyHP:{}", m_enemyHp);
}

eng::Routine TemplateSample::StartRoutine() {
    m_playerAtk = 1;
    m_enemyHp = 10;
    ShowAtk();
    ShowHp();
    // Either condition ends the wait, so an already created banner is enough even while isInit is
    // false.
    co_await eng::WaitUntil([] { return AdManager::isInit() || AdManager::isBannerCreate(); });
    AdManager::ShowBannerAd([] { eng::Log("表示更新"); });
}

void TemplateSample::Attack() {
    m_enemyHp -= m_playerAtk;
    // With an attack of 3, health goes 10, 7, 4, 1, -2; the reset comes before ShowHp, so the
    // label jumps from 1 to 10.
    if (m_enemyHp <= 0) {
        AdManager::ShowInterstitialAd();
        m_enemyHp = 10;
    }
    ShowHp();
}

void TemplateSample::RewardAd() {
    eng::Ref<TemplateSample> self = this;
    AdManager::ShowRewardAd([self] {
        eng::Log("リワード獲得");
        // The reward can arrive after this component is gone, hence the test of the captured
        // reference.
        if (!self) return;
        self->m_playerAtk += 1;
        self->ShowAtk();
    });
}

}  // namespace game
