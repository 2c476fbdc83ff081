/*
 * Drives the simulated advertisement service through its three formats: interstitial, rewarded and
 * banner. Each test sets up delays and outcomes in ServiceSettings, initialises the service, asks
 * for a load and a show, and lets time pass. Results are read from the notices, which NoticeLog
 * turns into a list of words, and from the overlay view that draws the advertisement. Order
 * matters: a load before initialisation fails, and a full-screen format must be loaded before it
 * can be shown.
 */
#include "platform/AdMediation.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "platform/AdOverlayView.h"
#include "engine/ui/Text.h"
#include "platform/ServiceSettings.h"
#include "support/EngineFixture.h"

namespace {

// Records the notices of one format as short words, in order.
struct NoticeLog {
    // Kept in order of arrival, so that one comparison checks which notices came, how often and in
    // what sequence.
    std::vector<std::string> seen;
    // The handlers point back at this log, so it must stay where it is for as long as notices can
    // arrive.
    void Listen(platform::AdNotices& n) {
        n.OnAdLoadedEvent += [this](std::string, platform::AdInfo) { seen.push_back("loaded"); };
        n.OnAdLoadFailedEvent += [this](std::string, platform::AdErrorInfo) { seen.push_back("loadfailed"); };
        n.OnAdDisplayedEvent += [this](std::string, platform::AdInfo) { seen.push_back("displayed"); };
        n.OnAdDisplayFailedEvent += [this](std::string, platform::AdErrorInfo, platform::AdInfo) { seen.push_back("displayfailed"); };
        n.OnAdHiddenEvent += [this](std::string, platform::AdInfo) { seen.push_back("hidden"); };
        // std::to_string writes six decimals, so 0.01 becomes "0.010000" and its first four
        // characters "0.01".
        n.OnAdRevenuePaidEvent += [this](std::string, platform::AdInfo i) { seen.push_back("revenue " + std::to_string(i.revenue).substr(0, 4)); };
        n.OnAdReceivedRewardEvent += [this](std::string, platform::AdReward, platform::AdInfo) { seen.push_back("reward"); };
        n.OnAdClickedEvent += [this](std::string, platform::AdInfo) { seen.push_back("clicked"); };
    }
};

class AdMediationTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        settings.mediationInitSeconds = 0.1;
        // Each format pays a different amount, 0.01, 0.02 or 0.25, so a revenue entry tells which
        // one earned it. The interstitial runs for 3 seconds and the rewarded advertisement for 5.
        settings.interstitial = {true, 0.5, false, 0.01, 3.0, false};
        settings.rewarded = {true, 0.5, false, 0.02, 5.0, false};
        settings.banner = {true, 0.5, false, 0.25, 0.0, false};
        // Tests that change a setting later call Use again to put the change into effect.
        platform::ServiceSettings::Use(settings);
    }
    // Loads one advertisement of the format and shows it once it is ready.
    void LoadThenShow(bool rewarded) {
        const char* id = rewarded ? "rew" : "inter";
        if (rewarded) platform::AdMediation::LoadRewardedAd(id);
        else platform::AdMediation::LoadInterstitial(id);
        // Matches the half second a load takes in these settings. Shown any sooner, the
        // advertisement wouldn't be ready.
        Seconds(0.5);
        if (rewarded) platform::AdMediation::ShowRewardedAd(id);
        else platform::AdMediation::ShowInterstitial(id);
    }
    void Initialise() {
        platform::AdMediation::InitializeSdk();
        // Exactly the initialisation delay set in SetUp.
        Seconds(0.1);
        ASSERT_TRUE(platform::AdMediation::IsInitialized());
    }
    platform::ServiceSettings settings;
};

TEST_F(AdMediationTest, InitialisedNoticeFollowsItsDelay) {
    int notices = 0;
    platform::AdMediation::OnSdkInitializedEvent() += [&](platform::SdkConfiguration) { ++notices; };
    platform::AdMediation::InitializeSdk();
    // The delay of 0.1 s is six frames at 60 per second: five pass without a notice and the sixth
    // brings it.
    Frames(5);
    EXPECT_EQ(notices, 0);
    Frames(1);
    EXPECT_EQ(notices, 1);
}

TEST_F(AdMediationTest, InterstitialShowsForItsLengthThenHidesHeadless) {
    Initialise();
    NoticeLog log;
    log.Listen(platform::AdMediation::Interstitial());
    platform::AdMediation::LoadInterstitial("inter");
    Seconds(0.5);
    ASSERT_TRUE(platform::AdMediation::IsInterstitialReady("inter"));
    platform::AdMediation::ShowInterstitial("inter");
    // Showing uses up the loaded advertisement at once, before a frame has run; another show needs
    // another load.
    EXPECT_FALSE(platform::AdMediation::IsInterstitialReady("inter"));
    Frames(1);
    EXPECT_TRUE(platform::AdMediation::fullscreenShowing());
    ASSERT_TRUE(platform::AdOverlayView::Existing());
    EXPECT_TRUE(platform::AdOverlayView::Existing()->fullscreenObject()->activeInHierarchy());
    // Real time: the overlay keeps its length while play is paused.
    eng::Time::SetTimeScale(0);
    // Three seconds are 180 frames. After 179 the overlay is still up, and the single frame that
    // follows takes it down.
    Seconds(3.0 - 1.0 / 60);
    EXPECT_TRUE(platform::AdMediation::fullscreenShowing());
    Frames(1);
    EXPECT_FALSE(platform::AdMediation::fullscreenShowing());
    EXPECT_FALSE(platform::AdOverlayView::Existing()->fullscreenObject()->activeInHierarchy());
    EXPECT_EQ(log.seen, (std::vector<std::string>{"loaded", "displayed", "revenue 0.01", "hidden"}));
}

TEST_F(AdMediationTest, RewardedGrantsOnlyWhenWatchedToTheEnd) {
    Initialise();
    // Runs the same steps twice, first watched to the end and then closed early, so the reward is
    // the one difference.
    for (bool early : {false, true}) {
        SCOPED_TRACE(early);
        settings.rewarded.closeEarly = early;
        platform::ServiceSettings::Use(settings);
        NoticeLog log;
        log.Listen(platform::AdMediation::Rewarded());
        LoadThenShow(true);
        // Longer than the five seconds of the advertisement, so it has closed in both passes.
        Seconds(6);
        std::vector<std::string> expected{"loaded", "displayed", "revenue 0.02", "hidden"};
        // Position 3 puts the reward after the revenue and before "hidden": the player is rewarded
        // before the game learns that the overlay has gone.
        if (!early) expected.insert(expected.begin() + 3, "reward");
        EXPECT_EQ(log.seen, expected);
        // Replaces the notices with empty ones. The log ends with this pass, and its handlers must
        // not outlive it or run again in the next.
        platform::AdMediation::Rewarded() = platform::AdNotices{};
    }
}

TEST_F(AdMediationTest, ClosingBeforeTheEndGrantsNoReward) {
    Initialise();
    NoticeLog log;
    log.Listen(platform::AdMediation::Rewarded());
    LoadThenShow(true);
    // Two of the five seconds, so the reward isn't due yet.
    Seconds(2);
    // The player taps the overlay's close button.
    eng::ScriptedInput::Tap(eng::RectTransform::Of(platform::AdOverlayView::Existing()->closeButton()->gameObject())->ScreenCenter());
    // Gives the tap a few frames to reach the button and the overlay time to close.
    Frames(3);
    EXPECT_EQ(log.seen, (std::vector<std::string>{"loaded", "displayed", "revenue 0.02", "hidden"}));
}

TEST_F(AdMediationTest, NoFillAndDisplayFailuresAreReported) {
    Initialise();
    // With no fill the load itself fails, and a show asked for afterwards has nothing to display,
    // which gives the first two notices.
    settings.interstitial.fill = false;
    platform::ServiceSettings::Use(settings);
    NoticeLog log;
    log.Listen(platform::AdMediation::Interstitial());
    platform::AdMediation::LoadInterstitial("inter");
    Seconds(0.5);
    EXPECT_FALSE(platform::AdMediation::IsInterstitialReady("inter"));
    platform::AdMediation::ShowInterstitial("inter");
    Frames(1);
    settings.interstitial.fill = true;
    // Now the load succeeds and the show fails, which gives the other two. No "hidden" follows,
    // because nothing was ever on screen.
    settings.interstitial.displayFails = true;
    platform::ServiceSettings::Use(settings);
    LoadThenShow(false);
    Frames(1);
    EXPECT_FALSE(platform::AdMediation::fullscreenShowing());
    EXPECT_EQ(log.seen, (std::vector<std::string>{"loadfailed", "displayfailed", "loaded", "displayfailed"}));
}

TEST_F(AdMediationTest, LoadsBeforeInitialisationFail) {
    NoticeLog log;
    log.Listen(platform::AdMediation::Interstitial());
    // Initialise is left out on purpose. The request is answered with a failure and isn't kept for
    // later.
    platform::AdMediation::LoadInterstitial("inter");
    Seconds(0.5);
    EXPECT_EQ(log.seen, (std::vector<std::string>{"loadfailed"}));
}

TEST_F(AdMediationTest, BannerLoadsAfterCreationAndReloadsOnItsRefresh) {
    Initialise();
    NoticeLog log;
    log.Listen(platform::AdMediation::Banner());
    // Set before the banner is created, so that its first refresh already follows the ten seconds.
    platform::AdMediation::SetBannerExtraParameter("ban", "ad_refresh_seconds", "10");
    platform::AdMediation::CreateBanner("ban", platform::BannerPosition::BottomCenter);
    ASSERT_TRUE(platform::AdOverlayView::Existing());
    eng::GameObject* strip = platform::AdOverlayView::Existing()->bannerObject();
    ASSERT_TRUE(strip);
    // The debug tools switch the strip by this name.
    EXPECT_EQ(strip->name, "AdBanner");
    // Creating a banner makes the strip but doesn't show it.
    EXPECT_FALSE(strip->activeInHierarchy());
    Seconds(0.5);
    EXPECT_EQ(platform::AdMediation::bannerLoads("ban"), 1);
    // Hidden banners earn nothing; shown ones are paid at each load.
    platform::AdMediation::ShowBanner("ban");
    EXPECT_TRUE(strip->activeInHierarchy());
    // Ten seconds until the refresh and half a second for the load give the second load, with the
    // next one still far off.
    Seconds(10.5);
    EXPECT_EQ(platform::AdMediation::bannerLoads("ban"), 2);
    // The first load came while the banner was hidden and earned nothing; the second came while it
    // was shown.
    EXPECT_EQ(log.seen, (std::vector<std::string>{"loaded", "loaded", "revenue 0.25"}));
    eng::Rect r = platform::AdMediation::GetBannerLayout("ban");
    // A banner at the bottom centre starts at the lower edge of the screen.
    EXPECT_FLOAT_EQ(r.y, 0.0f);
    EXPECT_GT(r.height, 0.0f);
    // The strip keeps the shape of a 320 by 50 banner, 6.4 to 1, whatever size it is drawn at.
    EXPECT_NEAR(r.width / r.height, 320.0f / 50.0f, 0.05f);
    platform::AdMediation::HideBanner("ban");
    EXPECT_FALSE(strip->activeInHierarchy());
    // A hidden banner reports no height, so a layout that leaves room for it gets that room back.
    EXPECT_EQ(platform::AdMediation::GetBannerLayout("ban").height, 0.0f);
}

TEST_F(AdMediationTest, TappingTheShownBannerIsAClick) {
    Initialise();
    NoticeLog log;
    log.Listen(platform::AdMediation::Banner());
    platform::AdMediation::CreateBanner("ban", platform::BannerPosition::BottomCenter);
    platform::AdMediation::ShowBanner("ban");
    Seconds(0.5);  // the first banner loads
    // The banner is already shown and has loaded, so there is an active strip to hit; it is found
    // by its object name.
    eng::ScriptedInput::Tap(eng::RectTransform::Of(eng::World::Get().Find("AdBanner"))->ScreenCenter());
    Frames(3);
    // Counts one kind of notice, as the load and its revenue are in the same log.
    EXPECT_EQ(std::count(log.seen.begin(), log.seen.end(), "clicked"), 1);
}

}  // namespace

namespace {

TEST_F(AdMediationTest, AShowAskedBeforeCreationTakesEffectWhenTheBannerIsCreated) {
    Initialise();
    // No banner has this id yet, so the wish is remembered and nothing is visible.
    platform::AdMediation::ShowBanner("ban");
    EXPECT_FALSE(platform::AdMediation::bannerVisible("ban"));
    platform::AdMediation::CreateBanner("ban", platform::BannerPosition::BottomCenter);
    // bannerVisible tells what was asked for, while the strip's active state tells what can be
    // seen. The two differ until the load is done.
    EXPECT_TRUE(platform::AdMediation::bannerVisible("ban"));
    // The strip itself waits for the first banner to load.
    EXPECT_FALSE(platform::AdOverlayView::Existing()->bannerObject()->activeInHierarchy());
    Seconds(0.5);
    EXPECT_TRUE(platform::AdOverlayView::Existing()->bannerObject()->activeInHierarchy());
}

TEST_F(AdMediationTest, WithoutFillTheShownBannerDrawsNothing) {
    // Changed before the banner exists, so that its first load already finds no fill.
    settings.banner.fill = false;
    platform::ServiceSettings::Use(settings);
    Initialise();
    platform::AdMediation::CreateBanner("ban", platform::BannerPosition::BottomCenter);
    platform::AdMediation::ShowBanner("ban");
    // Four times the load delay, so a load that was going to succeed would have done so.
    Seconds(2);
    EXPECT_EQ(platform::AdMediation::bannerLoads("ban"), 0);
    EXPECT_FALSE(platform::AdOverlayView::Existing()->bannerObject()->activeInHierarchy());
}

// Unit ids that are empty (a settings file that failed to parse) or shared by the three formats
// still keep the formats apart: a banner's load readies nothing else, and each full-screen
// format loads and shows its own advertisement.
class SharedIdTest : public AdMediationTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SharedIdTest, FormatsKeepTheirOwnUnits) {
    const char* id = GetParam();
    Initialise();
    NoticeLog rewarded;
    // Listens to the rewarded format alone, so a "loaded" entry caused by the banner or the
    // interstitial would raise the count checked below.
    rewarded.Listen(platform::AdMediation::Rewarded());
    platform::AdMediation::CreateBanner(id, platform::BannerPosition::BottomCenter);
    Seconds(0.5);
    EXPECT_EQ(platform::AdMediation::bannerLoads(id), 1);
    // The banner has just loaded under the same id; a store keyed by id alone would report these
    // two as ready.
    EXPECT_FALSE(platform::AdMediation::IsInterstitialReady(id));
    EXPECT_FALSE(platform::AdMediation::IsRewardedAdReady(id));
    platform::AdMediation::LoadInterstitial(id);
    Seconds(0.5);
    EXPECT_TRUE(platform::AdMediation::IsInterstitialReady(id));
    EXPECT_FALSE(platform::AdMediation::IsRewardedAdReady(id));
    platform::AdMediation::LoadRewardedAd(id);
    Seconds(0.5);
    EXPECT_TRUE(platform::AdMediation::IsRewardedAdReady(id));
    EXPECT_EQ(std::count(rewarded.seen.begin(), rewarded.seen.end(), "loaded"), 1);
    platform::AdMediation::ShowRewardedAd(id);
    // Past the five seconds of the rewarded advertisement, so the reward has been granted.
    Seconds(5.5);
    EXPECT_EQ(std::count(rewarded.seen.begin(), rewarded.seen.end(), "reward"), 1);
    // Showing the rewarded advertisement must not use up the interstitial loaded under the same
    // id.
    EXPECT_TRUE(platform::AdMediation::IsInterstitialReady(id));
}

// The name is chosen by the first character of the id, which is zero for the empty one. GoogleTest
// needs a nonempty name for each case, so the ids can't simply be used themselves.
INSTANTIATE_TEST_SUITE_P(Ids, SharedIdTest, ::testing::Values("", "same"),
                         [](const auto& info) { return std::string(*info.param ? "Shared" : "Empty"); });

}  // namespace

namespace {

TEST_F(AdMediationTest, TappingTheFullscreenAdvertisementIsAClick) {
    Initialise();
    NoticeLog log;
    log.Listen(platform::AdMediation::Interstitial());
    LoadThenShow(false);
    Frames(1);
    eng::GameObject* page = platform::AdOverlayView::Existing()->fullscreenObject();
    // The middle of the page belongs to the advertisement and not to the close button, so the tap
    // counts as a click.
    eng::ScriptedInput::Tap(eng::RectTransform::Of(page)->ScreenCenter());
    Frames(3);
    // There is no "hidden" at the end: a click leaves the overlay open, and its three seconds are
    // far from over.
    EXPECT_EQ(log.seen, (std::vector<std::string>{"loaded", "displayed", "revenue 0.01", "clicked"}));
}

}  // namespace

namespace {

// The rewarded overlay's closing line stays inside its card, on two lines.
TEST_F(AdMediationTest, TheRewardedOverlaysLinesFitTheCard) {
    // Works on the view directly, without loading or initialising, since just the layout of its
    // text matters here.
    platform::AdOverlayView* view = platform::AdOverlayView::Ensure();
    view->OpenFullscreen(true, 1.0, "TestNetwork", false, false, nullptr, nullptr);
    // A little over the one second given above, so the countdown has changed to its closing line.
    Seconds(1.1);
    eng::Text* countdown = nullptr;
    for (eng::Text* t : view->gameObject()->GetComponentsInChildren<eng::Text>())
        if (t->gameObject()->name == "Countdown") countdown = t;
    // Stops the test if no text has that name, before the pointer is used.
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->text, "Reward granted - close to collect");
    const eng::Vec2 box = eng::RectTransform::Of(countdown->gameObject())->size();
    // Passes if the line may wrap or is short enough for one line. In either case the height check
    // below must hold as well.
    EXPECT_TRUE(countdown->wordWrap || countdown->preferredWidth() <= box.x) << countdown->preferredWidth();
    EXPECT_LE(countdown->preferredHeight(), box.y);
    view->Close();
}

}  // namespace
