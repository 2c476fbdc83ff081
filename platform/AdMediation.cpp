/*
 * Acts out an advertising service inside the program: ads load, show, pay and close through queued
 * tasks and an overlay view, with delays, fill and failures taken from the service settings. Each
 * pair of format and id has one Unit in a shared State, and the delayed load tasks look it up
 * again when they run. A full-screen ad goes from load request to ready, to showing, to closed,
 * and needs a new load for every show. A created banner keeps reloading by itself, while its
 * visible flag decides whether the strip is seen. Listeners learn of the steps through the
 * notices.
 */
#include "platform/AdMediation.h"

#include <charconv>
#include <map>

#include "engine/backend/Engine.h"
#include "engine/core/World.h"
#include "platform/AdOverlayView.h"
#include "platform/ServiceState.h"
#include "platform/ServiceQueue.h"
#include "platform/ServiceSettings.h"

namespace platform {
namespace {
enum class Kind { Banner, Interstitial, Rewarded };

// One record serves all formats. Full-screen ads live by `ready` and `loading`; banners add
// `created`, `visible`, the load count and the pending task. A record may exist before its banner
// is created, because the setters make it too.
struct Unit {
    Kind kind = Kind::Banner;
    bool ready = false;
    bool loading = false;
    int loadRequests = 0;
    int bannerLoads = 0;
    bool created = false;
    bool visible = false;
    eng::Color background = eng::Color::Clear();
    uint64_t bannerTask = 0;  // the pending banner load or refresh
    std::map<std::string, std::string> extras;
    std::map<std::string, std::any> localExtras;
};

struct State {
    bool initialized = false;
    int initCount = 0;
    // Keyed by format and id: ids may be empty or shared (a settings file that failed to parse
    // leaves them all empty), and a banner's load must never make an interstitial ready.
    std::map<std::pair<Kind, std::string>, Unit> units;
    eng::Action<SdkConfiguration> onInit;
    AdNotices banner, interstitial, rewarded;
    eng::Action<AdInfo> revenue;
    // Tested as the sign that a full-screen ad is up; `showingKind` has meaning only while this
    // holds an id.
    std::string showing;  // ad unit of the full-screen advertisement on screen
    Kind showingKind = Kind::Interstitial;
};

State& S() { return ServiceState<State>(); }

// A banner reloads this often unless its "ad_refresh_seconds" extra parameter says otherwise.
constexpr int kDefaultRefreshSeconds = 30;
constexpr int kMinRefreshSeconds = 5;

// Looked up at each use and not copied into the unit, so delays, fill and revenue are those in the
// settings at that moment.
const ServiceSettings::Format& FormatOf(Kind k) {
    const ServiceSettings& s = ServiceSettings::Get();
    return k == Kind::Banner ? s.banner : k == Kind::Interstitial ? s.interstitial : s.rewarded;
}
AdNotices& NoticesOf(Kind k) { return k == Kind::Banner ? S().banner : k == Kind::Interstitial ? S().interstitial : S().rewarded; }
const char* FormatName(Kind k) { return k == Kind::Banner ? "BANNER" : k == Kind::Interstitial ? "INTER" : "REWARDED"; }

// Creates the unit on first use, where Find only looks. The reference stays good when other units
// are added, since std::map does not move its elements.
Unit& UnitFor(const std::string& id, Kind k) {
    Unit& u = S().units[{k, id}];
    u.kind = k;
    return u;
}
Unit* Find(const std::string& id, Kind k) {
    auto it = S().units.find({k, id});
    return it == S().units.end() ? nullptr : &it->second;
}

AdInfo InfoFor(const std::string& id, Kind k) {
    return AdInfo{id, FormatName(k), ServiceSettings::Get().networkName, "", FormatOf(k).revenue};
}

// Tells the format's own listeners first, then the common revenue listeners, with the same info.
void PayRevenue(Kind k, const std::string& id, const AdInfo& info) {
    NoticesOf(k).OnAdRevenuePaidEvent(id, info);
    S().revenue(info);
}

// The whole value must be a number: "45" gives 45, while "30s" or an overflowing number falls back
// to 30. Numbers are held between 5 and 3600, so "2" gives 5 and "7200" gives 3600.
int RefreshSeconds(const Unit& u) {
    auto it = u.extras.find("ad_refresh_seconds");
    if (it == u.extras.end()) return kDefaultRefreshSeconds;
    int v = 0;
    auto [p, ec] = std::from_chars(it->second.data(), it->second.data() + it->second.size(), v);
    if (ec != std::errc() || p != it->second.data() + it->second.size()) return kDefaultRefreshSeconds;
    return std::max(kMinRefreshSeconds, std::min(v, 3600));
}

void LoadBanner(const std::string& id) {
    Unit* u = Find(id, Kind::Banner);
    if (!u || !u->created) return;
    // Drops the pending load or refresh first, so creating a banner twice does not leave two
    // reload chains running for one id.
    ServiceQueue::Cancel(u->bannerTask);
    u->loading = true;
    // The task keeps the id, not the pointer, and ends the chain if the unit is gone or not
    // created by then.
    u->bannerTask = ServiceQueue::After(FormatOf(Kind::Banner).loadSeconds, [id] {
        Unit* b = Find(id, Kind::Banner);
        if (!b || !b->created) return;
        b->loading = false;
        if (FormatOf(Kind::Banner).fill) {
            ++b->bannerLoads;
            b->ready = true;
            if (AdOverlayView* v = AdOverlayView::Ensure()) {
                // The number goes up with each filled load, so a refresh can be told from the
                // banner before it.
                v->SetBannerCreative("Test banner " + std::to_string(b->bannerLoads) + " · " + ServiceSettings::Get().networkName);
                // The strip shows from the first banner that loaded.
                v->SetBannerVisible(b->visible);
            }
            AdInfo info = InfoFor(id, Kind::Banner);
            S().banner.OnAdLoadedEvent(id, info);
            // A banner is paid for when it is seen.
            if (b->visible) PayRevenue(Kind::Banner, id, info);
        } else {
            S().banner.OnAdLoadFailedEvent(id, AdErrorInfo{204, "No fill"});
        }
        // Queued after a failed load as well, so a banner without fill tries again. The wait
        // starts when this load ends: with a refresh of 30 seconds, the next banner comes 30
        // seconds plus the load time later. The unit is looked up again because listeners have run
        // since the first lookup.
        if (Unit* again = Find(id, Kind::Banner)) again->bannerTask = ServiceQueue::After(RefreshSeconds(*again), [id] { LoadBanner(id); });
    });
}

// For full-screen formats only; banners go through LoadBanner. A request is counted even when the
// unit is already loading or ready, but it then starts no second load and sends no notice of its
// own.
void Load(Kind k, const std::string& id) {
    Unit& u = UnitFor(id, k);
    ++u.loadRequests;
    if (u.loading || u.ready) return;
    u.loading = true;
    // Fixed when the request is made: a load asked for before initialization has finished fails,
    // even if initialization completes while it waits.
    const bool initialized = S().initialized;
    ServiceQueue::After(FormatOf(k).loadSeconds, [k, id, initialized] {
        Unit* l = Find(id, k);
        if (!l) return;
        // Cleared before the notices go out, so a listener can ask for the next load from inside a
        // failure notice.
        l->loading = false;
        if (!initialized) {
            NoticesOf(k).OnAdLoadFailedEvent(id, AdErrorInfo{-5601, "SDK not initialised"});
        } else if (FormatOf(k).fill) {
            l->ready = true;
            NoticesOf(k).OnAdLoadedEvent(id, InfoFor(id, k));
        } else {
            NoticesOf(k).OnAdLoadFailedEvent(id, AdErrorInfo{204, "No fill"});
        }
    });
}

void Show(Kind k, const std::string& id) {
    AdInfo info = InfoFor(id, k);
    Unit* u = Find(id, k);
    // Refusals go through the queue like successes, so the caller hears of both by notice and not
    // by a return value.
    auto fail = [k, id, info](int code, const char* why) {
        ServiceQueue::After(0, [k, id, info, code, why] { NoticesOf(k).OnAdDisplayFailedEvent(id, AdErrorInfo{code, why}, info); });
    };
    // Checked before readiness, so an ad refused because another is on screen stays ready for a
    // later show.
    if (!S().showing.empty()) return fail(-23, "Another advertisement is on screen");
    if (!u || !u->ready) return fail(-24, "Not ready");
    // The loaded ad is used up here, before the display can fail; after a failed display a new
    // load is needed.
    u->ready = false;
    if (FormatOf(k).displayFails) return fail(-4205, "Display failed");
    // Set at once and not in the queued task, so a second show asked for before that task runs is
    // already refused.
    S().showing = id;
    S().showingKind = k;
    ServiceQueue::After(0, [k, id, info] {
        NoticesOf(k).OnAdDisplayedEvent(id, info);
        PayRevenue(k, id, info);
        const ServiceSettings::Format& f = FormatOf(k);
        // With no window to click in, the advertisement closes by itself.
        const bool autoClose = !eng::Engine::backend()->rendering();
        // Handed to the view together with `closed`; the view decides when each of them is called.
        auto watched = [id, info] { S().rewarded.OnAdReceivedRewardEvent(id, AdReward{}, info); };
        auto closed = [k, id, info] {
            // Cleared before the hidden notice, so a listener may show the next ad from inside it.
            S().showing.clear();
            NoticesOf(k).OnAdHiddenEvent(id, info);
        };
        AdOverlayView* view = AdOverlayView::Ensure();
        view->onFullscreenClicked = [] { AdMediation::ClickFullscreenAd(); };
        // Closing early is passed on only when the ad closes by itself; with a window the player's
        // clicks decide.
        view->OpenFullscreen(k == Kind::Rewarded, f.showSeconds, info.networkName, autoClose,
                                                autoClose && f.closeEarly, watched, closed);
    });
}
}  // namespace

eng::Action<SdkConfiguration>& AdMediation::OnSdkInitializedEvent() { return S().onInit; }
AdNotices& AdMediation::Banner() { return S().banner; }
AdNotices& AdMediation::Interstitial() { return S().interstitial; }
AdNotices& AdMediation::Rewarded() { return S().rewarded; }
eng::Action<AdInfo>& AdMediation::OnImpressionRevenue() { return S().revenue; }

// Every call is counted and queues its own completion, so two calls raise the initialized event
// twice.
void AdMediation::InitializeSdk() {
    ++S().initCount;
    ServiceQueue::After(ServiceSettings::Get().mediationInitSeconds, [] {
        S().initialized = true;
        S().onInit(SdkConfiguration{});
    });
}

bool AdMediation::IsInitialized() { return S().initialized; }

// Creating a banner starts its reload chain at once, shown or not. The background comes from the
// unit, so a color set before this call is used.
void AdMediation::CreateBanner(const std::string& adUnitId, BannerPosition) {
    Unit& u = UnitFor(adUnitId, Kind::Banner);
    u.created = true;
    u.ready = false;
    if (AdOverlayView* v = AdOverlayView::Ensure()) {
        // Nothing shows before a banner has loaded; a show asked for before then takes effect
        // with the first load.
        v->SetBannerVisible(false);
        v->SetBannerBackground(u.background);
        v->onBannerClicked = [adUnitId] { ClickBanner(adUnitId); };
    }
    LoadBanner(adUnitId);
}

// The wish to be seen is kept even before the banner is created or loaded; LoadBanner applies it
// when a load succeeds.
void AdMediation::ShowBanner(const std::string& adUnitId) {
    Unit& u = UnitFor(adUnitId, Kind::Banner);
    u.visible = true;
    if (u.created && u.bannerLoads > 0) AdOverlayView::Ensure()->SetBannerVisible(true);
}

// Only the strip goes away: the banner stays created and its refreshes go on, each of them loading
// without being paid for.
void AdMediation::HideBanner(const std::string& adUnitId) {
    Unit* u = Find(adUnitId, Kind::Banner);
    if (!u) return;
    u->visible = false;
    if (AdOverlayView* v = AdOverlayView::Existing()) v->SetBannerVisible(false);
}

// Gives an empty rectangle unless the banner is created, asked to be visible and has a view to
// measure.
eng::Rect AdMediation::GetBannerLayout(const std::string& adUnitId) {
    Unit* u = Find(adUnitId, Kind::Banner);
    AdOverlayView* v = AdOverlayView::Existing();
    if (!u || !u->created || !u->visible || !v) return {};
    return v->BannerRect();
}

// Stored in the unit as well, since the view may not exist yet; CreateBanner applies the stored
// color.
void AdMediation::SetBannerBackgroundColor(const std::string& adUnitId, eng::Color color) {
    UnitFor(adUnitId, Kind::Banner).background = color;
    if (AdOverlayView* v = AdOverlayView::Existing()) v->SetBannerBackground(color);
}

// A new "ad_refresh_seconds" value counts from the next time a refresh is scheduled; a wait
// already running keeps its length.
void AdMediation::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) {
    UnitFor(adUnitId, Kind::Banner).extras[key] = value;
}
void AdMediation::SetBannerLocalExtraParameter(const std::string& adUnitId, const std::string& key, std::any value) {
    UnitFor(adUnitId, Kind::Banner).localExtras[key] = std::move(value);
}

void AdMediation::LoadInterstitial(const std::string& adUnitId) { Load(Kind::Interstitial, adUnitId); }
bool AdMediation::IsInterstitialReady(const std::string& adUnitId) {
    Unit* u = Find(adUnitId, Kind::Interstitial);
    return u && u->ready;
}
void AdMediation::ShowInterstitial(const std::string& adUnitId) { Show(Kind::Interstitial, adUnitId); }
void AdMediation::SetInterstitialLocalExtraParameter(const std::string& adUnitId, const std::string& key, std::any value) {
    UnitFor(adUnitId, Kind::Interstitial).localExtras[key] = std::move(value);
}

void AdMediation::LoadRewardedAd(const std::string& adUnitId) { Load(Kind::Rewarded, adUnitId); }
bool AdMediation::IsRewardedAdReady(const std::string& adUnitId) {
    Unit* u = Find(adUnitId, Kind::Rewarded);
    return u && u->ready;
}
void AdMediation::ShowRewardedAd(const std::string& adUnitId) { Show(Kind::Rewarded, adUnitId); }
void AdMediation::SetRewardedAdLocalExtraParameter(const std::string& adUnitId, const std::string& key, std::any value) {
    UnitFor(adUnitId, Kind::Rewarded).localExtras[key] = std::move(value);
}

// False when there is no view or the view reports that it closed nothing.
bool AdMediation::CloseFullscreenAd() {
    AdOverlayView* v = AdOverlayView::Existing();
    return v && v->Close();
}

// Also called by the view's click handler; a banner that is hidden or not created takes no click
// and sends no notice.
bool AdMediation::ClickBanner(const std::string& adUnitId) {
    Unit* u = Find(adUnitId, Kind::Banner);
    if (!u || !u->created || !u->visible) return false;
    S().banner.OnAdClickedEvent(adUnitId, InfoFor(adUnitId, Kind::Banner));
    return true;
}

// The click is credited to the ad on screen, by its stored id and format; without one nothing is
// sent.
bool AdMediation::ClickFullscreenAd() {
    if (S().showing.empty()) return false;
    NoticesOf(S().showingKind).OnAdClickedEvent(S().showing, InfoFor(S().showing, S().showingKind));
    return true;
}

bool AdMediation::bannerVisible(const std::string& adUnitId) {
    Unit* u = Find(adUnitId, Kind::Banner);
    return u && u->created && u->visible;
}
bool AdMediation::fullscreenShowing() { return !S().showing.empty(); }
// Adds up the formats because one id may be used by several: two interstitial requests and one
// rewarded request under the same id give 3.
int AdMediation::loadRequests(const std::string& adUnitId) {
    int n = 0;
    for (Kind k : {Kind::Banner, Kind::Interstitial, Kind::Rewarded})
        if (Unit* u = Find(adUnitId, k)) n += u->loadRequests;
    return n;
}
int AdMediation::bannerLoads(const std::string& adUnitId) {
    Unit* u = Find(adUnitId, Kind::Banner);
    return u ? u->bannerLoads : 0;
}
// Gives an empty string both for an unknown banner and for a key that was not set.
std::string AdMediation::extraParameter(const std::string& adUnitId, const std::string& key) {
    Unit* u = Find(adUnitId, Kind::Banner);
    if (!u) return "";
    auto it = u->extras.find(key);
    return it == u->extras.end() ? "" : it->second;
}
// Searches the banner first, then the interstitial, then the rewarded unit; the first one holding
// the key wins. The pointer leads into the stored map, so setting that key again changes the value
// it points to.
const std::any* AdMediation::localExtraParameter(const std::string& adUnitId, const std::string& key) {
    for (Kind k : {Kind::Banner, Kind::Interstitial, Kind::Rewarded}) {
        Unit* u = Find(adUnitId, k);
        if (!u) continue;
        auto it = u->localExtras.find(key);
        if (it != u->localExtras.end()) return &it->second;
    }
    return nullptr;
}
eng::Color AdMediation::bannerBackground(const std::string& adUnitId) {
    Unit* u = Find(adUnitId, Kind::Banner);
    return u ? u->background : eng::Color::Clear();
}
int AdMediation::initializeCount() { return S().initCount; }

}  // namespace platform
