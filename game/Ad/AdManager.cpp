/*
 * Drives banner, interstitial and rewarded ads through the mediation SDK and reports them to
 * analytics. Start waits for the settings and analytics, then initialises the SDK, whose notice
 * subscribes the handlers and requests the first ads. Full-screen ads load through LoadFormat and
 * show through a coroutine that waits on a "showing" flag, which the SDK's notices clear. Those
 * m_is... flags are the link between the notice handlers, the coroutines and the static getters.
 */
#include "Ad/AdManager.h"

#include <fmt/format.h>

#include "Ad/AnalyticsManager.h"
#include "core/SystemManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/HeaderBidding.h"

namespace game {
namespace {
// The interstitial display counts that have a milestone event of their own.
constexpr int32_t kMilestones[] = {1, 3, 5, 7, 10, 30, 50, 70};

const SDKSetting& Ids() { return SystemManager::sdkSetting(); }
}  // namespace

// Subscribes a member function to an SDK notice and keeps the matching removal for OnDestroy. The
// handler goes through a Ref, so a notice that arrives after the manager is gone does nothing.
template <class... A>
void AdManager::Listen(eng::Action<A...>& notice, void (AdManager::*handler)(A...)) {
    eng::Ref<AdManager> self = this;
    size_t id = notice.Add([self, handler](A... args) {
        if (AdManager* m = self.Get()) (m->*handler)(args...);
    });
    // The notice is captured by reference, so it has to outlive this manager.
    m_unsubscribe.push_back([&notice, id] { notice.Remove(id); });
}

void AdManager::OnAwake() {
    m_isInit = false;
    m_isBannerCreate = false;
    m_rewardAdCount = 0;
    m_interstitialAdCount = 0;
    m_adImpressionCount = 0;
    // Zero means no interstitial has ended yet; the interval events are skipped while it holds.
    m_interstitialEndTime = 0;
}

void AdManager::OnDestroy() {
    // Unsubscribes before the base class tears down, so no SDK notice still points at this
    // manager.
    for (auto& remove : m_unsubscribe) remove();
    m_unsubscribe.clear();
    SingletonComponent<AdManager>::OnDestroy();
}

// ---- static interface ---------------------------------------------------------------------

bool AdManager::isInit() { return instance() && instance()->m_isInit; }
// Like the other getters here, this answers false when there is no instance, which also ends a
// coroutine loop waiting on it.
bool AdManager::isLoadedRewardAd() { return instance() && instance()->m_isLoadedRewardAd; }
bool AdManager::isGetReward() { return instance() && instance()->m_isGetReward; }
bool AdManager::isShowRewardAd() { return instance() && instance()->m_isShowRewardAd; }
bool AdManager::isBannerCreate() { return instance() && instance()->m_isBannerCreate; }
bool AdManager::isLoadedInterstitialAd() { return instance() && instance()->m_isLoadedInterstitialAd; }
bool AdManager::isShowInterstitialAd() { return instance() && instance()->m_isShowInterstitialAd; }

// The load path both full-screen formats share: a bid before the first load, then the load
// itself unless one is already ready.
struct AdManager::FullscreenFormat {
    // Set once the format's bid has been requested; from then on LoadFormat goes straight to the
    // load.
    bool AdManager::*firstLoad;
    bool AdManager::*loaded;
    // The bidding slot, used only for the bid request; adUnitId below is the mediation unit that
    // is loaded and shown.
    const std::string& (SDKSetting::*slotId)() const;
    const std::string& (SDKSetting::*adUnitId)() const;
    void (*setLocalExtra)(const std::string&, const std::string&, std::any);
    bool (*isReady)(const std::string&);
    void (*load)(const std::string&);
    const char* startToLoadEvent;
    // The format's own public loader, called when the bid has been answered.
    void (*loadAgain)();
};

void AdManager::LoadFormat(const FullscreenFormat& f) {
    AdManager* m = instance();
    if (!m) return;
    // A copy, because the bid callbacks capture it and may run after this function has returned.
    const std::string unit = (Ids().*f.adUnitId)();
    if (!(m->*f.firstLoad)) {
        // Set before the request goes out: the callbacks come back through this function and must
        // find it true, or they would ask for another bid instead of loading.
        m->*f.firstLoad = true;
        auto bid = platform::HeaderBidding::VideoAdRequest(320, 480, (Ids().*f.slotId)());
        auto setLocal = f.setLocalExtra;
        auto again = f.loadAgain;
        bid->onSuccess += [unit, setLocal, again](platform::BidResponse r) {
            setLocal(unit, platform::AdMediation::kBidResponseKey, r);
            again();
        };
        // A failed bid still leads to a load; the error is handed to the mediation in place of the
        // response.
        bid->onFailure += [unit, setLocal, again](platform::BidError e) {
            setLocal(unit, platform::AdMediation::kBidErrorKey, e);
            again();
        };
        bid->LoadAd();
        return;
    }
    // An ad that is already waiting is kept: no new load, no event, and the loaded flag stays as
    // it is.
    if (f.isReady(unit)) return;
    // Stays false until the format's loaded notice sets it again.
    m->*f.loaded = false;
    f.load(unit);
    AnalyticsManager::LogEvent(f.startToLoadEvent);
}

void AdManager::LoadInterstitialAd() {
    // The initialisers go by position. The two flags share a type, as do the two id getters, so
    // swapping either pair would still compile but break the load path.
    static const FullscreenFormat kInterstitial{
        &AdManager::m_isFirstLoadInterstitial, &AdManager::m_isLoadedInterstitialAd, &SDKSetting::biddingAdUnitIdInterstitial,
        &SDKSetting::adUnitIdInterstitial, &platform::AdMediation::SetInterstitialLocalExtraParameter,
        &platform::AdMediation::IsInterstitialReady, &platform::AdMediation::LoadInterstitial, "ad_interstitial_starttoload",
        &AdManager::LoadInterstitialAd};
    LoadFormat(kInterstitial);
}

void AdManager::LoadRewardAd() {
    static const FullscreenFormat kRewarded{
        &AdManager::m_isFirstLoadReward, &AdManager::m_isLoadedRewardAd, &SDKSetting::biddingAdUnitIdReward,
        &SDKSetting::adUnitIdReward, &platform::AdMediation::SetRewardedAdLocalExtraParameter,
        &platform::AdMediation::IsRewardedAdReady, &platform::AdMediation::LoadRewardedAd, "ad_reward_starttoload",
        &AdManager::LoadRewardAd};
    LoadFormat(kRewarded);
}

void AdManager::ShowInterstitialAd(std::function<void()> _callback) {
    AdManager* m = instance();
    // With no ad ready the callback runs at once, so the caller's flow carries on as if an ad had
    // been shown and closed.
    if (m && platform::AdMediation::IsInterstitialReady(Ids().adUnitIdInterstitial())) {
        m->StartCoroutine(m->ShowInterstitialAdCor(std::move(_callback)));
        return;
    }
    if (_callback) _callback();
    AnalyticsManager::LogEvent("ad_interstitial_notloaded");
}

void AdManager::ShowRewardAd(std::function<void()> _callback) {
    AdManager* m = instance();
    // Unlike the interstitial, a rewarded ad that is not ready drops the callback, since the
    // callback stands for an earned reward.
    if (m && platform::AdMediation::IsRewardedAdReady(Ids().adUnitIdReward()))
        m->StartCoroutine(m->ShowRewardAdCor(std::move(_callback)));
}

void AdManager::ShowBannerAd(std::function<void()> _callBack) {
    AdManager* m = instance();
    if (!m) return;
    // The callback is kept, not used up: it runs at each banner load until another replaces it,
    // and an empty argument leaves the earlier one in place. It is stored even before
    // initialisation, when nothing is shown yet.
    if (_callBack) m->m_bannerAdLoadedEvent = std::move(_callBack);
    if (m->m_isInit) platform::AdMediation::ShowBanner(Ids().adUnitIdBanner());
}

eng::Rect AdManager::GetBannerRect() { return platform::AdMediation::GetBannerLayout(Ids().adUnitIdBanner()); }

void AdManager::HideBannerAd() {
    if (instance()) platform::AdMediation::HideBanner(Ids().adUnitIdBanner());
}

// These two start the coroutine directly and leave the readiness check to it; if no ad is ready it
// ends without calling the callback.
void AdManager::ShowRewardAdMain(std::function<void()> _callback) { StartCoroutine(ShowRewardAdCor(std::move(_callback))); }
void AdManager::ShowInterstitialAdMain(std::function<void()> _callback) {
    StartCoroutine(ShowInterstitialAdCor(std::move(_callback)));
}

// ---- start-up -------------------------------------------------------------------------------

void AdManager::Start() { StartCoroutine(StartRoutine()); }

eng::Routine AdManager::StartRoutine() {
    // The ids used below come from SystemManager's settings, so its initialisation has to finish
    // first.
    co_await eng::WaitUntil([] { return SystemManager::isInit(); });
    co_await eng::WaitUntil([] { return AnalyticsManager::isAnalyticsInit(); });
    platform::HeaderBidding::Initialize(Ids().biddingAppId());
    platform::HeaderBidding::SetMediationNetwork(platform::BidMediationNetwork::LocalMediation);
    // Subscribed before InitializeSdk, so the initialised notice cannot be missed.
    Listen(platform::AdMediation::OnSdkInitializedEvent(), &AdManager::MediationSdkInit);
    platform::AdMediation::InitializeSdk();
}

// Runs when the mediation SDK reports that it is ready. The banner is only created once its bid is
// answered, while the interstitial starts loading at the end of this function. No rewarded ad is
// requested here; that takes a call to LoadRewardAd.
void AdManager::MediationSdkInit(platform::SdkConfiguration) {
    auto bid = platform::HeaderBidding::BannerAdRequest(320, 50, Ids().biddingAdUnitIdBanner());
    eng::Ref<AdManager> self = this;
    bid->onSuccess += [self](platform::BidResponse r) {
        if (self) self->OnBannerBidResult(platform::AdMediation::kBidResponseKey, r);
    };
    bid->onFailure += [self](platform::BidError e) {
        if (self) self->OnBannerBidResult(platform::AdMediation::kBidErrorKey, e);
    };
    bid->LoadAd();
    // Alpha 0 makes the area behind the banner transparent.
    platform::AdMediation::SetBannerBackgroundColor(Ids().adUnitIdBanner(), eng::Color{0, 0, 0, 0});

    platform::AdNotices& banner = platform::AdMediation::Banner();
    Listen(banner.OnAdLoadedEvent, &AdManager::OnBannerAdLoadedEvent);
    Listen(banner.OnAdClickedEvent, &AdManager::OnBannerAdClickedEvent);
    // All three formats send their revenue to the same handler, which tells them apart by the ad
    // info it is given.
    Listen(banner.OnAdRevenuePaidEvent, &AdManager::OnAdRevenuePaidEvent);
    platform::AdNotices& inter = platform::AdMediation::Interstitial();
    Listen(inter.OnAdLoadedEvent, &AdManager::OnInterstitialAdLoadedEvent);
    Listen(inter.OnAdLoadFailedEvent, &AdManager::OnInterstitialAdLoadFailedEvent);
    Listen(inter.OnAdDisplayedEvent, &AdManager::OnInterstitialAdDisplayedEvent);
    Listen(inter.OnAdDisplayFailedEvent, &AdManager::OnInterstitialAdFailedToDisplayEvent);
    Listen(inter.OnAdClickedEvent, &AdManager::OnInterstitialAdClickedEvent);
    Listen(inter.OnAdHiddenEvent, &AdManager::OnInterstitialAdHiddenEvent);
    Listen(inter.OnAdRevenuePaidEvent, &AdManager::OnAdRevenuePaidEvent);
    platform::AdNotices& rewarded = platform::AdMediation::Rewarded();
    Listen(rewarded.OnAdLoadedEvent, &AdManager::OnRewardedAdLoadedEvent);
    Listen(rewarded.OnAdLoadFailedEvent, &AdManager::OnRewardedAdLoadFailedEvent);
    Listen(rewarded.OnAdDisplayedEvent, &AdManager::OnRewardedAdDisplayedEvent);
    Listen(rewarded.OnAdDisplayFailedEvent, &AdManager::OnRewardedAdFailedToDisplayEvent);
    Listen(rewarded.OnAdClickedEvent, &AdManager::OnRewardedAdClickedEvent);
    Listen(rewarded.OnAdHiddenEvent, &AdManager::OnRewardedAdHiddenEvent);
    Listen(rewarded.OnAdReceivedRewardEvent, &AdManager::OnRewardedAdReceivedRewardEvent);
    Listen(rewarded.OnAdRevenuePaidEvent, &AdManager::OnAdRevenuePaidEvent);
    // Set after the subscriptions and before the first load; ShowBannerAd and OnAdRevenuePaidEvent
    // do nothing with the SDK's data until then.
    m_isInit = true;
    LoadInterstitialAd();
}

// Reached from both bid outcomes; the key tells the mediation whether the result is a response or
// an error. The parameters are set before CreateBanner so that the banner's first load can use
// them.
void AdManager::OnBannerBidResult(const char* key, std::any result) {
    eng::Log("バナー作成");
    const std::string& unit = Ids().adUnitIdBanner();
    platform::AdMediation::SetBannerLocalExtraParameter(unit, key, std::move(result));
    platform::AdMediation::SetBannerExtraParameter(unit, "ad_refresh_seconds", "10");
    platform::AdMediation::CreateBanner(unit, platform::BannerPosition::BottomCenter);
    m_isBannerCreate = true;
}

// ---- showing ----------------------------------------------------------------------------------

eng::Routine AdManager::ShowInterstitialAdCor(std::function<void()> _callback) {
    // Held by value in the coroutine, so it stays valid across the frames spent waiting.
    const std::string unit = Ids().adUnitIdInterstitial();
    if (!platform::AdMediation::IsInterstitialReady(unit)) co_return;
    SystemManager::GamePouse();
    // Set here rather than left to the displayed notice, which may come later; otherwise the loop
    // below could end before the ad appears. The hidden and display-failed notices clear it.
    m_isShowInterstitialAd = true;
    platform::AdMediation::ShowInterstitial(unit);
    AnalyticsManager::LogEvent("ad_interstitial_start");
    while (isShowInterstitialAd()) co_await eng::NextFrame();
    // Reached after a failed display as well as a closed ad, so the game resumes and the callback
    // runs either way.
    SystemManager::GameResume();
    if (!platform::AdMediation::IsInterstitialReady(unit)) LoadInterstitialAd();
    if (_callback) _callback();
}

eng::Routine AdManager::ShowRewardAdCor(std::function<void()> _callback) {
    const std::string unit = Ids().adUnitIdReward();
    if (!platform::AdMediation::IsRewardedAdReady(unit)) {
        AnalyticsManager::LogEvent("ad_reward_notloaded");
        co_return;
    }
    // The same wait as for interstitials, but the game is not paused here.
    m_isShowRewardAd = true;
    platform::AdMediation::ShowRewardedAd(unit);
    AnalyticsManager::LogEvent("ad_reward_start");
    while (isShowRewardAd()) co_await eng::NextFrame();
    if (!platform::AdMediation::IsRewardedAdReady(unit)) LoadRewardAd();
    // Closing the ad is not enough: the callback needs the reward notice, which sets
    // m_isGetReward. A failed display clears that flag, so it gives nothing.
    if (m_isGetReward && _callback) _callback();
}

// ---- notices ----------------------------------------------------------------------------------

void AdManager::OnBannerAdLoadedEvent(std::string, platform::AdInfo) {
    AnalyticsManager::LogEvent("ad_banner_show");
    if (m_bannerAdLoadedEvent) m_bannerAdLoadedEvent();
}

void AdManager::OnBannerAdClickedEvent(std::string, platform::AdInfo) {
    // Each format's click sends this shared event as well as one of its own.
    AnalyticsManager::LogEvent("ad_click");
    AnalyticsManager::LogEvent("ad_banner_click");
}

// Counts interstitial and rewarded displays together, not banners. The equality test sends the
// event once, at the fifth display: three interstitials and two rewarded ads reach it.
void AdManager::AddAdImpressionCount() {
    ++m_adImpressionCount;
    if (m_adImpressionCount == 5) AnalyticsManager::LogEvent("ad_impression_5_times");
}

void AdManager::OnInterstitialAdLoadedEvent(std::string, platform::AdInfo) { m_isLoadedInterstitialAd = true; }

void AdManager::OnInterstitialAdLoadFailedEvent(std::string, platform::AdErrorInfo) {
    m_isLoadedInterstitialAd = false;
    AnalyticsManager::LogEvent("ad_interstitial_failtoload");
}

void AdManager::OnInterstitialAdDisplayedEvent(std::string, platform::AdInfo) {
    m_isShowInterstitialAd = true;
    AddAdImpressionCount();
    ++m_interstitialAdCount;
    // The seventh display sends "interstitial_impression_007"; the eighth sends no milestone, only
    // the running count below.
    if (std::find(std::begin(kMilestones), std::end(kMilestones), m_interstitialAdCount) != std::end(kMilestones))
        AnalyticsManager::LogEvent(fmt::format("interstitial_impression_{:03}", m_interstitialAdCount));
    AnalyticsManager::LogEvent("ad_interstitial_count", "count", m_interstitialAdCount);
    // Measures from the end of the previous interstitial to the start of this one: ended at 100,
    // shown at 145, gives 45.
    if (m_interstitialEndTime > 0)
        AnalyticsManager::LogEvent("interval_from_last_interstitial", "elapsed_time_sec", eng::Time::time() - m_interstitialEndTime);
}

void AdManager::OnInterstitialAdFailedToDisplayEvent(std::string, platform::AdErrorInfo, platform::AdInfo) {
    // Releases ShowInterstitialAdCor, which would otherwise keep waiting with the game paused.
    m_isShowInterstitialAd = false;
    AnalyticsManager::LogEvent("ad_interstitial_failtoplay");
}

void AdManager::OnInterstitialAdClickedEvent(std::string, platform::AdInfo) {
    AnalyticsManager::LogEvent("ad_click");
    AnalyticsManager::LogEvent("ad_interstitial_click");
}

void AdManager::OnInterstitialAdHiddenEvent(std::string, platform::AdInfo) {
    m_isShowInterstitialAd = false;
    // Saved before it is overwritten, to measure from end to end: interstitials closing at 100 and
    // 160 give 60, including the time the second was on screen.
    const float previousEnd = m_interstitialEndTime;
    m_interstitialEndTime = eng::Time::time();
    AnalyticsManager::LogEvent("ad_interstitial_end");
    if (previousEnd > 0)
        AnalyticsManager::LogEvent("interval_between_end_of_interstitial", "elapsed_time_sec", eng::Time::time() - previousEnd);
}

void AdManager::OnRewardedAdLoadedEvent(std::string, platform::AdInfo) {
    m_isLoadedRewardAd = true;
    // A newly loaded ad has earned nothing yet, so any reward left from the one before is cleared.
    m_isGetReward = false;
}

void AdManager::OnRewardedAdLoadFailedEvent(std::string, platform::AdErrorInfo) {
    m_isLoadedRewardAd = false;
    m_isGetReward = false;
    AnalyticsManager::LogEvent("ad_reward_failtoload");
}

void AdManager::OnRewardedAdDisplayedEvent(std::string, platform::AdInfo) {
    // Cleared again at display, so only a reward from this showing can count.
    m_isGetReward = false;
    m_isShowRewardAd = true;
    AddAdImpressionCount();
    ++m_rewardAdCount;
    AnalyticsManager::LogEvent("ad_reward");
    AnalyticsManager::LogEvent("ad_reward_count", "count", m_rewardAdCount);
}

void AdManager::OnRewardedAdFailedToDisplayEvent(std::string, platform::AdErrorInfo, platform::AdInfo) {
    m_isGetReward = false;
    m_isShowRewardAd = false;
    AnalyticsManager::LogEvent("ad_reward_failtoplay");
}

void AdManager::OnRewardedAdClickedEvent(std::string, platform::AdInfo) {
    AnalyticsManager::LogEvent("ad_click");
    AnalyticsManager::LogEvent("ad_reward_click");
}

void AdManager::OnRewardedAdHiddenEvent(std::string, platform::AdInfo) {
    // Only the showing flag changes; m_isGetReward must survive for ShowRewardAdCor, which reads
    // it after its loop ends.
    m_isShowRewardAd = false;
    AnalyticsManager::LogEvent("ad_reward_end");
}

void AdManager::OnRewardedAdReceivedRewardEvent(std::string, platform::AdReward, platform::AdInfo) { m_isGetReward = true; }

void AdManager::OnAdRevenuePaidEvent(std::string, platform::AdInfo impressionData) {
    if (!m_isInit) return;
    const double r = impressionData.revenue;
    std::vector<platform::AnalyticsParameter> parameters{
        {"ad_platform", platform::AdMediation::kPlatformName},
        {"ad_source", impressionData.networkName},
        {"ad_unit_name", impressionData.adUnitIdentifier},
        {"ad_format", impressionData.adFormat},
        {"value", r},
        {"currency", "USD"},
    };
    // Added before the events go out, so the total sent includes this impression.
    m_totalRevenue += r;
    AnalyticsManager::LogEvent("ad_impression", parameters);
    AnalyticsManager::LogEvent("iaa_total_value", "amount", m_totalRevenue);
}

}  // namespace game
