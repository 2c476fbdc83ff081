/*
 * Sends events and attribution calls through the platform services and then reads back what was
 * recorded in the fixture's data folder. Analytics events and attribution events end up in the
 * same list, so the tests compare names, parameters and their JSON types there. Answers that come
 * through a callback are looked for only after a frame has been run.
 */
#include <gtest/gtest.h>

#include "platform/AdMediation.h"
#include "platform/AnalyticsSdk.h"
#include "platform/Attribution.h"
#include "platform/ServiceSettings.h"
#include "support/DataFolderFixture.h"

namespace {

class AnalyticsAttributionTest : public test::DataFolderFixture {};

TEST_F(AnalyticsAttributionTest, EventsAreWrittenAtOnceOnePerLine) {
    platform::AnalyticsSdk::LogEvent("plain");
    platform::AnalyticsSdk::LogEvent("mixed", {{"s", "text"}, {"i", int64_t{7}}, {"d", 0.25}});
    platform::AnalyticsSdk::LogEvent("one", "count", int64_t{3});
    auto e = Events();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0]["name"], "plain");
    EXPECT_TRUE(e[0]["params"].empty());
    EXPECT_EQ(e[1]["params"]["s"], "text");
    // The two number checks keep 7 stored as an integer and 0.25 as a float, so the parameter type
    // survives the trip through JSON.
    EXPECT_TRUE(e[1]["params"]["i"].is_number_integer());
    EXPECT_TRUE(e[1]["params"]["d"].is_number_float());
    EXPECT_EQ(e[2]["params"]["count"], 3);
}

TEST_F(AnalyticsAttributionTest, DependencyCheckAnswersAtTheNextFrame) {
    for (bool available : {true, false}) {
        platform::ServiceSettings s;
        s.analyticsAvailable = available;
        platform::ServiceSettings::Use(s);
        // Declared inside the loop so that the second pass starts empty and cannot pass on the
        // first pass's answer.
        std::optional<platform::DependencyStatus> got;
        platform::AnalyticsSdk::CheckAndFixDependenciesAsync([&](platform::DependencyStatus st) { got = st; });
        EXPECT_FALSE(got);
        Frames(1);
        EXPECT_EQ(got, available ? platform::DependencyStatus::Available : platform::DependencyStatus::UnavailableOther);
    }
}

TEST_F(AnalyticsAttributionTest, AttributionRecordsConnectsAndRevenueButNeverItsKey) {
    const std::string key = "secret-attribution-key-123";
    auto& sdk = platform::AttributionSdk::SharedInstance(key);
    EXPECT_EQ(&sdk, &platform::AttributionSdk::SharedInstance(key));
    sdk.SetStoreType(platform::AttributionStoreType::GooglePlay);
    sdk.Connect();
    sdk.SubscribeForRevenueReports();
    sdk.SubscribeForRevenueReports();  // a second subscription changes nothing
    // Raises the revenue event by hand. If the second subscription had added another handler, a
    // third name would show up in the list below.
    platform::AdMediation::OnImpressionRevenue()(platform::AdInfo{"unit", "INTER", "Net", "", 0.5});
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"attribution_connect", "attribution_ad_revenue"}));
    EXPECT_EQ(Events()[0]["params"]["store"], "google_play");
    EXPECT_EQ(Events()[1]["params"]["revenue"], 0.5);
    // Searches the raw text, so the key would be found in any field of any event.
    EXPECT_EQ(ReadFile(dataDir / "analytics" / "events.jsonl").find(key), std::string::npos);
    for (auto& l : eng::logging::Captured()) EXPECT_EQ(l.text.find(key), std::string::npos);
}

TEST_F(AnalyticsAttributionTest, ConnectWithoutAKeyIsRefused) {
    platform::AttributionSdk::SharedInstance("").Connect();
    EXPECT_EQ(platform::AttributionSdk::SharedInstance("").connectCount(), 0);
    EXPECT_TRUE(Events().empty());
}

}  // namespace
