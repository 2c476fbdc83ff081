/*
 * Plays an attack-counting sample against simulated advertising and reads the outcome from its two
 * labels, the log and the recorded events. MakeSample wires the labels and lets one frame pass;
 * tests that need advertisements also bring the services up. Ten points of health fall with each
 * attack, and reaching zero refills them and asks for an interstitial. A granted reward raises the
 * attack from 1 to 2.
 */
#include "Ad/TemplateSample.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/AdMediation.h"
#include "support/ServicesFixture.h"

namespace {

using game::AdManager;
using game::TemplateSample;

class TemplateSampleTest : public test::ServicesFixture {
protected:
    TemplateSample* MakeSample() {
        atk = eng::GameObject::CreateWith<eng::RectTransform>("Atk")->AddComponent<eng::Text>();
        hp = eng::GameObject::CreateWith<eng::RectTransform>("Hp")->AddComponent<eng::Text>();
        auto* s = eng::GameObject::Create("TemplateSample")->AddComponent<TemplateSample>();
        s->m_playerAtkText = atk;
        s->m_enemyHpText = hp;
        // The frame comes after both labels are assigned, so start-up code that writes to them
        // finds them set.
        Frames(1);
        return s;
    }
    eng::Text* atk = nullptr;
    eng::Text* hp = nullptr;
};

TEST_F(TemplateSampleTest, TenAttacksCountDownThenRequestAnInterstitial) {
    StartAll();
    TemplateSample* s = MakeSample();
    EXPECT_EQ(atk->text, "ATK:1");
    EXPECT_EQ(hp->text, "EnemyHP:10");
    std::vector<std::string> shown;
    for (int i = 0; i < 10; ++i) {
        s->Attack();
        shown.push_back(hp->text);
    }
    // The tenth attack takes the health from 1 to 0 and refills it in the same call, so the label
    // goes from 1 to 10 and never shows 0.
    EXPECT_EQ(shown, (std::vector<std::string>{"EnemyHP:9", "EnemyHP:8", "EnemyHP:7", "EnemyHP:6", "EnemyHP:5",
                                               "EnemyHP:4", "EnemyHP:3", "EnemyHP:2", "EnemyHP:1", "EnemyHP:10"}));
    Frames(1);
    EXPECT_EQ(Count("ad_interstitial_start"), 1);
    EXPECT_TRUE(platform::AdMediation::fullscreenShowing());
}

TEST_F(TemplateSampleTest, WithoutAdvertisingAttacksStillCycleTheHealth) {
    TemplateSample* s = MakeSample();
    for (int i = 0; i < 10; ++i) s->Attack();
    EXPECT_EQ(hp->text, "EnemyHP:10");
    EXPECT_FALSE(platform::AdMediation::fullscreenShowing());
}

TEST_F(TemplateSampleTest, AGrantedRewardMakesFiveAttacksEnough) {
    StartAll();
    TemplateSample* s = MakeSample();
    AdManager::LoadRewardAd();
    // The reward has to be ready before RewardAd is called; a call without one does nothing.
    ASSERT_TRUE(Until([] { return AdManager::isLoadedRewardAd(); }));
    s->RewardAd();
    ASSERT_TRUE(Until([this] { return atk->text == "ATK:2"; }));
    EXPECT_TRUE(eng::logging::CapturedContains("リワード獲得", eng::LogLevel::Info));
    // At 2 points an attack, four attacks leave 10 - 8 = 2, and the fifth reaches 0 and refills to
    // 10.
    for (int i = 0; i < 4; ++i) s->Attack();
    EXPECT_EQ(hp->text, "EnemyHP:2");
    s->Attack();
    EXPECT_EQ(hp->text, "EnemyHP:10");
    EXPECT_EQ(Count("ad_interstitial_start"), 1);
}

TEST_F(TemplateSampleTest, NoRewardWithoutAReadyOneOrWhenClosedEarly) {
    settings.rewarded.closeEarly = true;
    UseSettings();
    StartAll();
    TemplateSample* s = MakeSample();
    s->RewardAd();  // none ready: nothing at all
    Frames(30);
    EXPECT_EQ(atk->text, "ATK:1");
    AdManager::LoadRewardAd();
    ASSERT_TRUE(Until([] { return AdManager::isLoadedRewardAd(); }));
    s->RewardAd();
    // No grant will come to wait for, so the test waits for the end event and then gives a late
    // grant two frames to show itself.
    ASSERT_TRUE(Until([this] { return Count("ad_reward_end") == 1; }));
    Frames(2);
    EXPECT_EQ(atk->text, "ATK:1");
    EXPECT_FALSE(eng::logging::CapturedContains("リワード獲得", eng::LogLevel::Info));
}

TEST_F(TemplateSampleTest, ShowsTheBannerOnceTheAdvertisingIsUp) {
    MakeAll();
    MakeSample();
    // The sample is made without first waiting for the advertising, so this wait covers
    // initialisation as well as the banner.
    ASSERT_TRUE(Until([] { return platform::AdMediation::bannerVisible("ban"); }));
    EXPECT_TRUE(AdManager::isInit());
    Seconds(11);
    EXPECT_TRUE(eng::logging::CapturedContains("表示更新", eng::LogLevel::Info));
}

}  // namespace
