#include "platform/ServiceSettings.h"

#include <gtest/gtest.h>

#include "support/DataFolderFixture.h"

namespace {

class ServiceSettingsTest : public test::DataFolderFixture {};

TEST_F(ServiceSettingsTest, TheCommittedFileLoadsWithoutWarnings) {
    EXPECT_TRUE(platform::ServiceSettings::LoadFile(platform::ServiceSettings::DefaultFile()));
    for (auto& l : eng::logging::Captured()) EXPECT_NE(l.level, eng::LogLevel::Warning) << l.text;
    EXPECT_EQ(platform::ServiceSettings::Get().update.result, "none");
}

TEST_F(ServiceSettingsTest, FileValuesSelectTheOutcomes) {
    WriteFile(dataDir / "s.json", R"({"update": {"result": "available", "flowSeconds": 1.5},
        "ads": {"interstitial": {"fill": false, "loadSeconds": 0.25}, "rewarded": {"closeEarly": true}},
        "bidding": {"fill": false}, "analytics": {"available": false}})");
    ASSERT_TRUE(platform::ServiceSettings::LoadFile(dataDir / "s.json"));
    const auto& s = platform::ServiceSettings::Get();
    EXPECT_EQ(s.update.result, "available");
    EXPECT_DOUBLE_EQ(s.update.flowSeconds, 1.5);
    EXPECT_FALSE(s.interstitial.fill);
    EXPECT_DOUBLE_EQ(s.interstitial.loadSeconds, 0.25);
    EXPECT_TRUE(s.rewarded.closeEarly);
    EXPECT_TRUE(s.rewarded.fill);
    EXPECT_FALSE(s.bidding.fill);
    EXPECT_FALSE(s.analyticsAvailable);
}

TEST_F(ServiceSettingsTest, BadValuesAreNamedWithFileAndFieldAndKeepTheirDefaults) {
    struct Case {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"update": {"result": "maybe"}})", "update.result"},
        {R"({"ads": {"banner": {"loadSeconds": -1}}})", "ads.banner.loadSeconds"},
        {R"({"ads": {"interstitial": {"revenue": "lots"}}})", "ads.interstitial.revenue"},
        {R"({"bidding": {"fill": 1}})", "bidding.fill"},
        {R"({"ads": []})", "ads"},
    };
    const platform::ServiceSettings defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        eng::logging::BeginCapture();
        WriteFile(dataDir / "bad.json", c.text);
        platform::ServiceSettings::LoadFile(dataDir / "bad.json");
        EXPECT_TRUE(eng::logging::CapturedContains(std::string("bad.json: \"") + c.field + "\"", eng::LogLevel::Warning));
        const auto& s = platform::ServiceSettings::Get();
        EXPECT_EQ(s.update.result, defaults.update.result);
        EXPECT_DOUBLE_EQ(s.banner.loadSeconds, defaults.banner.loadSeconds);
        EXPECT_DOUBLE_EQ(s.interstitial.revenue, defaults.interstitial.revenue);
        EXPECT_EQ(s.bidding.fill, defaults.bidding.fill);
    }
}

TEST_F(ServiceSettingsTest, MissingOrBrokenFileUsesTheDefaults) {
    EXPECT_FALSE(platform::ServiceSettings::LoadFile(dataDir / "none.json"));
    EXPECT_TRUE(platform::ServiceSettings::Get().interstitial.fill);
    WriteFile(dataDir / "broken.json", "{");
    EXPECT_FALSE(platform::ServiceSettings::LoadFile(dataDir / "broken.json"));
    EXPECT_TRUE(eng::logging::CapturedContains("broken.json", eng::LogLevel::Warning));
}

}  // namespace
