// The level-up screen in the run: the cards slide in on real time while play stands still, the
// buttons unlock 1.6 real seconds after the screen opens, the chosen card goes to the player, a
// reroll brings new cards back into view, and a tap on a card that is not there changes nothing.
#include <gtest/gtest.h>

#include <set>

#include "Event/ChoiceCardMotion.h"
#include "Event/RarityStarControl.h"
#include "Event/WeaponIconView.h"
#include "EventTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using game::LevelupItemElement;
using W = game::WeaponType;

// Drives the level-up screen through a running scene and checks its cards, buttons and effect on
// play. A level-up on the player makes the game manager pause time and open the screen, which
// draws an offer, fills one card per entry and slides the cards in before the buttons unlock. A
// button press or EventEnd then hands the chosen card to the player and resumes play, while a
// reroll replaces the offer. The time scale is 0 while the screen is open, so cases count frames
// of real time at 60 per second.
class LevelupEventControlTest : public test::EventSceneFixture {
protected:
    void SetUp() override {
        EventSceneFixture::SetUp();
        BuildScene();
        StartPlay();
        screen = screens.levelup;
    }
    // The player levels up; the game manager pauses play and opens the screen.
    void LevelUp() { player->LevelUp(); }
    // Leaves 0.1 s beyond the 1.6 s lock, so cases that use this do not depend on the exact
    // unlocking frame.
    void WaitUntilUsable() { Seconds(1.7); }
    LevelupItemElement* Card(int i) { return screen->elements[static_cast<size_t>(i)].Get(); }
    // Reads the horizontal position within the canvas: 540 is a card's resting place and 1540 its
    // start, 1000 to the right.
    float CardX(int i) { return eng::RectTransform::Of(Card(i)->gameObject())->anchoredPosition().x; }
    // True as soon as one button works, so it suits checks that everything is locked. Checks that
    // everything is unlocked have to ask each button on its own.
    bool AnyButtonUsable() {
        for (int i = 0; i < 3; ++i)
            if (screen->CardUsable(i)) return true;
        return screen->rerollButton->IsInteractable();
    }
    bool Open() { return screen->canvas->gameObject()->activeSelf(); }

    game::LevelupEventControl* screen = nullptr;
};

TEST_F(LevelupEventControlTest, CardsSlideInOnRealTimeWhilePlayStandsStill) {
    LevelUp();
    ASSERT_EQ(eng::Time::timeScale(), 0.0f);
    // Game time is kept to show at the end that the whole reveal ran without advancing it.
    const float gameTime = eng::Time::time();
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(CardX(i), 1540.0f) << "card " << i;
    EXPECT_FALSE(AnyButtonUsable());

    Frames(18);  // 0.3 s: the first card is in, the second halfway, the third not started
    EXPECT_FLOAT_EQ(CardX(0), 540.0f);
    EXPECT_GT(CardX(1), 540.0f);
    EXPECT_LT(CardX(1), 1540.0f);
    EXPECT_FLOAT_EQ(CardX(2), 1540.0f);
    Frames(24);  // 0.7 s: all in
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(CardX(i), 540.0f) << "card " << i;
    EXPECT_FALSE(AnyButtonUsable());

    // 18 + 24 + 53 = 95 frames, about 1.583 s; the next frame makes 96, which is 1.6 s. The cards
    // have been at rest since 0.7 s, so the lock outlasts the slide.
    Frames(53);  // one frame short of 1.6 s
    EXPECT_FALSE(AnyButtonUsable());
    Frames(1);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(screen->CardUsable(i)) << "card " << i;
    EXPECT_TRUE(screen->rerollButton->IsInteractable());
    EXPECT_EQ(eng::Time::time(), gameTime);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
}

TEST_F(LevelupEventControlTest, OpensWithTheNewLevelAndOneCardPerOfferEntry) {
    LevelUp();
    EXPECT_TRUE(Open());
    EXPECT_EQ(screen->levelText->text, "2");
    ASSERT_EQ(screen->items.size(), 3u);
    // Card and offer must share the same index, because EventEnd takes the card's number to find
    // the chosen item.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Card(i)->Item(), screen->items[static_cast<size_t>(i)]);
}

TEST_F(LevelupEventControlTest, ANewWeaponCardShowsNameIconAndLargeText) {
    LevelUp();
    LevelupItemElement* card = Card(0);
    const auto& item = card->Item();
    // The player holds one weapon, so the lottery offers new weapons and the first card has a
    // weapon kind to read.
    ASSERT_TRUE(item && item->IsNewWeapon());
    W kind = *item->WeaponKind();
    EXPECT_EQ(card->targetWeaponText->text, game::EnumName(kind) + " Name");
    EXPECT_EQ(card->iconImage->GetComponent<game::WeaponIconView>()->shownType(), kind);
    EXPECT_TRUE(card->itemType[0]->activeSelf());
    EXPECT_FALSE(card->itemType[1]->activeSelf());
    EXPECT_TRUE(card->descriptBig->gameObject()->activeSelf());
    EXPECT_EQ(card->descriptBig->text, item->description);
    EXPECT_FALSE(card->nameText->gameObject()->activeSelf());
    // The small title is emptied as well as hidden, so no text from an earlier item stays in the
    // card.
    EXPECT_EQ(card->nameText->text, "");
    EXPECT_FALSE(card->descriptionText->gameObject()->activeSelf());
}

TEST_F(LevelupEventControlTest, AnUpgradeCardShowsTitleSmallTextAndStars) {
    // These three item types share one layout, the second itemType marker with title, small text
    // and stars. Refilling the same card for each type also shows that the layout holds when a
    // card is reused.
    for (auto type : {game::LevelUpItem::ItemType::upgrade, game::LevelUpItem::ItemType::dropItem,
                      game::LevelUpItem::ItemType::evolution}) {
        auto item = test::MakeCard(type, W::pulseWave, "wave", 2);
        LevelupItemElement* card = Card(1);
        card->SetItem(item);
        EXPECT_FALSE(card->itemType[0]->activeSelf());
        EXPECT_TRUE(card->itemType[1]->activeSelf());
        EXPECT_EQ(card->nameText->text, "wave title");
        EXPECT_EQ(card->descriptionText->text, "wave text");
        EXPECT_TRUE(card->descriptionText->gameObject()->activeSelf());
        EXPECT_FALSE(card->descriptBig->gameObject()->activeSelf());
        EXPECT_EQ(card->targetWeaponText->text, "pulseWave Name");
        EXPECT_EQ(card->starControl->ShownCount(), 2);
    }
}

TEST_F(LevelupEventControlTest, ARarityBeyondTheStarsShowsThemAllAndZeroShowsNone) {
    game::RarityStarControl* stars = Card(0)->starControl.Get();
    // Going from 3 down to 2 matters: the third star has to be switched off, not just left alone.
    stars->SetRarity(3);
    stars->SetRarity(2);
    EXPECT_EQ(stars->ShownCount(), 2);
    EXPECT_TRUE(stars->starList[0]->activeSelf());
    EXPECT_TRUE(stars->starList[1]->activeSelf());
    EXPECT_FALSE(stars->starList[2]->activeSelf());
    Card(0)->SetItem(test::UpgradeCard(W::comet, "loud", 7));
    EXPECT_EQ(stars->ShownCount(), 3);
    // The rarity field keeps the raw 7; only the number of lit stars is limited to three.
    EXPECT_EQ(stars->rarity, 7);
    stars->SetRarity(0);
    EXPECT_EQ(stars->ShownCount(), 0);
    stars->SetRarity(-2);
    EXPECT_EQ(stars->ShownCount(), 0);
}

TEST_F(LevelupEventControlTest, FillingACardTwiceWithoutASlidePutsIt2000Right) {
    LevelupItemElement* card = Card(2);
    float rest = CardX(2);
    // Each fill moves the card 1000 to the right of where it stands now, not to a fixed start.
    // Without a slide in between, two fills add up to 2000.
    card->SetItem(test::UpgradeCard(W::comet, "a"));
    card->SetItem(test::UpgradeCard(W::comet, "b"));
    EXPECT_FLOAT_EQ(CardX(2), rest + 2000.0f);
}

TEST_F(LevelupEventControlTest, TheChosenCardGoesToThePlayerAndPlayResumes) {
    LevelUp();
    WaitUntilUsable();
    // The item is copied before the press, so the later comparison does not depend on what the
    // screen does with its offer when it closes.
    auto third = screen->items[2];
    ASSERT_TRUE(screen->CardButton(2)->Press());
    EXPECT_FALSE(Open());
    EXPECT_FALSE(AnyButtonUsable());
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_TRUE(KeyboardOpen());
    EXPECT_EQ(gm->eventType, game::GameManager::EventType::None);
    ASSERT_EQ(player->WeaponCount(), 2);
    EXPECT_EQ(player->WeaponList()[1]->Type(), *third->WeaponKind());
    // The choice settles the level and raises the requirement from 100 to 110.
    EXPECT_EQ(player->RequiredExp(), 110);
}

TEST_F(LevelupEventControlTest, WithNoCardToOfferTheScreenClosesAndPlayGoesOn) {
    auto bare = std::make_shared<game::LevelUpLootTable>();  // weights only: no card, no dummy
    bare->name = "bare";
    bare->lotteryProbability = {70, 25, 5};
    struct Case {
        const char* what;
        std::shared_ptr<const game::LevelUpLootTable> table;
    };
    // The requirement is carried from one round to the next because each level adds 10: 100 to
    // 110, then 110 to 120.
    int32_t required = player->RequiredExp();
    for (const Case& c : {Case{"no loot table", nullptr}, Case{"a table without a card", bare}}) {
        SCOPED_TRACE(c.what);
        screen->lootTable = c.table;
        LevelUp();
        // The screen gives up inside the LevelUp call, so it is already closed and time runs again
        // before any frame.
        EXPECT_FALSE(Open());
        EXPECT_FALSE(screen->IsOpen());
        EXPECT_EQ(eng::Time::timeScale(), 1.0f);
        EXPECT_TRUE(KeyboardOpen());
        EXPECT_EQ(gm->eventType, game::GameManager::EventType::None);
        // The level's experience is settled as if a card had been chosen, so the next kill does
        // not raise the same level-up again.
        EXPECT_EQ(player->RequiredExp(), required + 10);
        required = player->RequiredExp();
        EXPECT_EQ(player->WeaponCount(), 1);
        EXPECT_TRUE(eng::logging::CapturedContains("no card to offer", eng::LogLevel::Warning));
    }
}

TEST_F(LevelupEventControlTest, ATableWithTooFewCardsCompletesTheOfferWithItsDummy) {
    auto thin = std::make_shared<game::LevelUpLootTable>();  // no new weapons, one upgrade card
    thin->name = "thin";
    thin->lotteryProbability = {70, 25, 5};
    // The held weapon's record is cut down to a single upgrade card. With no new weapons in the
    // table, the offer is that card followed by the dummy twice.
    thin->bulletUpgradeList = test::Record(W::manaBullet, 1);
    thin->bulletUpgradeList->rarity2Items.clear();
    thin->bulletUpgradeList->rarity3Items.clear();
    thin->dummy = table->dummy;
    screen->lootTable = thin;
    LevelUp();
    ASSERT_EQ(screen->items.size(), 3u);
    EXPECT_EQ(screen->items[0], thin->bulletUpgradeList->rarity1Items[0]);
    EXPECT_EQ(screen->items[1], thin->dummy);
    EXPECT_EQ(screen->items[2], thin->dummy);
    WaitUntilUsable();
    // Picking a dummy must close the screen like any other card, or play would stay paused.
    ASSERT_TRUE(screen->CardButton(1)->Press());
    EXPECT_FALSE(Open());
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}

TEST_F(LevelupEventControlTest, ACardNumberWithoutACardIsIgnoredAndPlayStaysPaused) {
    LevelUp();
    WaitUntilUsable();
    // Emptying card 1 makes a number that is in range but has nothing behind it, next to the
    // out-of-range 3, -1 and 1000.
    Card(1)->SetItem(nullptr);
    EXPECT_FALSE(screen->CardUsable(1));
    for (int bad : {3, -1, 1, 1000}) {
        screen->EventEnd(bad);
        EXPECT_TRUE(Open()) << bad;
        EXPECT_TRUE(screen->IsOpen()) << bad;
        EXPECT_EQ(eng::Time::timeScale(), 0.0f) << bad;
        // The event type has to stay at Levelup too; the screen is still waiting for a real
        // choice.
        EXPECT_EQ(gm->eventType, game::GameManager::EventType::Levelup) << bad;
    }
    EXPECT_EQ(player->WeaponCount(), 1);
    EXPECT_TRUE(eng::logging::CapturedContains("no card 3 to choose", eng::LogLevel::Warning));
    // A real card still works afterwards.
    screen->EventEnd(0);
    EXPECT_FALSE(Open());
    EXPECT_EQ(player->WeaponCount(), 2);
}

TEST_F(LevelupEventControlTest, AChoiceAfterTheScreenClosedIsIgnored) {
    LevelUp();
    WaitUntilUsable();
    screen->EventEnd(0);
    screen->EventEnd(1);
    EXPECT_EQ(player->WeaponCount(), 2);
    EXPECT_EQ(player->RequiredExp(), 110);
    // LevelUp was called directly with 0 experience, so settling one level gives -100. If the
    // second choice had counted, the experience would be lower still and the requirement above
    // 110.
    EXPECT_EQ(player->Exp(), -100);  // one card applied: 0 - 100
}

TEST_F(LevelupEventControlTest, ARerollSlidesTheNewCardsInAndKeepsTheButtonsUsable) {
    LevelUp();
    WaitUntilUsable();
    // A copy of the first offer is taken, as the reroll replaces the items in place.
    auto first = screen->items;
    ASSERT_TRUE(screen->rerollButton->Press());
    EXPECT_TRUE(screen->isReroll);
    EXPECT_EQ(screen->prevItems, first);
    std::set<W> shownBefore;
    for (const auto& c : first) shownBefore.insert(*c->WeaponKind());
    // The comparison is by weapon kind, so a different card for the same weapon would fail as
    // well.
    for (const auto& c : screen->items) EXPECT_FALSE(shownBefore.count(*c->WeaponKind()));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(CardX(i), 1540.0f) << "card " << i;
        // After the reveal has finished, a reroll does not lock the buttons again: cards can be
        // chosen while they are still sliding.
        EXPECT_TRUE(screen->CardUsable(i)) << "card " << i;
    }
    Seconds(0.75);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(CardX(i), 540.0f) << "card " << i;
    EXPECT_TRUE(screen->rerollButton->IsInteractable());
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
}

TEST_F(LevelupEventControlTest, RerollingTwiceQuicklyStillBringsEveryCardHome) {
    LevelUp();
    WaitUntilUsable();
    screen->RerollAction();
    Frames(5);
    screen->RerollAction();
    // The second reroll comes after five frames, in the middle of the slide. A fill adds to the
    // current position, so cards may start beyond 1540 and the check is only a lower bound.
    for (int i = 0; i < 3; ++i) EXPECT_GE(CardX(i), 1540.0f) << "card " << i;
    // 0.75 s covers the 0.7 s that all three slides take. Each must end at the resting place
    // itself, not a fixed distance from its start.
    Seconds(0.75);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(CardX(i), 540.0f) << "card " << i;
}

TEST_F(LevelupEventControlTest, ARerollDuringTheRevealRestartsIt) {
    LevelUp();
    Seconds(0.5);
    // Called directly because the reroll button is still locked at 0.5 s.
    screen->RerollAction();
    // The full 96 frames count from the reroll, not from the opening: after 95 the buttons are
    // still locked, though more than 2 s have passed since the screen opened.
    Frames(95);
    EXPECT_FALSE(AnyButtonUsable());
    Frames(1);
    EXPECT_TRUE(screen->CardUsable(0));
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(CardX(i), 540.0f) << "card " << i;
}

TEST_F(LevelupEventControlTest, TheNextLevelUpOpensWithLockedButtonsAgain) {
    LevelUp();
    WaitUntilUsable();
    screen->EventEnd(0);
    Frames(1);
    LevelUp();
    EXPECT_TRUE(Open());
    // The buttons were usable on the previous screen, so opening has to lock them again; otherwise
    // a card could be chosen before it has slid in.
    EXPECT_FALSE(AnyButtonUsable());
    EXPECT_FALSE(screen->isReroll);
    // An empty previous offer means the new draw does not start out as a reroll of the last
    // level's cards.
    EXPECT_TRUE(screen->prevItems.empty());
}

}  // namespace
