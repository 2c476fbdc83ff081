/*
 * Keeps a rewarded-advertisement button disabled until an advertisement is loaded. Enabling, the
 * first frame and a click each run LoadRewardAd, which waits for AdManager, requests an
 * advertisement and then polls once a frame.
 */
#include "Ad/RewardAdController.h"

#include "Ad/AdManager.h"
#include "engine/ui/Button.h"

namespace game {

void RewardAdController::OnEnable() { m_loadCor = StartCoroutine(LoadRewardAd()); }

void RewardAdController::Start() {
    m_loadCor = StartCoroutine(LoadRewardAd());
    // The button may outlive this controller, so the click handler holds a checked reference
    // instead of `this`.
    eng::Ref<RewardAdController> self = this;
    if (m_adButton) m_adButton->onClick += [self] {
        if (self) self->ShowAd();
    };
}

void RewardAdController::ShowAd() { StartCoroutine(LoadRewardAd()); }

eng::Routine RewardAdController::LoadRewardAd() {
    if (m_adButton) m_adButton->SetInteractable(false);
    if (m_loadingObj) m_loadingObj->SetActive(true);
    co_await eng::WaitUntil([] { return AdManager::isInit(); });
    AdManager::LoadRewardAd();
    while (true) {
        if (AdManager::isLoadedRewardAd()) {
            if (m_adButton) m_adButton->SetInteractable(true);
            if (m_loadingObj) m_loadingObj->SetActive(false);
            co_return;
        }
        if (m_adButton) m_adButton->SetInteractable(false);
        co_await eng::NextFrame();
    }
}

}  // namespace game
