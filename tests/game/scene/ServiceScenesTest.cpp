// The start-up, advertising and analytics managers in the game's scenes, and the advertising
// sample played through the scripted pointer.
#include <gtest/gtest.h>

#include "Ad/AdManager.h"
#include "Ad/AnalyticsManager.h"
#include "core/SystemManager.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/AdMediation.h"
#include "platform/AdOverlayView.h"
#include "platform/SaveData.h"
#include "scene/GameScenes.h"
#include "support/OffscreenWindow.h"
#include "support/ServicesFixture.h"

namespace {

class ServiceScenesTest : public test::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        game::RegisterGameScenes();
    }
    template <class T>
    T* On(const std::string& object) {
        eng::GameObject* go = eng::World::Get().Find(object);
        return go ? go->GetComponent<T>() : nullptr;
    }
    void Tap(const std::string& object) {
        eng::GameObject* go = eng::World::Get().Find(object);
        ASSERT_TRUE(go) << object;
        eng::ScriptedInput::Tap(eng::RectTransform::Of(go)->ScreenCenter());
        // Pressed, released (the click), then the SDK's notice at the start of the next frame.
        Frames(3);
    }
    bool OverlayOpen() {
        auto* v = platform::AdOverlayView::Existing();
        return v && v->fullscreenObject()->activeInHierarchy();
    }
};

TEST_F(ServiceScenesTest, BothScenesCarryTheThreeManagersInTheirOrder) {
    for (const char* scene : {"GameMain", "TemplateSample"}) {
        SCOPED_TRACE(scene);
        eng::SceneManager::LoadSceneImmediate(scene);
        auto* system = On<game::SystemManager>("SystemManager");
        auto* ads = On<game::AdManager>("AdManager");
        auto* analytics = On<game::AnalyticsManager>("AnalyticsManager");
        ASSERT_TRUE(system && ads && analytics);
        EXPECT_EQ(system->ExecutionOrder(), -60);
        EXPECT_EQ(ads->ExecutionOrder(), -50);
        EXPECT_EQ(analytics->ExecutionOrder(), -50);
        EXPECT_FALSE(game::SystemManager::sdkSetting().adUnitIdBanner().empty());
        ASSERT_TRUE(Until([] { return game::AdManager::isInit(); }));
    }
}

TEST_F(ServiceScenesTest, AGameMainRunStoresItsFirstMinuteAtTheEnd) {
    eng::SceneManager::LoadSceneImmediate("GameMain");
    Seconds(61);
    EXPECT_FALSE(platform::SaveData::Exists(game::AnalyticsManager::kSaveKey));
    eng::Engine::NotifyQuit();
    auto record = platform::SaveData::Load<game::AnalyticsSaveData>(game::AnalyticsManager::kSaveKey);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->playMin, 1);
    EXPECT_EQ(record->playCount, 1);
    EXPECT_EQ(Count("D0"), 1);
    EXPECT_EQ(Count("ad_interstitial_starttoload"), 1);
    EXPECT_GE(Count("ad_banner_show"), 1);
    const std::string key = game::SDKSetting::LoadDefault().attributionSdkKey();
    ASSERT_FALSE(key.empty());
    for (auto& e : std::filesystem::recursive_directory_iterator(dataDir)) {
        if (!e.is_regular_file()) continue;
        EXPECT_EQ(ReadFile(e.path()).find(key), std::string::npos) << e.path();
    }
    for (auto& l : eng::logging::Captured()) {
        EXPECT_EQ(l.text.find(key), std::string::npos) << l.text;
    }
}

TEST_F(ServiceScenesTest, TheSamplesButtonsShowTheOverlays) {
    settings.interstitial.showSeconds = 3;
    settings.rewarded.showSeconds = 2;
    settings.rewarded.loadSeconds = 0.5;
    UseSettings();
    eng::SceneManager::LoadSceneImmediate("TemplateSample");
    ASSERT_TRUE(Until([] { return platform::AdMediation::bannerVisible(game::SDKSetting::LoadDefault().adUnitIdBanner()); }));
    // The strip shows once a banner has loaded.
    ASSERT_TRUE(Until([] { return platform::AdOverlayView::Existing()->bannerObject()->activeInHierarchy(); }));
    ASSERT_TRUE(Until([] { return platform::AdMediation::IsInterstitialReady(game::SDKSetting::LoadDefault().adUnitIdInterstitial()); }));
    auto* hp = On<eng::Text>("EnemyHp");
    auto* atk = On<eng::Text>("PlayerAtk");
    ASSERT_TRUE(hp && atk);
    for (int i = 0; i < 9; ++i) Tap("AttackButton");
    EXPECT_EQ(hp->text, "EnemyHP:1");
    EXPECT_FALSE(OverlayOpen());
    Tap("AttackButton");
    EXPECT_EQ(hp->text, "EnemyHP:10");
    EXPECT_TRUE(OverlayOpen());
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.0f);
    // The player closes the interstitial with its button.
    Tap("Close");
    EXPECT_FALSE(OverlayOpen());
    Frames(2);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);

    // The reward button is usable once a rewarded advertisement has loaded.
    auto* reward = On<eng::Button>("RewardButton");
    ASSERT_TRUE(reward);
    ASSERT_TRUE(Until([reward] { return reward->interactable(); }));
    Tap("RewardButton");
    EXPECT_TRUE(OverlayOpen());
    EXPECT_EQ(atk->text, "ATK:1");
    // Watched to its end, it closes by itself headless and grants the reward.
    ASSERT_TRUE(Until([this] { return !OverlayOpen(); }));
    Frames(2);
    EXPECT_EQ(atk->text, "ATK:2");
}

// In a window the overlays wait for the player: an interstitial stays until closed, and a
// rewarded one grants its reward only when watched to the end. Set KS_SERVICE_SCREENSHOTS=<folder>
// to keep the frames as PNG files.
TEST_F(ServiceScenesTest, InAWindowTheOverlaysWaitForTheCloseButton) {
    std::string why;
    eng::SdlBackend* sdl = test::UseOffscreenWindow(why);
    if (!sdl) GTEST_SKIP() << "offscreen rendering unavailable: " << why;
    const char* dir = std::getenv("KS_SERVICE_SCREENSHOTS");
    auto shot = [&](const std::string& name) {
        if (!dir) return;
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(sdl->SaveScreenshot((std::filesystem::path(dir) / (name + ".png")).string())) << name;
    };
    settings.interstitial.showSeconds = 0.3;
    settings.rewarded.showSeconds = 0.3;
    UseSettings();
    eng::SceneManager::LoadSceneImmediate("TemplateSample");
    ASSERT_TRUE(Until([] { return platform::AdMediation::IsInterstitialReady(game::SDKSetting::LoadDefault().adUnitIdInterstitial()); }));
    Frames(1);
    shot("sample");
    for (int i = 0; i < 10; ++i) Tap("AttackButton");
    Seconds(0.6);  // well past its length
    EXPECT_TRUE(OverlayOpen());
    shot("interstitial");
    Tap("Close");
    EXPECT_FALSE(OverlayOpen());

    auto* reward = On<eng::Button>("RewardButton");
    auto* atk = On<eng::Text>("PlayerAtk");
    ASSERT_TRUE(Until([reward] { return reward->interactable(); }));
    // Closed early: nothing granted.
    Tap("RewardButton");
    EXPECT_TRUE(OverlayOpen());
    shot("rewarded");
    Tap("Close");
    ASSERT_TRUE(Until([reward] { return reward->interactable(); }));
    EXPECT_EQ(atk->text, "ATK:1");
    // Watched to the end, then closed: the reward.
    Tap("RewardButton");
    Seconds(0.5);
    EXPECT_TRUE(OverlayOpen());
    shot("rewarded_watched");
    Tap("Close");
    Frames(2);
    EXPECT_EQ(atk->text, "ATK:2");
}

}  // namespace
