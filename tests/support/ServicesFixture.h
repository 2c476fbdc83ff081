// Fixture for the start-up, advertising and analytics managers: a temporary data folder, stand-in
// services that answer within a frame or two, and helpers that place the managers as a scene does.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "Ad/AdManager.h"
#include "Ad/AnalyticsManager.h"
#include "Ad/SDKSetting.h"
#include "core/SystemManager.h"
#include "engine/core/GameObject.h"
#include "platform/ServiceSettings.h"
#include "support/DataFolderFixture.h"

namespace test {

class ServicesFixture : public DataFolderFixture {
protected:
    void SetUp() override {
        DataFolderFixture::SetUp();
        settings.update.checkSeconds = 0;
        settings.mediationInitSeconds = 0;
        settings.bidding.seconds = 0;
        settings.banner = {true, 0, false, 0.001, 0, false};
        settings.interstitial = {true, 0, false, 0.01, 0.1, false};
        settings.rewarded = {true, 0, false, 0.02, 0.1, false};
        platform::ServiceSettings::Use(settings);
    }
    void UseSettings() { platform::ServiceSettings::Use(settings); }

    // The ids and keys every manager test uses.
    static game::SDKSetting TestIds() {
        return game::SDKSetting::FromJson({{"adUnitIdBanner", "ban"}, {"adUnitIdInterstitial", "inter"},
                                           {"adUnitIdReward", "rew"}, {"attributionSdkKey", "test-secret-key-77"},
                                           {"biddingAppId", "app"}, {"biddingAdUnitIdBanner", "bid-ban"},
                                           {"biddingAdUnitIdInterstitial", "bid-inter"}, {"biddingAdUnitIdReward", "bid-rew"}},
                                          "test");
    }
    game::SystemManager* MakeSystem() {
        auto* sm = eng::GameObject::Create("SystemManager")->AddComponent<game::SystemManager>();
        sm->m_sdkSetting = TestIds();
        return sm;
    }
    game::AnalyticsManager* MakeAnalytics() {
        return eng::GameObject::Create("AnalyticsManager")->AddComponent<game::AnalyticsManager>();
    }
    game::AdManager* MakeAds() { return eng::GameObject::Create("AdManager")->AddComponent<game::AdManager>(); }
    // The three managers, as "GameMain" places them.
    void MakeAll() {
        MakeSystem();
        MakeAnalytics();
        MakeAds();
    }
    // Runs frames until `done` holds (at most `limit` frames); false when it never did.
    template <class F>
    bool Until(F done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) Frames(1);
        return done();
    }
    // Everything up, with the first interstitial loaded.
    void StartAll() {
        MakeAll();
        ASSERT_TRUE(Until([] { return game::AdManager::isInit() && game::AdManager::isLoadedInterstitialAd(); }));
    }
    int Count(const std::string& name) const {
        auto names = EventNames();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    platform::ServiceSettings settings;
};

}  // namespace test
