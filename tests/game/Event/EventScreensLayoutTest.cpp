// The built screens as a player meets them: every button a tap must reach lies on the screen and
// is the topmost thing under the finger, on a phone and in desktop windows of other shapes, and
// the game's real card texts and long result figures fit their boxes.
//
// With KS_EVENT_SCREENSHOTS=<folder> set, the screens are also rendered on SDL's offscreen driver
// and written there as PNG files (start, hud, levelup, levelup-reroll, gameover, gameclear).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Event/PauseButtonControl.h"
#include "EventTestSupport.h"
#include "engine/backend/Engine.h"
#include "engine/backend/SdlBackend.h"
#include "support/OffscreenWindow.h"
#include "engine/core/DataAssets.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace {

using W = game::WeaponType;

// One window shape, in pixels, to run the layout test on.
struct ScreenSize {
    int width, height;
    const char* what;
};

class EventLayoutTest : public test::EventSceneFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        EventSceneFixture::SetUp();
        // The size is set before the scene is built, so the screens are laid out for this shape
        // from the start.
        eng::Input::SetScreenSize(GetParam().width, GetParam().height);
        BuildScene();
        StartPlay();
    }
    // The button is on the screen and a tap at its centre would press it.
    void ExpectReachable(eng::Button* button, const std::string& what) {
        // Leaves this helper on null, before the pointer is used below. It does not end the
        // calling test.
        ASSERT_NE(button, nullptr) << what;
        eng::RectTransform* rect = eng::RectTransform::Of(button->gameObject());
        eng::Rect r = rect->ScreenRect();
        // Half a pixel of slack on each side absorbs rounding in the layout.
        EXPECT_GE(r.x, -0.5f) << what;
        EXPECT_GE(r.y, -0.5f) << what;
        EXPECT_LE(r.x + r.width, GetParam().width + 0.5f) << what;
        EXPECT_LE(r.y + r.height, GetParam().height + 0.5f) << what;
        // The smallest allowed width is 40 pixels at a height of 1920 and shrinks with the screen:
        // about 26.7 at 1280 and 16.7 at 800.
        EXPECT_GE(r.width, 40.0f * GetParam().height / 1920.0f) << what << " is too small to hit";
        // Asks for the topmost selectable at the centre, so a button covered by another one fails
        // even if it lies fully on the screen.
        EXPECT_EQ(eng::UISystem::SelectableAt(rect->ScreenCenter()), button) << what;
    }
    void Tap(eng::Button* button) {
        eng::ScriptedInput::Tap(eng::RectTransform::Of(button->gameObject())->ScreenCenter());
        // Gives the press and the release frames of their own to be handled in.
        Frames(3);
    }
};

TEST_P(EventLayoutTest, EveryButtonIsReachableByATap) {
    eng::Button* pause = screens.pauseButton->GetComponentInChildren<eng::Button>();
    ExpectReachable(pause, "pause button");
    Tap(pause);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    // The second tap has to work while the time scale is 0, so input must not depend on game time.
    Tap(pause);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);

    player->LevelUp();
    Seconds(1.7);
    for (int i = 0; i < 3; ++i) ExpectReachable(screens.levelup->CardButton(i), "card " + std::to_string(i));
    ExpectReachable(screens.levelup->rerollButton.Get(), "reroll button");
    Tap(screens.levelup->CardButton(1));
    EXPECT_FALSE(screens.levelup->IsOpen());
    // The card taken brings a second weapon beside the one the player started with.
    EXPECT_EQ(player->WeaponCount(), 2);

    gm->GameOverEvent();
    Seconds(4.2);
    ExpectReachable(screens.gameover->returnButton.Get(), "return button");
}

INSTANTIATE_TEST_SUITE_P(Screens, EventLayoutTest,
                         ::testing::Values(ScreenSize{1080, 1920, "phone"}, ScreenSize{1170, 2532, "tall phone"},
                                           ScreenSize{720, 1280, "portrait window"},
                                           ScreenSize{1280, 800, "landscape window"}),
                         [](const auto& info) {
                             // GoogleTest allows no spaces or dashes in these names, so the sizes
                             // are joined with an x, as in 1080x1920.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// ---- texts ----------------------------------------------------------------------------------

class EventTextFitTest : public test::EventSceneFixture {
protected:
    // Registers the game's weapon template names with the display names of their new-weapon cards.
    void RegisterGameWeaponNames() {
        // Index k ties together this list, the display names below and the value k of WeaponType.
        // An entry in the wrong place would give a weapon the wrong name.
        const char* templates[] = {"WeaponBullet",     "WeaponOrbitOrb",     "WeaponFamiliarFairy", "WeaponJacksField",
                                   "WeaponPulseWave",  "WeaponComet",        "WeaponFamiliarWolf",  "WeaponWindCutter",
                                   "WeaponMineVolt",   "WeaponTornadeTrap",  "WeaponFireball"};
        const char* names[] = {"Mana Bullet", "Orbit Orb", "Familiar Fairy", "Jacks Field", "Pulse Wave", "Comet",
                               "Familiar Wolf", "Wind Cutter", "Mine Volt", "Tornado Trap", "Fireball"};
        // Only the template's type and name data are needed for the cards, so the factory builds
        // nothing and returns null. Instantiating one of these templates would yield no weapon.
        for (int k = 0; k < 11; ++k)
            eng::Templates::Register(templates[k], [](const eng::TemplateInfo&) { return nullptr; },
                                     eng::TemplateInfo{templates[k],
                                                       {{"type", game::EnumName(static_cast<W>(k))},
                                                        {"weaponName", names[k]}},
                                                       {}});
    }
    static void ExpectFits(eng::Text* text, const std::string& what) {
        // Missing or hidden texts pass without a check, so a caller must activate a screen before
        // measuring it.
        if (!text || !text->gameObject()->activeInHierarchy()) return;
        eng::Vec2 box = eng::RectTransform::Of(text->gameObject())->size();
        EXPECT_LE(text->preferredHeight(), box.y + 1.0f) << what << ": \"" << text->text << "\"";
        // Wrapped text breaks at the box's edge and overflows in height, so the width matters only
        // for text that does not wrap.
        if (!text->wordWrap) {
            EXPECT_LE(text->preferredWidth(), box.x + 1.0f) << what << ": \"" << text->text << "\"";
        }
    }
    // Every shown text under an object fits its box.
    static void ExpectAllFit(eng::GameObject* root, const std::string& what) {
        for (eng::Text* t : root->GetComponentsInChildren<eng::Text>()) ExpectFits(t, what + " " + t->gameObject()->name);
    }
};

TEST_F(EventTextFitTest, EveryCardOfTheGameFitsItsCard) {
    // Comes before the scene and the cards, which need the weapon names to show their texts.
    RegisterGameWeaponNames();
    BuildScene();
    std::vector<std::string> ids;
    // The ids are taken from the file names, so a card added to the folder is tested without a
    // change here.
    for (const auto& entry : std::filesystem::directory_iterator(eng::Resources::Root() / "data" / "levelup_items"))
        ids.push_back(entry.path().stem().string());
    // An empty folder would otherwise let the loop below pass without having checked a card.
    ASSERT_FALSE(ids.empty());
    game::LevelupItemElement* card = screens.levelup->elements[0].Get();
    // Without this the texts count as hidden, and ExpectFits would skip them all.
    screens.levelup->canvas->gameObject()->SetActive(true);
    for (const std::string& id : ids) {
        auto item = eng::DataAssets::Get<game::LevelUpItem>(id);
        ASSERT_NE(item, nullptr) << id;
        // One card object shows every item in turn, so each is measured in the same box.
        card->SetItem(item);
        ExpectAllFit(card->gameObject(), id);
        EXPECT_FALSE(card->targetWeaponText->text.empty()) << id;
    }
    ExpectAllFit(screens.levelup->canvas->gameObject(), "level-up screen");
}

TEST_F(EventTextFitTest, LongResultFiguresFitThePanel) {
    BuildScene();
    game::ResultEventControl* over = screens.gameover;
    // Shown directly instead of through a game over, which lets the test choose the figures
    // itself.
    over->canvas->SetActive(true);
    // Long values are used on purpose: a figure that fits at its widest also fits when it is
    // shorter.
    over->playTimeValue->SetText("59:59");
    over->WPMValue->SetText("123456");
    over->accuracyValue->SetText(game::ResultEventControl::AccuracyText(100.0f, 9999));
    over->bestWeaponValue->SetText(game::ResultEventControl::BestWeaponText("Familiar Fairy", 12345.6f));
    ExpectAllFit(over->canvas.Get(), "result screen");
}

TEST_F(EventTextFitTest, TheStartScreenAndThePlayersDisplayFit) {
    BuildScene();
    ExpectAllFit(screens.gamestart->canvas.Get(), "start screen");
    StartPlay();
    player->Damage(99, {});
    Frames(1);
    // The timer gets a two-digit value, so its text is measured along with the rest of the
    // display.
    screens.bossTimer->SetTimer(99.0f);
    Frames(1);
    ExpectAllFit(screens.playerUI, "player's display");
}

// ---- screenshots (on request) -------------------------------------------------------------------

class EventScreenshotTest : public test::EventSceneFixture {};

TEST_F(EventScreenshotTest, WritesEveryScreen) {
    const char* dir = std::getenv("KS_EVENT_SCREENSHOTS");
    if (!dir) GTEST_SKIP() << "set KS_EVENT_SCREENSHOTS=<folder> to write the screens as PNG files";
    std::string why;
    eng::SdlBackend* sdl = test::UseOffscreenWindow(why);
    if (!sdl) GTEST_SKIP() << "offscreen rendering unavailable: " << why;
    // Creates missing parent folders too, and accepts a folder that is already there.
    std::filesystem::create_directories(dir);
    auto shot = [&](const std::string& name) {
        // Runs a frame first, so the picture shows the state the test has just set up and not the
        // one before.
        Frames(1);
        EXPECT_TRUE(sdl->SaveScreenshot((std::filesystem::path(dir) / (name + ".png")).string())) << name;
    };

    auto* cam = eng::GameObject::Create("Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<eng::Camera>()->backgroundColor = eng::Color::Hex(0x2a3f63);
    BuildScene();
    shot("start");
    StartPlay();
    GiveWeapon(W::orbitOrb);
    GiveWeapon(W::comet);
    auto upgrade = test::UpgradeCard(W::manaBullet, "sharp");
    player->LevelupComplete(*upgrade);
    player->Damage(35, {});
    player->EnemyKilled(420);  // the cards above cost their experience: 90 of 140 now
    Frames(2);
    shot("hud");
    // 90 + 60 = 150 passes the 140 needed, which opens the level-up screen.
    player->EnemyKilled(60);
    Seconds(1.7);
    shot("levelup");
    screens.levelup->RerollAction();
    Seconds(0.8);
    shot("levelup-reroll");
    // Takes the first card, which closes the level-up screen before the pause is pictured.
    screens.levelup->EventEnd(0);
    Frames(1);
    screens.pauseButton->OnClickPauseButton();
    shot("paused");
    // A second click resumes play, so time runs again for the result screen.
    screens.pauseButton->OnClickPauseButton();
    player->SetPerfectInputCount(42);
    player->SetMissInputCount(6);
    player->WeaponList()[0]->SetTotalDamage(4321);
    // The play time is derived from this start, so moving it back 75 seconds stands for 1 minute
    // 15 of play.
    gm->startTime = eng::Time::time() - 75.0f;  // as if the run had lasted 75 seconds
    gm->GameOverEvent();
    Seconds(4.5);
    shot("gameover");
    // Both endings are pictured in one run. The first panel is hidden and the event type set back
    // to None, so the game clear starts with no other event under way and nothing lying over it.
    screens.gameover->canvas->SetActive(false);
    gm->eventType = game::GameManager::EventType::None;
    gm->GameClearEvent();
    Seconds(4.5);
    shot("gameclear");
    // Returns to the windowless backend with its 1/60 s frame for the tests that follow. The SDL
    // backend is given up here, so sdl and the shot helper must not be used after this.
    eng::Engine::SetBackend(std::make_unique<eng::HeadlessBackend>(1.0 / 60.0));
}

}  // namespace
