// The ad mediation SDK, as a local stand-in: initialise with its notice; a banner (create at a
// position, show, hide, layout, background colour, extra and local extra parameters) that loads
// after creation and reloads every "ad_refresh_seconds"; interstitial and rewarded advertisements
// (load, readiness, show); and every notice of the three formats.
//
// Outcomes (fill or no fill, load delay, display failure, revenue per impression, lengths) come
// from the service settings. Notices are delivered on the main thread at the start of a frame
// (platform/ServiceQueue.h), or from the on-screen overlay's own step. In the window the banner is
// a strip at the bottom of the screen and the full-screen formats are overlays with a close button
// (platform/AdOverlayView.h); with no window they close by themselves after their length.
#pragma once

#include <any>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Math.h"

namespace platform {

// What the SDK says about an advertisement.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;  // "BANNER", "INTER", "REWARDED"
    std::string networkName;
    std::string placement;
    double revenue = 0;
};

// Why a load or a display failed.
struct AdErrorInfo {
    int code = 0;
    std::string message;
};

// What a rewarded advertisement grants.
struct AdReward {
    std::string label = "reward";
    int amount = 1;
};

// The initialised notice's argument.
struct SdkConfiguration {
    bool isSuccessfullyInitialized = true;
};

enum class BannerPosition { TopCenter, BottomCenter, Centered };

// The notices of one advertising format.
struct AdNotices {
    eng::Action<std::string, AdInfo> OnAdLoadedEvent;
    eng::Action<std::string, AdErrorInfo> OnAdLoadFailedEvent;
    eng::Action<std::string, AdInfo> OnAdDisplayedEvent;
    eng::Action<std::string, AdErrorInfo, AdInfo> OnAdDisplayFailedEvent;
    eng::Action<std::string, AdInfo> OnAdClickedEvent;
    eng::Action<std::string, AdInfo> OnAdHiddenEvent;
    eng::Action<std::string, AdInfo> OnAdRevenuePaidEvent;
    eng::Action<std::string, AdReward, AdInfo> OnAdReceivedRewardEvent;  // rewarded only
};

class AdMediation {
public:
    // Local extra parameter keys under which a header-bidding result is handed over.
    static constexpr const char* kBidResponseKey = "local_bid_response";
    static constexpr const char* kBidErrorKey = "local_bid_error";
    // The name the impressions report as their mediation platform.
    static constexpr const char* kPlatformName = "LocalMediation";

    // Notices; subscribers are kept until removed (or the world is cleared).
    static eng::Action<SdkConfiguration>& OnSdkInitializedEvent();
    static AdNotices& Banner();
    static AdNotices& Interstitial();
    static AdNotices& Rewarded();
    // Every impression's revenue, whatever the format (what an attribution SDK listens to).
    static eng::Action<AdInfo>& OnImpressionRevenue();

    // Starts the SDK; the initialised notice follows after the settings' delay.
    static void InitializeSdk();
    static bool IsInitialized();

    // Creates the banner (hidden unless a show was asked for before) and starts its first load.
    static void CreateBanner(const std::string& adUnitId, BannerPosition position);
    // Shows the banner; asked before the banner exists, it shows once the banner is created.
    static void ShowBanner(const std::string& adUnitId);
    static void HideBanner(const std::string& adUnitId);
    // The banner's rectangle in screen pixels (empty while hidden or not created).
    static eng::Rect GetBannerLayout(const std::string& adUnitId);
    static void SetBannerBackgroundColor(const std::string& adUnitId, eng::Color color);
    static void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value);
    static void SetBannerLocalExtraParameter(const std::string& adUnitId, const std::string& key, std::any value);

    static void LoadInterstitial(const std::string& adUnitId);
    static bool IsInterstitialReady(const std::string& adUnitId);
    static void ShowInterstitial(const std::string& adUnitId);
    static void SetInterstitialLocalExtraParameter(const std::string& adUnitId, const std::string& key, std::any value);

    static void LoadRewardedAd(const std::string& adUnitId);
    static bool IsRewardedAdReady(const std::string& adUnitId);
    static void ShowRewardedAd(const std::string& adUnitId);
    static void SetRewardedAdLocalExtraParameter(const std::string& adUnitId, const std::string& key, std::any value);

    // What a player does to what is on screen (the overlay's buttons; tests call them directly).
    // Closes the full-screen advertisement on screen; false when none is.
    static bool CloseFullscreenAd();
    // Clicks the banner or the full-screen advertisement on screen; false when there is none.
    static bool ClickBanner(const std::string& adUnitId);
    static bool ClickFullscreenAd();

    // Inspection (tests, debugging).
    static bool bannerVisible(const std::string& adUnitId);
    static bool fullscreenShowing();
    static int loadRequests(const std::string& adUnitId);
    static int bannerLoads(const std::string& adUnitId);
    static std::string extraParameter(const std::string& adUnitId, const std::string& key);
    // The local extra parameter stored under `key`, or null.
    static const std::any* localExtraParameter(const std::string& adUnitId, const std::string& key);
    static eng::Color bannerBackground(const std::string& adUnitId);
    static int initializeCount();
};

}  // namespace platform
