/*
 * Drives the advertisement manager against the mediation and header bidding platform classes, and
 * judges it by the analytics events it sends, the game's time scale and its own counters.
 * Initialization waits for the analytics flag; a bid then precedes the banner and each first load,
 * and closing a full-screen advertisement leads to the next request. Tests change settings first,
 * apply them with UseSettings, and only then make the managers. Because loading and showing take
 * several frames, steps are joined by Until, which waits for a condition, before the events are
 * counted.
 */
#include "Ad/AdManager.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "platform/AdMediation.h"
#include "platform/HeaderBidding.h"
#include "support/ServicesFixture.h"

namespace {

using game::AdManager;

class AdManagerTest : public test::ServicesFixture {
protected:
    // Shows one interstitial and waits until its show routine has ended.
    void ShowOneInterstitial() {
        // Showing before the load is done would run the not-loaded path and count no impression,
        // hence the wait. A failed ASSERT here leaves only this helper; the calling test carries
        // on.
        ASSERT_TRUE(Until([] { return platform::AdMediation::IsInterstitialReady("inter"); }));
        AdManager::ShowInterstitialAd();
        ASSERT_TRUE(Until([] { return !AdManager::isShowInterstitialAd(); }));
        Frames(2);
    }
    std::vector<nlohmann::json> Named(const std::string& name) const {
        // Events are kept in the order they were sent, so an index picks the nth event of that
        // name and back() the latest one.
        std::vector<nlohmann::json> out;
        for (auto& e : Events())
            if (e["name"] == name) out.push_back(e);
        return out;
    }
};

TEST_F(AdManagerTest, NoAdvertisingSdkStartsBeforeTheAnalyticsFlag) {
    // An analytics SDK that fails its check never raises the flag.
    settings.analyticsAvailable = false;
    UseSettings();
    MakeSystem();
    auto* analytics = MakeAnalytics();
    MakeAds();
    Frames(120);
    // The system manager being up rules it out as the cause: what holds the advertising SDKs back
    // here is the analytics flag alone.
    ASSERT_TRUE(game::SystemManager::isInit());
    EXPECT_FALSE(platform::HeaderBidding::IsInitialized());
    EXPECT_EQ(platform::AdMediation::initializeCount(), 0);
    EXPECT_FALSE(AdManager::isInit());
    int called = 0;
    AdManager::ShowBannerAd([&] { ++called; });
    AdManager::ShowInterstitialAd([&] { ++called; });
    EXPECT_EQ(called, 1);  // no interstitial: the callback at once
    EXPECT_FALSE(platform::AdMediation::bannerVisible("ban"));
    // The last argument raises the analytics flag by hand. The managers are the same ones as
    // before, so this shows that the start-up was waiting and not abandoned.
    analytics->SetUsageState(std::nullopt, false, 0, 0, true);
    EXPECT_TRUE(Until([] { return AdManager::isInit(); }));
    EXPECT_EQ(platform::AdMediation::initializeCount(), 1);
}

TEST_F(AdManagerTest, StartUpCreatesTheBannerAndRequestsTheFirstInterstitialOnly) {
    StartAll();
    EXPECT_TRUE(AdManager::isBannerCreate());
    EXPECT_TRUE(eng::logging::CapturedContains("バナー作成", eng::LogLevel::Info));
    EXPECT_EQ(platform::AdMediation::extraParameter("ban", "ad_refresh_seconds"), "10");
    EXPECT_TRUE(platform::AdMediation::localExtraParameter("ban", platform::AdMediation::kBidResponseKey));
    EXPECT_TRUE(platform::AdMediation::localExtraParameter("inter", platform::AdMediation::kBidResponseKey));
    EXPECT_EQ(platform::AdMediation::bannerBackground("ban").a, 0.0f);
    EXPECT_EQ(Count("ad_interstitial_starttoload"), 1);
    EXPECT_EQ(Count("ad_banner_show"), 1);
    EXPECT_EQ(platform::AdMediation::loadRequests("rew"), 0);
    // The banner stays hidden until asked for; the stored callback then runs at each load.
    EXPECT_FALSE(platform::AdMediation::bannerVisible("ban"));
    int loads = 0;
    AdManager::ShowBannerAd([&] { ++loads; });
    // If the call without a callback replaced the stored one, loads would still be 0 after the
    // wait below.
    AdManager::ShowBannerAd();  // keeps the stored callback
    EXPECT_TRUE(platform::AdMediation::bannerVisible("ban"));
    // The refresh interval was set to 10 seconds, so 10.5 seconds hold exactly one new banner load
    // and the callback runs once.
    Seconds(10.5);
    EXPECT_EQ(loads, 1);
    EXPECT_GT(AdManager::GetBannerRect().height, 0.0f);
    AdManager::HideBannerAd();
    EXPECT_FALSE(platform::AdMediation::bannerVisible("ban"));
}

TEST_F(AdManagerTest, FailedBidsStillLeadToTheBannerAndTheLoad) {
    settings.bidding.fill = false;
    UseSettings();
    StartAll();
    EXPECT_TRUE(AdManager::isBannerCreate());
    // A failed bid hands its error to the mediation SDK in place of a response, and the banner and
    // interstitial go ahead regardless.
    EXPECT_TRUE(platform::AdMediation::localExtraParameter("ban", platform::AdMediation::kBidErrorKey));
    EXPECT_TRUE(platform::AdMediation::localExtraParameter("inter", platform::AdMediation::kBidErrorKey));
}

TEST_F(AdManagerTest, InterstitialPausesPlayUntilItCloses) {
    StartAll();
    // A base scale other than 1 lets the end of the test tell a return to the base scale from a
    // plain reset to 1.
    game::SystemManager::SetBaseTime(0.5f, false);
    int done = 0;
    AdManager::ShowInterstitialAd([&] { ++done; });
    // Play must stop within the call itself: no frame has run yet, and the scale is already 0.
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_TRUE(AdManager::isShowInterstitialAd());
    Frames(3);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_TRUE(platform::AdMediation::fullscreenShowing());
    EXPECT_EQ(done, 0);
    // Play goes on, at the base scale, once the advertisement has closed.
    ASSERT_TRUE(Until([] { return !AdManager::isShowInterstitialAd(); }));
    Frames(1);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.5f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Count("ad_interstitial_start"), 1);
    EXPECT_EQ(Count("ad_interstitial_end"), 1);
    EXPECT_EQ(Count("ad_interstitial_starttoload"), 2);  // the next one is requested
}

TEST_F(AdManagerTest, ImpressionCountAndMilestones) {
    StartAll();
    auto milestones = [&] {
        std::vector<std::string> out;
        // The prefix is 24 characters long, so substr(24) leaves just the number:
        // "interstitial_impression_003" gives "003".
        for (auto& n : EventNames())
            if (n.rfind("interstitial_impression_", 0) == 0) out.push_back(n.substr(24));
        return out;
    };
    std::vector<std::string> expected;
    for (int i = 1; i <= 100; ++i) {
        SCOPED_TRACE(i);
        ShowOneInterstitial();
        // These are the counts at which a milestone event is due. The number is padded to three
        // digits to match the event names, so 7 becomes "007".
        if (i == 1 || i == 3 || i == 5 || i == 7 || i == 10 || i == 30 || i == 50 || i == 70)
            expected.push_back(fmt::format("{:03}", i));
        // Reading the events back is limited to telling moments: 2 and 6 come just after a
        // milestone and must add nothing, 5 is where the five-impression event appears, and 100
        // shows that the list still ends at "070".
        if (i == 1 || i == 2 || i == 5 || i == 6 || i == 70 || i == 100) {
            EXPECT_EQ(milestones(), expected);
            EXPECT_EQ(Count("ad_impression_5_times"), i >= 5 ? 1 : 0);
        }
    }
    EXPECT_EQ(AdManager::instance()->interstitialAdCount(), 100);
    auto counts = Named("ad_interstitial_count");
    ASSERT_EQ(counts.size(), 100u);
    EXPECT_EQ(counts[1]["params"]["count"], 2);
}

TEST_F(AdManagerTest, RewardedDisplaysCountTowardsTheFifthImpression) {
    StartAll();
    for (int i = 0; i < 2; ++i) ShowOneInterstitial();
    // One explicit request is enough for the three displays below, since closing a rewarded
    // advertisement requests the next.
    AdManager::LoadRewardAd();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Until([] { return AdManager::isLoadedRewardAd(); }));
        AdManager::ShowRewardAd({});
        ASSERT_TRUE(Until([] { return !AdManager::isShowRewardAd(); }));
        Frames(2);
    }
    // Both kinds share this counter: 2 interstitials + 3 rewarded = 5, which sends the
    // five-impression event. The rewarded count has its own counter and stands at 3.
    EXPECT_EQ(AdManager::instance()->adImpressionCount(), 5);
    EXPECT_EQ(Count("ad_impression_5_times"), 1);
    EXPECT_EQ(Named("ad_reward_count").back()["params"]["count"], 3);
}

TEST_F(AdManagerTest, IntervalEventsFollowTheFirstClose) {
    StartAll();
    Seconds(1);
    ShowOneInterstitial();
    // An interval needs an earlier close to measure from, so the first interstitial sends neither
    // event.
    EXPECT_EQ(Count("interval_from_last_interstitial"), 0);
    EXPECT_EQ(Count("interval_between_end_of_interstitial"), 0);
    Seconds(2);
    ShowOneInterstitial();
    auto from = Named("interval_from_last_interstitial");
    ASSERT_EQ(from.size(), 1u);
    // The time runs from the first close to the second show: the 2 seconds waited above plus a few
    // frames, which the tolerance of 0.1 absorbs.
    EXPECT_NEAR(from[0]["params"]["elapsed_time_sec"].get<double>(), 2.0, 0.1);
    EXPECT_EQ(Count("interval_between_end_of_interstitial"), 1);
    EXPECT_EQ(Count("interstitial_impression_003"), 0);
}

TEST_F(AdManagerTest, RewardedCallbackRunsOnlyWithItsReward) {
    for (bool early : {false, true}) {
        SCOPED_TRACE(early);
        // Each round starts over with no managers and no events file; otherwise the exact counts
        // below would include events from the round before.
        eng::Engine::ResetAll();
        std::filesystem::remove_all(dataDir / "analytics");
        settings.rewarded.closeEarly = early;
        UseSettings();
        StartAll();
        // Nothing ready yet: no callback, no event.
        int granted = 0;
        AdManager::ShowRewardAd([&] { ++granted; });
        EXPECT_EQ(Count("ad_reward_start") + Count("ad_reward_notloaded"), 0);
        AdManager::LoadRewardAd();  // the first request bids first
        // The bid takes time, so the load has not begun when LoadRewardAd returns. Its event is
        // there once the advertisement is ready.
        EXPECT_EQ(Count("ad_reward_starttoload"), 0);
        ASSERT_TRUE(Until([] { return AdManager::isLoadedRewardAd(); }));
        EXPECT_EQ(Count("ad_reward_starttoload"), 1);
        AdManager::ShowRewardAd([&] { ++granted; });
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);  // rewarded does not pause play
        ASSERT_TRUE(Until([] { return !AdManager::isShowRewardAd(); }));
        Frames(2);
        // Closing early withholds the reward and so the callback, yet the end event and the next
        // request below are expected in both rounds.
        EXPECT_EQ(granted, early ? 0 : 1);
        EXPECT_EQ(Count("ad_reward_end"), 1);
        EXPECT_EQ(Count("ad_reward_starttoload"), 2);
    }
}

TEST_F(AdManagerTest, RevenueTotalsAccumulate) {
    StartAll();
    // Events already sent are counted first, so that the two payments below can be found at before
    // and before + 1.
    const int before = Count("iaa_total_value");
    auto& notices = platform::AdMediation::Interstitial();
    // The notices are raised directly, without showing anything, which puts exact amounts under
    // the test's control. The running total goes 0.5, then 0.5 + 0.25 = 0.75.
    notices.OnAdRevenuePaidEvent("inter", platform::AdInfo{"inter", "INTER", "NetA", "", 0.5});
    notices.OnAdRevenuePaidEvent("inter", platform::AdInfo{"inter", "INTER", "NetA", "", 0.25});
    auto totals = Named("iaa_total_value");
    ASSERT_EQ(static_cast<int>(totals.size()), before + 2);
    EXPECT_DOUBLE_EQ(totals[before]["params"]["amount"].get<double>(), 0.5);
    EXPECT_DOUBLE_EQ(totals[before + 1]["params"]["amount"].get<double>(), 0.75);
    auto impression = Named("ad_impression").back()["params"];
    std::vector<std::string> keys;
    for (auto& [k, v] : impression.items()) keys.push_back(k);
    EXPECT_EQ(impression["ad_source"], "NetA");
    EXPECT_EQ(impression["ad_unit_name"], "inter");
    EXPECT_EQ(impression["ad_format"], "INTER");
    EXPECT_EQ(impression["currency"], "USD");
    // The impression event carries the single payment of 0.25, not the running total of 0.75.
    EXPECT_DOUBLE_EQ(impression["value"].get<double>(), 0.25);
}

TEST_F(AdManagerTest, FailuresSendTheirEvents) {
    settings.interstitial.fill = false;
    UseSettings();
    MakeAll();
    ASSERT_TRUE(Until([this] { return Count("ad_interstitial_failtoload") == 1; }));
    int done = 0;
    AdManager::ShowInterstitialAd([&] { ++done; });
    // With nothing loaded the callback runs inside the call, so a game waiting on it is not stuck,
    // and the time scale is left at 1.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Count("ad_interstitial_notloaded"), 1);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
}

TEST_F(AdManagerTest, AReloadedManagerNeitherDoublesEventsNorCallsTheOldOne) {
    StartAll();
    // The scene reloads: the managers go, new ones start.
    for (auto* go : {game::SystemManager::instance()->gameObject(), game::AnalyticsManager::instance()->gameObject(),
                     AdManager::instance()->gameObject()})
        eng::Destroy(go);
    Frames(1);
    MakeAll();
    // The interstitial the old manager loaded is still ready in the SDK.
    ASSERT_TRUE(Until([] { return AdManager::isInit() && platform::AdMediation::IsInterstitialReady("inter"); }));
    // Counts are taken after the reload so that one display can be measured as a difference. An
    // old manager still listening to the SDK's notices would make each of them rise by 2.
    const int counts = Count("ad_interstitial_count"), impressions = Count("ad_impression");
    ShowOneInterstitial();
    EXPECT_EQ(Count("ad_interstitial_count"), counts + 1);
    EXPECT_EQ(Count("ad_impression"), impressions + 1);
    EXPECT_EQ(Named("ad_interstitial_count").back()["params"]["count"], 1);
    // The new manager's total holds one payment of 0.01; a doubled notice would show here as 0.02.
    EXPECT_DOUBLE_EQ(AdManager::instance()->totalRevenue(), 0.01);
}

TEST_F(AdManagerTest, WithoutAManagerTheStaticsReadAsNotReady) {
    EXPECT_FALSE(AdManager::isInit());
    EXPECT_FALSE(AdManager::isLoadedRewardAd());
    EXPECT_FALSE(AdManager::isBannerCreate());
    int called = 0;
    AdManager::ShowInterstitialAd([&] { ++called; });
    AdManager::ShowRewardAd([&] { ++called; });
    AdManager::ShowBannerAd([&] { ++called; });
    AdManager::LoadRewardAd();
    AdManager::LoadInterstitialAd();
    AdManager::HideBannerAd();
    // Only the interstitial runs its callback without a manager, because the game continues from
    // it. The rewarded one would grant a reward and the banner one reports a load, and neither
    // took place.
    EXPECT_EQ(called, 1);
    EXPECT_EQ(AdManager::GetBannerRect().height, 0.0f);
    // The two load calls above must stop before the bidding stage when there is no manager.
    EXPECT_EQ(platform::HeaderBidding::requestCount(), 0);
}

}  // namespace
