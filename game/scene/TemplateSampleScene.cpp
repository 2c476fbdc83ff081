/*
 * Builds the advertising sample in one pass: managers, camera, a canvas with labels and buttons,
 * and then the two components that drive them. The components hold pointers to the widgets, so the
 * widgets are created first and handed over before the components wake. Clicks reach the sample
 * through handlers that check it still exists.
 */
#include "scene/TemplateSampleScene.h"

#include "Ad/RewardAdController.h"
#include "Ad/TemplateSample.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/EventUiKit.h"
#include "scene/ServiceManagers.h"

namespace game {

namespace {
using K = EventUiKit;
constexpr eng::Color kInk = eng::Color::Hex(0x1b2230);
constexpr eng::Color kPanel = eng::Color::Hex(0x2a3446);
constexpr eng::Color kWhite = eng::Color::White();
constexpr eng::Color kRed = eng::Color::Hex(0xd9534f);
constexpr eng::Color kGold = eng::Color::Hex(0xf2c14e);
constexpr eng::Color kTeal = eng::Color::Hex(0x3fb8af);
}  // namespace

void BuildTemplateSampleScene() {
    BuildServiceManagers();

    auto* camGo = eng::GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->AddComponent<eng::Camera>()->backgroundColor = kInk;
    camGo->transform()->SetPosition({0, 0, -10});

    eng::Canvas* canvas = K::MakeCanvas("SampleCanvas", 0);
    eng::RectTransform* col = K::Column(canvas->transform());
    K::Label(col, "Title", "Advertising sample", K::kTop, {0, -160}, {1000, 120}, 72, kGold, eng::TextAlign::Center, true);
    // Created empty, like the enemy's health label; both are handed to TemplateSample below.
    eng::Text* atk = K::Label(col, "PlayerAtk", "", K::kCentre, {0, 520}, {900, 110}, 80, kWhite, eng::TextAlign::Center, true);

    // The sample enemy: a panel carrying its health.
    K::Panel(col, "Enemy", K::kCentre, {0, 160}, {520, 420}, kPanel);
    K::Panel(col, "EnemyBody", K::kCentre, {0, 200}, {260, 260}, kRed, eng::ShapeKind::Circle);
    // The panel is centred at 160 and 420 high, so it spans -50 to 370; this 100 high label fills
    // its lowest strip, under the circle.
    eng::Text* hp = K::Label(col, "EnemyHp", "", K::kCentre, {0, 0}, {500, 100}, 64, kWhite, eng::TextAlign::Center, true);

    eng::Button* attack = K::Button(col, "AttackButton", "Attack", K::kCentre, {0, -260}, {640, 170}, kRed, 64);
    eng::Button* reward = K::Button(col, "RewardButton", "Reward: ATK +1", K::kCentre, {0, -480}, {640, 170}, kTeal, 56);
    // A child of the reward button, so it moves with the button.
    eng::Text* loading = K::Label(reward->transform(), "Loading", "Loading ad...", K::kBottom, {0, -50}, {640, 70}, 40,
                                  kWhite, eng::TextAlign::Center, false, 2);

    auto* driverGo = eng::GameObject::Create("TemplateSample");
    // The scope lasts until the function returns, so it also covers the RewardAdController added
    // at the end.
    eng::BuildScope build;  // wire the scene values before the components wake
    auto* sample = driverGo->AddComponent<TemplateSample>();
    sample->m_playerAtkText = atk;
    sample->m_enemyHpText = hp;
    // The handlers capture this reference by value, not the raw pointer, so a click after the
    // sample is gone does nothing.
    eng::Ref<TemplateSample> s = sample;
    attack->onClick += [s] {
        if (s) s->Attack();
    };
    reward->onClick += [s] {
        if (s) s->RewardAd();
    };
    auto* controller = reward->gameObject()->AddComponent<RewardAdController>();
    controller->m_adButton = reward;
    controller->m_loadingObj = loading->gameObject();
}

}  // namespace game
