// The player's display: the experience and health gauges follow the player also while play is
// paused, the weapon list fills its slots as weapons arrive and shows upgrades and evolutions,
// and the pause button stands on the keyboard and toggles play.
#include <gtest/gtest.h>

#include "Event/ExpGaugeControl.h"
#include "Event/HealthGaugeControl.h"
#include "Event/PauseButtonControl.h"
#include "Event/WeaponIconView.h"
#include "EventTestSupport.h"
#include "Player/Weapon/WeaponListControl.h"
#include "Player/Weapon/WeaponListElement.h"
#include "core/EvolutionTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/SoftwareKeyboardHeight.h"

namespace {

using W = game::WeaponType;

// Checks the in-run display against the player and game manager of a full test scene. The fixture
// builds the scene and starts play before each case; a case then acts on the player, a weapon or
// the pause button and reads the widgets back through small accessors. Changed gauges and the
// button's position are read after a stepped frame, while weapon slots and the pause toggle are
// read straight after the call. Two smaller fixtures leave the scene out: one for a weapon list
// created late, one for the height formula alone.
class HudTest : public test::EventSceneFixture {
protected:
    void SetUp() override {
        EventSceneFixture::SetUp();
        BuildScene();
        StartPlay();
    }
    eng::Slider* ExpSlider() { return screens.expGauge->expGauge.Get(); }
    eng::Slider* HealthSlider() { return screens.healthGauge->healthSlider.Get(); }
    std::string LevelText() { return screens.expGauge->levelText->text; }
    std::string HealthText() { return screens.healthGauge->healthText->text; }
    // The index is used as it comes, so i must name a slot the scene really has.
    game::WeaponListElement* Slot(int i) { return screens.weaponList->weaponLists[static_cast<size_t>(i)].Get(); }
};

// ---- gauges -------------------------------------------------------------------------------------

TEST_F(HudTest, AtRunStartTheGaugesShowThePlayersStartingValues) {
    EXPECT_FLOAT_EQ(ExpSlider()->minValue(), 0.0f);
    EXPECT_FLOAT_EQ(ExpSlider()->maxValue(), 100.0f);
    EXPECT_FLOAT_EQ(ExpSlider()->value(), 0.0f);
    EXPECT_EQ(LevelText(), "1");
    EXPECT_FLOAT_EQ(HealthSlider()->maxValue(), 100.0f);
    EXPECT_FLOAT_EQ(HealthSlider()->value(), 100.0f);
    EXPECT_EQ(HealthText(), "100/100");
}

TEST_F(HudTest, TheExperienceGaugeFollowsKillsAndTheChosenCardWhilePaused) {
    player->EnemyKilled(60);
    // A kill only changes the player's experience; the gauge is read after one frame, which gives
    // it the chance to copy the new value.
    Frames(1);
    EXPECT_FLOAT_EQ(ExpSlider()->value(), 60.0f);

    player->EnemyKilled(40);  // exactly the requirement: a full gauge, no level-up yet
    Frames(1);
    EXPECT_FLOAT_EQ(ExpSlider()->normalizedValue(), 1.0f);
    EXPECT_EQ(LevelText(), "1");

    player->EnemyKilled(15);  // 115: the level rises and play pauses for the choice
    ASSERT_EQ(eng::Time::timeScale(), 0.0f);
    Frames(1);
    // The level text rises at once, but the requirement is still 100 until a card is chosen, so
    // 115 points show as a full gauge.
    EXPECT_EQ(LevelText(), "2");
    EXPECT_FLOAT_EQ(ExpSlider()->normalizedValue(), 1.0f);

    // 1.7 s takes the screen past its 1.6 s button lock. Choosing a card then settles the level:
    // 115 - 100 leaves 15 points, and the requirement grows from 100 to 110.
    Seconds(1.7);
    screens.levelup->EventEnd(0);
    Frames(1);
    EXPECT_FLOAT_EQ(ExpSlider()->maxValue(), 110.0f);
    EXPECT_FLOAT_EQ(ExpSlider()->value(), 15.0f);
}

TEST_F(HudTest, TheGaugesRedrawWhilePlayIsPaused) {
    // Pausing comes first, so both changes and the frame that draws them happen at time scale 0. A
    // gauge that waited on scaled time would still show 100 and 0 here.
    gm->GamePause(true);
    player->Damage(30, {});
    player->EnemyKilled(20);
    Frames(1);
    EXPECT_EQ(HealthText(), "70/100");
    EXPECT_FLOAT_EQ(HealthSlider()->value(), 70.0f);
    EXPECT_FLOAT_EQ(ExpSlider()->value(), 20.0f);
}

TEST_F(HudTest, HealthBelowZeroShowsANegativeNumberAndAnEmptyGauge) {
    // 100 - 105 gives -5. The text prints the raw number, while the slider stops at its lower end
    // of 0.
    player->Damage(105, {});
    player->UIDisp(true);  // the display hides at death; shown again to read it
    Frames(1);
    EXPECT_EQ(HealthText(), "-5/100");
    EXPECT_FLOAT_EQ(HealthSlider()->value(), 0.0f);
}

TEST_F(HudTest, UnchangedHealthCausesNoRedraw) {
    // The marker text stands in for a drawn value: a redraw in any of the five frames would
    // overwrite it with the health numbers.
    screens.healthGauge->healthText->text = "untouched";
    Frames(5);
    EXPECT_EQ(HealthText(), "untouched");
}

// ---- weapon list --------------------------------------------------------------------------------

TEST_F(HudTest, TheFirstWeaponFillsTheFirstSlotAndLaterOnesTheNext) {
    game::WeaponListElement* first = Slot(0);
    ASSERT_TRUE(first->Filled());
    EXPECT_EQ(first->weapon.Get(), player->WeaponList()[0].Get());
    EXPECT_FALSE(first->emptyFrame->activeSelf());
    EXPECT_TRUE(first->iconImage->gameObject()->activeSelf());
    EXPECT_EQ(first->iconImage->GetComponent<game::WeaponIconView>()->shownType(), W::manaBullet);
    EXPECT_FALSE(first->killGauge->gameObject()->activeSelf());
    // The kill gauge already has its range of 50 although it is still hidden.
    EXPECT_FLOAT_EQ(first->killGauge->maxValue(), 50.0f);
    EXPECT_FALSE(Slot(1)->Filled());
    EXPECT_TRUE(Slot(1)->emptyFrame->activeSelf());

    // GiveWeapon is followed by no frame here, so the slot has to be filled within the call
    // itself.
    GiveWeapon(W::comet);
    EXPECT_TRUE(Slot(1)->Filled());
    EXPECT_EQ(screens.weaponList->count, 2);
    GiveWeapon(W::comet);  // already owned: no slot is used
    EXPECT_EQ(screens.weaponList->count, 2);
    EXPECT_FALSE(Slot(2)->Filled());
}

TEST_F(HudTest, UpgradesShowOnTheBadgeAndEvolutionsLightStars) {
    game::WeaponListElement* slot = Slot(0);
    // The badge is the parent object of the count text, so showing or hiding it takes the number
    // along.
    eng::GameObject* badge = slot->upgradeCount->transform()->parent()->gameObject();
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_EQ(slot->upgradeCount->text, "0");

    auto upgrade = test::UpgradeCard(W::manaBullet, "dense");
    // LevelupComplete is called here without a level-up before it, so the time scale is saved and
    // put back to keep the rest of the case independent of it.
    float scale = eng::Time::timeScale();
    player->LevelupComplete(*upgrade);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(slot->upgradeCount->text, "1");
    player->LevelupComplete(*upgrade);
    EXPECT_EQ(slot->upgradeCount->text, "2");
    eng::Time::SetTimeScale(scale);

    game::EvolutionData step;
    game::WeaponBase* weapon = player->WeaponList()[0].Get();
    // Each completed evolution step lights one more star on the slot that shows this weapon; the
    // step's contents stay at their defaults because only the number of steps counts here.
    weapon->EvolutionComplete(step);
    EXPECT_EQ(slot->LitStars(), 1);
    weapon->EvolutionComplete(step);
    EXPECT_EQ(slot->LitStars(), 2);
    slot->Evolution(9);  // more steps than stars: every star, nothing more
    EXPECT_EQ(slot->LitStars(), 3);
}

TEST_F(HudTest, AWeaponBeyondTheLastSlotIsNotShownAndPlayGoesOn) {
    // With the starting weapon these five make six, one more than the five slots. The player keeps
    // the sixth, while the list logs a warning and leaves its count at 5.
    for (W kind : {W::orbitOrb, W::comet, W::familiarWolf, W::windCutter, W::mineVolt}) GiveWeapon(kind);
    EXPECT_EQ(player->WeaponCount(), 6);
    EXPECT_EQ(screens.weaponList->count, 5);
    EXPECT_TRUE(eng::logging::CapturedContains("no free slot", eng::LogLevel::Warning));
    // Stepping on checks that a weapon without a slot does not upset later frames.
    Frames(2);
}

// Uses the plain engine fixture because HudTest has its weapon list before a case begins, whereas
// here the case must decide when the list appears.
class WeaponListFollowTest : public test::EngineFixture {};

TEST_F(WeaponListFollowTest, AListMadeAfterThePlayersFirstWeaponStillShowsIt) {
    test::RegisterTestWeapons();
    game::PlayerManager* player = eng::GameObject::Create("Player")->AddComponent<game::PlayerManager>();
    // The template has to be set before the first frame, since the player receives its first
    // weapon during that frame.
    player->firstWeapon = test::WeaponTemplate(W::comet);
    Frames(1);
    ASSERT_EQ(player->WeaponCount(), 1);

    auto* list = eng::GameObject::Create("WeaponList")->AddComponent<game::WeaponListControl>();
    // The slots are added before the next frame, in which the list looks up weapons the player
    // already holds.
    for (int i = 0; i < 2; ++i)
        list->weaponLists.emplace_back(eng::GameObject::Create("Slot")->AddComponent<game::WeaponListElement>());
    Frames(1);
    EXPECT_NE(list->SlotOf(player->WeaponList()[0].Get()), nullptr);
    EXPECT_EQ(list->count, 1);
}

// ---- pause button -------------------------------------------------------------------------------

struct HeightCase {
    // The keyboard and screen heights share one unit, and reference is the canvas height that the
    // result is measured in.
    float keyboard, reference, screen, expected;
};

class PauseHeightTest : public ::testing::TestWithParam<HeightCase> {};

TEST_P(PauseHeightTest, StandsOnTheKeyboardInCanvasUnits) {
    const HeightCase& c = GetParam();
    EXPECT_FLOAT_EQ(game::PauseButtonControl::HeightFor(c.keyboard, c.reference, c.screen), c.expected);
}

// The result is keyboard * reference / screen: 350 * 1920 / 960 = 700. A screen height of 0 has to
// give 0 instead of a division by zero.
INSTANTIATE_TEST_SUITE_P(Screens, PauseHeightTest,
                         ::testing::Values(HeightCase{700, 1920, 1920, 700}, HeightCase{350, 1920, 960, 700},
                                           HeightCase{0, 1920, 1920, 0}, HeightCase{300, 1920, 0, 0}));

TEST_F(HudTest, ThePauseButtonFollowsTheKeyboardEveryFrameEvenWhilePaused) {
    eng::RectTransform* rect = screens.pauseButton->rectTransform.Get();
    float x = rect->anchoredPosition().x;
    eng::Input::SetScreenSize(540, 960);
    // The two parts are added: (300 + 50) * 1920 / 960 = 700, where 300 alone would give 600. Only
    // y follows the keyboard; x keeps its place.
    platform::SoftwareKeyboardHeight::SetHeightForTests(300, 50);
    gm->GamePause(true);
    Frames(1);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 700.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, x);
    platform::SoftwareKeyboardHeight::SetHeightForTests(0, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 0.0f);
}

TEST_F(HudTest, TwoPressesPauseAndResume) {
    game::PauseButtonControl* pause = screens.pauseButton;
    eng::Button* button = pause->GetComponentInChildren<eng::Button>();
    ASSERT_NE(button, nullptr);
    // Press returning true shows that the button took the tap; the effects are checked without a
    // frame in between.
    EXPECT_TRUE(button->Press());
    EXPECT_TRUE(pause->isPause);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_FALSE(KeyboardOpen());
    EXPECT_TRUE(pause->pausedMark->activeSelf());
    EXPECT_TRUE(button->Press());
    EXPECT_FALSE(pause->isPause);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_TRUE(KeyboardOpen());
    EXPECT_FALSE(pause->pausedMark->activeSelf());
}

TEST_F(HudTest, ThePauseToggleIsItsOwnDuringALevelUp) {
    // The button keeps its own isPause flag, separate from the pause that the level-up causes. The
    // first click therefore sets the flag with time already at 0, and the second sets the scale to
    // 1 without closing the choice screen.
    game::PauseButtonControl* pause = screens.pauseButton;
    player->LevelUp();
    ASSERT_EQ(eng::Time::timeScale(), 0.0f);
    pause->OnClickPauseButton();  // pauses again: no change
    EXPECT_TRUE(pause->isPause);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    pause->OnClickPauseButton();  // resumes under the open choice screen
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_TRUE(screens.levelup->IsOpen());
}

TEST_F(HudTest, TheResultScreenHidesThePauseButton) {
    EXPECT_TRUE(screens.pauseButton->gameObject()->activeSelf());
    // The button is hidden inside the event call, with no frame needed.
    gm->GameOverEvent();
    EXPECT_FALSE(screens.pauseButton->gameObject()->activeSelf());
}

}  // namespace
