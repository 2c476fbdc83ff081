// The result screens: the run's figures as the player reads them, the panel that waits for the
// next signal and drops in over three seconds, and the return button that becomes usable exactly
// when the drop ends and reloads the game scene.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "Event/PauseButtonControl.h"
#include "Event/ResultEventControl.h"
#include "EventTestSupport.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using game::ResultEventControl;

// ---- the figures --------------------------------------------------------------------------------

struct WordsCase {
    // Elapsed run time; the test turns it into minutes before it calls the function.
    float seconds;
    int32_t words;
    int64_t figure;
};

class WordsFigureTest : public ::testing::TestWithParam<WordsCase> {};

// The minutes are truncated before the division, and the division drops its remainder as well. For
// 149 seconds, 149 / 50 = 2.98 becomes 2 and 20 / 2 = 10; for 250 seconds, 21 / 5 gives 4.
TEST_P(WordsFigureTest, DividesByFiftySecondMinutesTruncated) {
    const WordsCase& c = GetParam();
    // The game manager's "minutes" are the elapsed seconds over 50.
    EXPECT_EQ(ResultEventControl::WordsFigure(c.words, c.seconds / 50.0f), c.figure);
}

INSTANTIATE_TEST_SUITE_P(Runs, WordsFigureTest,
                         ::testing::Values(WordsCase{49, 20, 0},    // 0.98 minutes truncate to 0
                                           WordsCase{100, 20, 10},  // 2 minutes
                                           WordsCase{149, 20, 10},  // 2.98 truncate to 2
                                           WordsCase{250, 21, 4},   // integer division of the words
                                           WordsCase{100, 0, 0},    // no words
                                           WordsCase{0, 20, 0}));   // no time at all

TEST(ResultFiguresTest, WordsFigureIsZeroForATimeThatIsNotANumber) {
    EXPECT_EQ(ResultEventControl::WordsFigure(20, std::numeric_limits<float>::quiet_NaN()), 0);
    // Plain division by an endless time would also give 0, but infinity has no whole-number value
    // to truncate to, so it needs its own check.
    EXPECT_EQ(ResultEventControl::WordsFigure(20, std::numeric_limits<float>::infinity()), 0);
}

TEST(ResultFiguresTest, PlayTimeShowsMinutesAndSecondsCutToTheSecond) {
    EXPECT_EQ(ResultEventControl::PlayTimeText(65.4f), "01:05");
    EXPECT_EQ(ResultEventControl::PlayTimeText(0.0f), "00:00");
    EXPECT_EQ(ResultEventControl::PlayTimeText(59.99f), "00:59");
    // 3725 seconds are 62 minutes and 5 seconds, and 62 leaves 2 after the full hour is dropped.
    EXPECT_EQ(ResultEventControl::PlayTimeText(3725.0f), "02:05");  // hours are not shown
    EXPECT_EQ(ResultEventControl::PlayTimeText(std::numeric_limits<float>::quiet_NaN()), "00:00");
}

TEST(ResultFiguresTest, AccuracyShowsOneDecimalAndTheMisses) {
    EXPECT_EQ(ResultEventControl::AccuracyText(87.5f, 3), "87.5%(3 misstakes)");
    EXPECT_EQ(ResultEventControl::AccuracyText(100.0f, 0), "100.0%(0 misstakes)");
    EXPECT_EQ(ResultEventControl::AccuracyText(0.0f, 0), "0.0%(0 misstakes)");
    EXPECT_EQ(ResultEventControl::AccuracyText(200.0f / 3.0f, 1), "66.7%(1 misstakes)");
    // 0.25 has an exact binary value, so this is a true half: rounding halves to the even digit
    // would print 0.2.
    EXPECT_EQ(ResultEventControl::AccuracyText(0.25f, 399), "0.3%(399 misstakes)");  // halves round up
}

TEST(ResultFiguresTest, BestWeaponShowsItsDamagePerSecondAndNeverNaN) {
    EXPECT_EQ(ResultEventControl::BestWeaponText("Mana Bullet", 12.34f), "Mana Bullet(12.3 dps)");
    EXPECT_EQ(ResultEventControl::BestWeaponText("Mana Bullet", std::numeric_limits<float>::infinity()),
              "Mana Bullet(0.0 dps)");
    EXPECT_EQ(ResultEventControl::BestWeaponText("Mana Bullet", std::numeric_limits<float>::quiet_NaN()),
              "Mana Bullet(0.0 dps)");
}

// ---- the screen in the run ----------------------------------------------------------------------

class ResultScreenTest : public test::EventSceneFixture {
protected:
    void SetUp() override {
        EventSceneFixture::SetUp();
        BuildScene();
        StartPlay();
    }
    ResultEventControl* Over() { return screens.gameover; }
    float PanelY() { return Over()->baseFrame->anchoredPosition().y; }
    // An empty reference reads as a marker text, so a missing label fails the comparison and does
    // not crash the test.
    std::string Figure(const eng::Ref<eng::Text>& t) { return t ? t->text : std::string("<none>"); }
    // The screen without its title animation, which would give the next signal by itself.
    void WithoutTitleSignal() { eng::Destroy(screens.gameoverTitle); }
};

TEST_F(ResultScreenTest, ShowsTheRunsFiguresAtOnce) {
    player->SetPerfectInputCount(17);
    player->SetMissInputCount(3);
    GiveWeapon(game::WeaponType::orbitOrb);
    // The figures below index both weapons, so the count must hold first.
    ASSERT_EQ(player->WeaponCount(), 2);
    player->WeaponList()[0]->SetTotalDamage(500);
    player->WeaponList()[1]->SetTotalDamage(800);
    gm->startTime = 10.0f;
    gm->endTime = 110.0f;
    Over()->EventStart();

    EXPECT_EQ(Figure(Over()->playTimeValue), "01:40");
    EXPECT_EQ(Figure(Over()->WPMValue), "10");
    EXPECT_EQ(Figure(Over()->accuracyValue), "85.0%(3 misstakes)");
    EXPECT_EQ(Figure(Over()->bestWeaponValue), "orbitOrb Name(8.0 dps)");
    EXPECT_EQ(Figure(Over()->coinValue), "0");
    EXPECT_TRUE(Over()->canvas->activeSelf());
    EXPECT_FALSE(screens.playerUI->activeSelf());
    EXPECT_FALSE(screens.pauseButton->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(PanelY(), ResultEventControl::kPanelHiddenY);
}

// A whole run on the frame rates of common displays: the clear comes when the run's minutes
// have passed, never a frame early, and the result shows them whole.
struct ClearCase {
    int minutes;
    double framesPerSecond;
};

class ClearTimeTest : public test::EventSceneFixture, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearTimeTest, ShowsTheRunsWholeMinutes) {
    const ClearCase& c = GetParam();
    // The backend takes the length of a frame in seconds, and it is replaced before the scene is
    // built so that the whole run uses the tested rate.
    eng::Engine::SetBackend(std::make_unique<eng::HeadlessBackend>(1.0 / c.framesPerSecond));
    BuildScene(game::WeaponType::manaBullet, c.minutes);
    StartPlay();
    // Two seconds beyond the run's length bound the loop, so a clear that never comes fails the
    // check below and does not hang the test.
    const int frames = static_cast<int>((c.minutes * 60 + 2) * c.framesPerSecond);
    for (int i = 0; i < frames && gm->eventType != game::GameManager::EventType::GameClear; ++i) Frames(1);
    ASSERT_EQ(gm->eventType, game::GameManager::EventType::GameClear);
    // Seconds are cut, not rounded, in the shown time. A clear even slightly early would turn
    // 03:00 into 02:59.
    EXPECT_GE(gm->ElapsedTimeSeconds(), c.minutes * 60.0f);
    EXPECT_EQ(screens.gameclear->playTimeValue->text, fmt::format("{:02}:00", c.minutes));
}

INSTANTIATE_TEST_SUITE_P(Runs, ClearTimeTest,
                         ::testing::Values(ClearCase{1, 60}, ClearCase{3, 60}, ClearCase{10, 60}, ClearCase{10, 120},
                                           ClearCase{10, 144}, ClearCase{3, 144}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // rate is cast to a whole number to keep the decimal point out, as in
                             // 10MinutesAt144Hz.
                             return std::to_string(info.param.minutes) + "MinutesAt" +
                                    std::to_string(static_cast<int>(info.param.framesPerSecond)) + "Hz";
                         });

TEST_F(ResultScreenTest, ARunOfNoLengthShowsZerosNotNaN) {
    player->SetPerfectInputCount(4);
    player->WeaponList()[0]->SetTotalDamage(300);
    // Equal times give a length of zero, which would be the divisor of both the words figure and
    // the damage per second.
    gm->startTime = gm->endTime = 42.0f;
    Over()->EventStart();
    EXPECT_EQ(Figure(Over()->playTimeValue), "00:00");
    EXPECT_EQ(Figure(Over()->WPMValue), "0");
    EXPECT_EQ(Figure(Over()->accuracyValue), "100.0%(0 misstakes)");
    EXPECT_EQ(Figure(Over()->bestWeaponValue), "manaBullet Name(0.0 dps)");
}

TEST_F(ResultScreenTest, WithoutTheNextSignalThePanelStaysAwayAndTheButtonUnusable) {
    WithoutTitleSignal();
    gm->GameOverEvent();
    // Far longer than the three-second drop, so a panel that started without the signal would have
    // arrived.
    Seconds(10);
    EXPECT_FLOAT_EQ(PanelY(), ResultEventControl::kPanelHiddenY);
    EXPECT_FALSE(Over()->ReturnUsable());
    EXPECT_FALSE(Over()->returnButton->Press());
}

TEST_F(ResultScreenTest, TheReturnButtonBecomesUsableExactlyWhenTheDropEnds) {
    WithoutTitleSignal();
    // Opened through the game manager here, because this test follows the screen over time and not
    // just the figures it fills in.
    gm->GameOverEvent();
    Frames(2);
    Over()->ForNext();
    Frames(1);  // the drop begins in this frame
    // The drop takes 180 frames at 60 a second; 179 leave it exactly one short.
    Frames(179);
    EXPECT_FALSE(Over()->ReturnUsable());
    // One frame before the end the panel must still be away from its final place, so the button
    // and the panel finish together.
    EXPECT_GT(std::fabs(PanelY() - ResultEventControl::kPanelShownY), 0.0f);
    Frames(1);
    EXPECT_TRUE(Over()->ReturnUsable());
    EXPECT_FLOAT_EQ(PanelY(), ResultEventControl::kPanelShownY);
}

TEST_F(ResultScreenTest, TheTitlesDropInGivesTheNextSignal) {
    gm->GameClearEvent();
    game::ResultEventControl* clear = screens.gameclear;
    // The checks bracket two moments. The title gives the signal between 0.9 and 1.1 seconds, and
    // the button becomes usable between 3.95 and 4.15, which fits one second of title and three of
    // drop.
    Seconds(0.9);
    EXPECT_FALSE(clear->forNextFlag);
    Seconds(0.2);
    EXPECT_TRUE(clear->forNextFlag);
    Seconds(2.85);
    EXPECT_FALSE(clear->ReturnUsable());
    Seconds(0.2);
    EXPECT_TRUE(clear->ReturnUsable());
    // A clear must open its own screen only; the game-over screen stays closed.
    EXPECT_FALSE(screens.gameover->canvas->activeSelf());
}

TEST_F(ResultScreenTest, TheReturnButtonReloadsTheGameScene) {
    int loads = 0;
    // Registers a small loader under the scene name, so the test can count loads without building
    // the real scene.
    eng::SceneManager::Register("GameMain", [&loads] {
        ++loads;
        eng::GameObject::Create("FreshScene");
    });
    gm->GameOverEvent();
    // Title and drop together take about four seconds, so the button is usable with a little to
    // spare.
    Seconds(4.2);
    ASSERT_TRUE(Over()->ReturnUsable());
    EXPECT_TRUE(Over()->returnButton->Press());
    Frames(1);
    EXPECT_EQ(loads, 1);
    // The small loader creates no game manager, so one found here would have survived from the old
    // scene.
    EXPECT_FALSE(game::GameManager::Existing());
}

}  // namespace
