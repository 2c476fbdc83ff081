// The game's advertising: starts the header-bidding and ad mediation SDKs once the system and
// analytics managers are ready, creates the banner at the bottom of the screen, loads interstitial
// and rewarded advertisements (with a bid before the first load of each), shows them through
// routines that wait while they are on screen, and reports every step as an analytics event,
// with the revenue of each impression.
//
// Other code uses only the static members; with no manager in the scene they read as not ready and
// do nothing (an interstitial request then runs its callback at once). The manager removes its SDK
// handlers when it is destroyed, so a reloaded scene neither doubles events nor calls a dead manager.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/SingletonComponent.h"
#include "engine/core/Action.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "platform/AdMediation.h"

namespace game {

class AdManager : public SingletonComponent<AdManager> {
public:
    static bool isInit();
    static bool isLoadedRewardAd();
    static bool isGetReward();
    static bool isShowRewardAd();
    static bool isBannerCreate();
    static bool isLoadedInterstitialAd();
    static bool isShowInterstitialAd();

    // Requests a rewarded advertisement (a bid first, on the first call).
    static void LoadRewardAd();
    // Shows a rewarded advertisement if one is ready; `_callback` runs after it only if it rewarded.
    static void ShowRewardAd(std::function<void()> _callback);
    // Stores the banner-load callback (when given) and shows the banner once started.
    static void ShowBannerAd(std::function<void()> _callBack = {});
    // The banner's rectangle as the mediation SDK reports it.
    static eng::Rect GetBannerRect();
    static void HideBannerAd();
    // Requests an interstitial advertisement (a bid first, on the first call).
    static void LoadInterstitialAd();
    // Shows an interstitial if one is ready, pausing play meanwhile; `_callback` runs afterwards,
    // or at once when none is ready.
    static void ShowInterstitialAd(std::function<void()> _callback = {});

    // Counters since this manager was created (tests, debugging).
    int32_t adImpressionCount() const { return m_adImpressionCount; }
    int32_t interstitialAdCount() const { return m_interstitialAdCount; }
    int32_t rewardAdCount() const { return m_rewardAdCount; }
    double totalRevenue() const { return m_totalRevenue; }

    // Starts the SDKs once the system and analytics managers are ready.
    void Start() override;
    // Removes every SDK handler, then forgets the registration.
    void OnDestroy() override;

protected:
    void OnAwake() override;

private:
    struct FullscreenFormat;
    static void LoadFormat(const FullscreenFormat& format);
    eng::Routine StartRoutine();
    void MediationSdkInit(platform::SdkConfiguration configuration);
    void OnBannerBidResult(const char* key, std::any result);
    void OnAdRevenuePaidEvent(std::string adUnitId, platform::AdInfo impressionData);
    void AddAdImpressionCount();
    eng::Routine ShowRewardAdCor(std::function<void()> _callback);
    eng::Routine ShowInterstitialAdCor(std::function<void()> _callback);
    void ShowRewardAdMain(std::function<void()> _callback);
    void ShowInterstitialAdMain(std::function<void()> _callback);

    void OnBannerAdLoadedEvent(std::string _adUnitId, platform::AdInfo _adInfo);
    void OnBannerAdClickedEvent(std::string _adUnitId, platform::AdInfo _adInfo);
    void OnInterstitialAdLoadedEvent(std::string _adUnitId, platform::AdInfo _adInfo);
    void OnInterstitialAdLoadFailedEvent(std::string _adUnitId, platform::AdErrorInfo _errorInfo);
    void OnInterstitialAdDisplayedEvent(std::string _adUnitId, platform::AdInfo _adInfo);
    void OnInterstitialAdFailedToDisplayEvent(std::string _adUnitId, platform::AdErrorInfo _errorInfo, platform::AdInfo _adInfo);
    void OnInterstitialAdClickedEvent(std::string _adUnitId, platform::AdInfo _adInfo);
    void OnInterstitialAdHiddenEvent(std::string _adUnitId, platform::AdInfo _adInfo);
    void OnRewardedAdLoadedEvent(std::string _adUnitId, platform::AdInfo _adInfo);
    void OnRewardedAdLoadFailedEvent(std::string _adUnitId, platform::AdErrorInfo _errorInfo);
    void OnRewardedAdDisplayedEvent(std::string _adUnitId, platform::AdInfo _adInfo);
    void OnRewardedAdFailedToDisplayEvent(std::string _adUnitId, platform::AdErrorInfo _errorInfo, platform::AdInfo _adInfo);
    void OnRewardedAdClickedEvent(std::string _adUnitId, platform::AdInfo _adInfo);
    void OnRewardedAdHiddenEvent(std::string _adUnitId, platform::AdInfo _adInfo);
    void OnRewardedAdReceivedRewardEvent(std::string _adUnitId, platform::AdReward _reward, platform::AdInfo _adInfo);

    // Subscribes a member handler to an SDK notice; the handler is removed when this manager goes.
    template <class... A>
    void Listen(eng::Action<A...>& notice, void (AdManager::*handler)(A...));

    bool m_isInit = false;
    bool m_isLoadedRewardAd = false;
    bool m_isGetReward = false;
    bool m_isShowRewardAd = false;
    bool m_isFirstLoadReward = false;
    int32_t m_rewardAdCount = 0;
    std::function<void()> m_bannerAdLoadedEvent;
    bool m_isBannerCreate = false;
    bool m_isLoadedInterstitialAd = false;
    bool m_isShowInterstitialAd = false;
    bool m_isFirstLoadInterstitial = false;
    float m_interstitialEndTime = 0;
    int32_t m_interstitialAdCount = 0;
    int32_t m_adImpressionCount = 0;
    double m_totalRevenue = 0;
    std::vector<std::function<void()>> m_unsubscribe;
};

}  // namespace game
