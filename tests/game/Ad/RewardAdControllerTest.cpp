/*
 * Runs the controller of a rewarded-advertisement button inside a simulated game and checks when
 * the button can be pressed and when the loading indicator shows. MakeButton builds the button,
 * the indicator and the controller that ties them together. One test brings the services up and
 * follows the change from waiting to ready; the other leaves them down and expects the waiting
 * state to last.
 */
#include "Ad/RewardAdController.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "support/ServicesFixture.h"

namespace {

using game::AdManager;
using game::RewardAdController;

class RewardAdControllerTest : public test::ServicesFixture {
protected:
    RewardAdController* MakeButton() {
        auto* go = eng::GameObject::CreateWith<eng::RectTransform>("RewardButton");
        button = go->AddComponent<eng::Button>();
        loading = eng::GameObject::Create("Loading");
        eng::BuildScope build;  // wire the fields before the controller wakes
        auto* c = go->AddComponent<RewardAdController>();
        c->m_adButton = button;
        c->m_loadingObj = loading;
        return c;
    }
    eng::Button* button = nullptr;
    eng::GameObject* loading = nullptr;
};

TEST_F(RewardAdControllerTest, ButtonWaitsForALoadedRewardedAdvertisement) {
    // A load time above zero leaves a gap between the end of initialisation and the finished load,
    // which the second disabled check needs.
    settings.rewarded.loadSeconds = 0.5;
    UseSettings();
    MakeAll();
    MakeButton();
    Frames(1);
    EXPECT_FALSE(button->interactable());
    EXPECT_TRUE(loading->activeSelf());
    ASSERT_TRUE(Until([] { return AdManager::isInit(); }));
    // Initialisation alone must not enable the button; a loaded advertisement is needed too.
    EXPECT_FALSE(button->interactable());
    ASSERT_TRUE(Until([this] { return button->interactable(); }));
    EXPECT_TRUE(AdManager::isLoadedRewardAd());
    EXPECT_FALSE(loading->activeSelf());
    // A click with one loaded leaves the button usable and the indicator hidden.
    button->Press();
    EXPECT_TRUE(button->interactable());
    EXPECT_FALSE(loading->activeSelf());
}

TEST_F(RewardAdControllerTest, WithoutAdvertisingTheButtonStaysDisabled) {
    MakeButton();
    Frames(60);
    EXPECT_FALSE(button->interactable());
    EXPECT_TRUE(loading->activeSelf());
}

}  // namespace
