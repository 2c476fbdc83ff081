#include "Ad/SDKSetting.h"

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "support/EngineFixture.h"

namespace {

using game::SDKSetting;

class SDKSettingTest : public test::EngineFixture {};

TEST_F(SDKSettingTest, TheBuildsAssetHoldsAllEightValues) {
    SDKSetting s = SDKSetting::LoadDefault();
    for (const auto& f : SDKSetting::kFields) EXPECT_FALSE((s.*(f.member)).empty()) << f.key;
    for (auto& l : eng::logging::Captured()) EXPECT_LT(l.level, eng::LogLevel::Warning) << l.text;
    // Every value is distinct, so no call can pick up the wrong id unnoticed.
    std::set<std::string> values;
    for (const auto& f : SDKSetting::kFields) values.insert(s.*(f.member));
    EXPECT_EQ(values.size(), 8u);
}

TEST_F(SDKSettingTest, EmptyValuesAreAccepted) {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& f : SDKSetting::kFields) j[f.key] = "";
    SDKSetting s = SDKSetting::FromJson(j, "empty.json");
    EXPECT_EQ(s.attributionSdkKey(), "");
    EXPECT_TRUE(eng::logging::Captured().empty());
}

TEST_F(SDKSettingTest, BrokenFieldsAreNamedButTheirValuesNeverShown) {
    nlohmann::json j = {{"adUnitIdBanner", "b"}, {"attributionSdkKey", {{"value", "hidden-key-value"}}}};
    SDKSetting s = SDKSetting::FromJson(j, "mine.json");
    EXPECT_EQ(s.adUnitIdBanner(), "b");
    EXPECT_EQ(s.attributionSdkKey(), "");
    EXPECT_TRUE(eng::logging::CapturedContains("mine.json: \"attributionSdkKey\" must be a text", eng::LogLevel::Warning));
    EXPECT_TRUE(eng::logging::CapturedContains("mine.json: \"biddingAppId\" is missing", eng::LogLevel::Warning));
    for (auto& l : eng::logging::Captured()) EXPECT_EQ(l.text.find("hidden-key-value"), std::string::npos);
}

}  // namespace
