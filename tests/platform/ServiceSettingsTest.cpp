/*
 * Loads service settings from JSON, mostly from small files written into the fixture's temporary
 * folder, and checks what results. A load publishes its values through the static Get(), so each
 * test calls LoadFile first and reads Get() afterwards. Problems show up as a false return or as
 * warnings in the log capture that the engine fixture starts.
 */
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
    // The file gives "rewarded" only closeEarly, so this shows that a key left out of a present
    // section keeps its default.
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
    // Expected values come from a default-constructed object, so these checks still hold if a
    // default is changed.
    const platform::ServiceSettings defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        eng::logging::BeginCapture();
        WriteFile(dataDir / "bad.json", c.text);
        platform::ServiceSettings::LoadFile(dataDir / "bad.json");
        // The text runs on through the closing quote, so the case for "ads" cannot be met by a
        // warning about "ads.banner.loadSeconds".
        EXPECT_TRUE(eng::logging::CapturedContains(std::string("bad.json: field \"") + c.field + "\": expected",
                                                   eng::LogLevel::Warning));
        const auto& s = platform::ServiceSettings::Get();
        EXPECT_EQ(s.update.result, defaults.update.result);
        EXPECT_DOUBLE_EQ(s.banner.loadSeconds, defaults.banner.loadSeconds);
        EXPECT_DOUBLE_EQ(s.interstitial.revenue, defaults.interstitial.revenue);
        EXPECT_EQ(s.bidding.fill, defaults.bidding.fill);
    }
}

// A number no double can hold is one broken value: named with its field, the rest of the file read.
TEST_F(ServiceSettingsTest, AnOverflowingNumberFallsBackAlone) {
    // The largest double is about 1.8e308, so 1e400 cannot be stored. One good value sits before
    // it in the same object and another in a later section, which shows that neither side of the
    // bad number is lost.
    WriteFile(dataDir / "big.json", R"({"update": {"result": "available", "checkSeconds": 1e400},
        "ads": {"banner": {"revenue": 0.5}}})");
    ASSERT_TRUE(platform::ServiceSettings::LoadFile(dataDir / "big.json"));
    const auto& s = platform::ServiceSettings::Get();
    EXPECT_EQ(s.update.result, "available");
    EXPECT_DOUBLE_EQ(s.update.checkSeconds, platform::ServiceSettings{}.update.checkSeconds);
    EXPECT_DOUBLE_EQ(s.banner.revenue, 0.5);
    // The whole message is pinned, including the 0 to 600 range and the 0.1 default, so changing
    // either in the settings means changing this text too.
    EXPECT_TRUE(eng::logging::CapturedContains(
        "big.json: field \"update.checkSeconds\": expected a number from 0 to 600, got 1e400; using 0.1",
        eng::LogLevel::Warning));
    // This is the JSON library's own wording for such a number; the field warning has to take its
    // place, not join it.
    EXPECT_FALSE(eng::logging::CapturedContains("number overflow", eng::LogLevel::Warning));
}

TEST_F(ServiceSettingsTest, MissingOrBrokenFileUsesTheDefaults) {
    EXPECT_FALSE(platform::ServiceSettings::LoadFile(dataDir / "none.json"));
    EXPECT_TRUE(platform::ServiceSettings::Get().interstitial.fill);
    // A lone opening brace is incomplete JSON, so parsing fails as a whole instead of falling back
    // field by field.
    WriteFile(dataDir / "broken.json", "{");
    EXPECT_FALSE(platform::ServiceSettings::LoadFile(dataDir / "broken.json"));
    EXPECT_TRUE(eng::logging::CapturedContains("broken.json", eng::LogLevel::Warning));
}

}  // namespace
