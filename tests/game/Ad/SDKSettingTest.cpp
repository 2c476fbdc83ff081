/*
 * Checks how the advertising settings are read from the bundled asset, from a JSON object in
 * memory and from files written to a temporary directory. A bad field must come out as an empty
 * string with a warning that names it, while text that cannot be parsed gives an error. The tests
 * read the captured log for both purposes: to find the expected messages and to prove that the
 * key's text is in none of them.
 */
#include "Ad/SDKSetting.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Resources.h"
#include "support/EngineFixture.h"

namespace {

using game::SDKSetting;

class SDKSettingTest : public test::EngineFixture {};

TEST_F(SDKSettingTest, TheBuildsAssetHoldsAllEightValues) {
    SDKSetting s = SDKSetting::LoadDefault();
    // kFields pairs a JSON key with a pointer to member, so a loop over it reads the fields
    // without naming them.
    for (const auto& f : SDKSetting::kFields) EXPECT_FALSE((s.*(f.member)).empty()) << f.key;
    for (auto& l : eng::logging::Captured()) EXPECT_LT(l.level, eng::LogLevel::Warning) << l.text;
    // Every value is distinct, so no call can pick up the wrong id unnoticed.
    std::set<std::string> values;
    for (const auto& f : SDKSetting::kFields) values.insert(s.*(f.member));
    // A set drops duplicates: two equal ids among the eight would leave seven entries.
    EXPECT_EQ(values.size(), 8u);
}

TEST_F(SDKSettingTest, EmptyValuesAreAccepted) {
    nlohmann::json j = nlohmann::json::object();
    // An empty string has the right type, so unlike a missing field it must not cause a warning.
    for (const auto& f : SDKSetting::kFields) j[f.key] = "";
    SDKSetting s = SDKSetting::FromJson(j, "empty.json");
    EXPECT_EQ(s.attributionSdkKey(), "");
    EXPECT_TRUE(eng::logging::Captured().empty());
}

TEST_F(SDKSettingTest, BrokenFieldsAreNamedButTheirValuesNeverShown) {
    // The key is an object here, so its type is wrong while its nested text could still slip into
    // a message. Six further fields are missing.
    nlohmann::json j = {{"adUnitIdBanner", "b"}, {"attributionSdkKey", {{"value", "hidden-key-value"}}}};
    SDKSetting s = SDKSetting::FromJson(j, "mine.json");
    EXPECT_EQ(s.adUnitIdBanner(), "b");
    EXPECT_EQ(s.attributionSdkKey(), "");
    EXPECT_TRUE(eng::logging::CapturedContains(
        "mine.json: field \"attributionSdkKey\": expected a string, got object (not shown); using \"\"", eng::LogLevel::Warning));
    EXPECT_TRUE(eng::logging::CapturedContains(
        "mine.json: field \"biddingAppId\": expected a string, got nothing (field missing)", eng::LogLevel::Warning));
    for (auto& l : eng::logging::Captured()) EXPECT_EQ(l.text.find("hidden-key-value"), std::string::npos);
}

// A broken file: one bad value leaves only its own field empty, and no message holds the key.
class SDKSettingFileTest : public SDKSettingTest {
protected:
    // The process id keeps test processes that run side by side out of each other's directory.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("ks_sdk_setting_" + std::to_string(getpid()));
    void SetUp() override {
        SDKSettingTest::SetUp();
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        SDKSettingTest::TearDown();
    }
    SDKSetting LoadText(const std::string& text) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Load reads it.
        std::ofstream(dir / "SDKSetting.json") << text;
        return SDKSetting::Load(dir / "SDKSetting.json");
    }
    void ExpectKeyNeverShown() {
        for (auto& l : eng::logging::Captured()) EXPECT_EQ(l.text.find("s3cr3t-key"), std::string::npos) << l.text;
    }
};

TEST_F(SDKSettingFileTest, OneBadNumberEmptiesOnlyItsField) {
    // 1e400 is beyond the range of a double (about 1.8e308), so the number cannot be represented.
    // That must cost only this field, not the whole file.
    SDKSetting s = LoadText(R"({"adUnitIdBanner": 1e400, "adUnitIdInterstitial": "i", "adUnitIdReward": "r",
        "attributionSdkKey": "s3cr3t-key", "biddingAppId": "a", "biddingAdUnitIdBanner": "bb",
        "biddingAdUnitIdInterstitial": "bi", "biddingAdUnitIdReward": "br"})");
    EXPECT_EQ(s.adUnitIdBanner(), "");
    EXPECT_EQ(s.adUnitIdInterstitial(), "i");
    EXPECT_EQ(s.attributionSdkKey(), "s3cr3t-key");
    EXPECT_EQ(s.biddingAdUnitIdReward(), "br");
    EXPECT_TRUE(eng::logging::CapturedContains(
        "SDKSetting.json: field \"adUnitIdBanner\": expected a string, got number (not shown); using \"\"",
        eng::LogLevel::Warning));
    ExpectKeyNeverShown();
}

TEST_F(SDKSettingFileTest, ABrokenKeyIsNamedButNeverShown) {
    // A key written as a number, and a file cut short just after the key.
    LoadText(R"({"attributionSdkKey": 123456789})");
    EXPECT_TRUE(eng::logging::CapturedContains("field \"attributionSdkKey\": expected a string, got number (not shown)",
                                               eng::LogLevel::Warning));
    EXPECT_FALSE(eng::logging::CapturedContains("123456789", eng::LogLevel::Warning));
    // The comma after the key is missing, so parsing stops right behind it, where a message
    // quoting the last input would reveal it.
    SDKSetting s = LoadText(R"({"adUnitIdBanner": "b", "attributionSdkKey": "s3cr3t-key" "biddingAppId": "a"})");
    // The banner id before the error was well formed, but a failed parse keeps nothing.
    EXPECT_EQ(s.adUnitIdBanner(), "");
    EXPECT_TRUE(eng::logging::CapturedContains("SDKSetting.json: not valid JSON at line 1", eng::LogLevel::Error));
    ExpectKeyNeverShown();
}

}  // namespace
