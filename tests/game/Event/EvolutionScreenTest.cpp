// The evolution screen in the run: it offers the next open step of two different routes, slides
// the two cards in on real time while play stands still, applies the tapped step to the player's
// weapon of the tree's kind, ends its event itself so play and the event queue go on, and closes
// cleanly instead of hanging when the tree, the card or the index is not there.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Event/EvolutionEventControl.h"
#include "Event/EvolutionEventElement.h"
#include "Event/WeaponIconView.h"
#include "EventTestSupport.h"
#include "core/EvolutionItem.h"
#include "core/EvolutionTree.h"
#include "engine/core/DataAssets.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/EvolutionScreen.h"

namespace {

using game::EvolutionEventElement;
using game::EvolutionTree;
using ET = game::GameManager::EventType;
using W = game::WeaponType;

// A tree of `kind` whose route r has lengths[r] steps; step s of route r is the card "r<r>s<s>".
std::shared_ptr<EvolutionTree> MakeTree(W kind, std::vector<int> lengths) {
    // A length of 0 gives a route with no steps, and an empty list gives a tree with no routes at
    // all, which the no-offer cases use.
    auto tree = std::make_shared<EvolutionTree>();
    tree->name = "test_tree";
    tree->WeaponType = kind;
    for (size_t r = 0; r < lengths.size(); ++r) {
        game::EvolutionRoute route;
        for (int s = 0; s < lengths[r]; ++s) {
            game::EvolutionData step;
            // A new item per step, so a test can take the item away from one step without touching
            // the others.
            step.evoItem = std::make_shared<game::EvolutionItem>();
            std::string id = "r" + std::to_string(r) + "s" + std::to_string(s);
            step.evoItem->itemID = id;
            step.evoItem->name = id;
            // The same icon key on every card: it must be one that has an emblem, since the
            // opening test expects something drawn. The cards are told apart by their ids and
            // texts instead.
            step.evoItem->Icon = "evo_chain";
            step.evoItem->itemName = id + " title";
            step.evoItem->description = id + " text";
            route.route.push_back(step);
        }
        tree->tree.push_back(std::move(route));
    }
    return tree;
}

// Marks the first `steps` steps of a route as taken, directly in the tree passed in. There is no
// bounds check, so `steps` must not exceed the route's length: with lengths {3, 2, 3},
// Acquire(tree, 1, 2) uses up route 1.
void Acquire(EvolutionTree& tree, size_t route, size_t steps) {
    for (size_t s = 0; s < steps; ++s) tree.tree[route].route[s].IsAcquired = true;
}

// A run in play with the evolution screen attached to the game manager. Tests open the screen with
// Evolve, let the cards unlock with WaitUntilUsable, then choose by button, by tap or by calling
// EventEnd directly. Tests of the draw alone set evolutionTree and call LotteryAction without
// opening anything.
class EvolutionScreenTest : public test::EventSceneFixture {
protected:
    void SetUp() override {
        EventSceneFixture::SetUp();
        BuildScene();
        // BuildScene has to run first, because it sets gm and fills screens.evolution, both of
        // which are used here.
        screen = game::BuildEvolutionScreen(gm->gameObject(), screens.evolution);
        StartPlay();
        // The starting weapon, a manaBullet by BuildScene's default. Trees of that kind therefore
        // evolve this weapon, while a comet tree finds no owner.
        bullet = player->WeaponList()[0].Get();
        // The test template sets type, name and damages but no icon, so the icon is given here.
        bullet->weaponIcon = "icon_mana_bullet";
    }

    // The game manager pauses play and opens the screen for `tree`.
    void Evolve(const std::shared_ptr<EvolutionTree>& tree) { gm->EvolutionEvent(tree); }
    // Two cards: both in 0.4 s, usable 1.0 s later.
    void WaitUntilUsable() { Seconds(1.5); }
    // The index is not checked, so this must not be called once a test has cleared the elements.
    EvolutionEventElement* Card(int i) { return screen->elements[static_cast<size_t>(i)].Get(); }
    // Horizontal place of a card: 540, the middle of the 1080 wide screen, when it is in, and 1540
    // before it slides.
    float CardX(int i) { return eng::RectTransform::Of(Card(i)->gameObject())->anchoredPosition().x; }
    bool Open() { return screen->canvas->gameObject()->activeSelf(); }
    bool AnyUsable() { return screen->CardUsable(0) || screen->CardUsable(1); }
    // The weapon of `kind` the player owns (after GiveWeapon).
    game::WeaponBase* Weapon(W kind) {
        // Skips empty entries and returns the first match, or null when the player has no weapon
        // of that kind.
        for (const auto& w : player->WeaponList())
            if (w && w->Type() == kind) return w.Get();
        return nullptr;
    }
    // Play is running again: time at 1, keyboard open, no event active.
    void ExpectPlayResumed() {
        // Called straight after the choice, without running a frame, so it also demands that the
        // event ends inside the call that ends it. The canvas and the screen's own open state are
        // checked separately, because either could be left behind.
        EXPECT_FALSE(Open());
        EXPECT_FALSE(screen->IsOpen());
        EXPECT_FALSE(AnyUsable());
        EXPECT_EQ(eng::Time::timeScale(), 1.0f);
        EXPECT_TRUE(KeyboardOpen());
        EXPECT_EQ(gm->eventType, ET::None);
    }

    // Both point at components of the scene built in SetUp; the fixture does not delete them.
    game::EvolutionEventControl* screen = nullptr;
    game::WeaponBase* bullet = nullptr;
};

// ---- the offer ----------------------------------------------------------------------------------

TEST_F(EvolutionScreenTest, TheOfferIsTheNextOpenStepOfTwoDifferentOpenRoutes) {
    auto tree = MakeTree(W::manaBullet, {3, 2, 3});
    Acquire(*tree, 1, 2);  // route 1 exhausted
    Acquire(*tree, 0, 1);  // route 0 continues at its second step
    screen->evolutionTree = tree;
    std::set<std::pair<int, int>> orders;
    // The draw is random here, so it is repeated until both orders of routes 0 and 2 can be
    // expected to have come up. With even draws, 200 runs practically never miss one.
    for (int run = 0; run < 200; ++run) {
        screen->LotteryAction();
        ASSERT_EQ(screen->datas.size(), 2u);
        int a = screen->OfferRoute(0), b = screen->OfferRoute(1);
        ASSERT_NE(a, b);
        for (int i = 0; i < 2; ++i) {
            int route = screen->OfferRoute(i);
            ASSERT_NE(route, 1) << "an exhausted route is never offered";
            // Compares addresses, not contents: the offer refers to the step inside the tree, so
            // taking the offer marks the tree itself. Here that is the second step of route 0 and
            // the first of route 2.
            EXPECT_EQ(screen->datas[static_cast<size_t>(i)].get(), tree->tree[static_cast<size_t>(route)].NextOpenStep());
        }
        orders.insert({a, b});
    }
    EXPECT_EQ(orders, (std::set<std::pair<int, int>>{{0, 2}, {2, 0}}));
}

TEST_F(EvolutionScreenTest, DrawsOnAnExhaustedOrRepeatedRouteAreDrawnAgainInOrder) {
    auto tree = MakeTree(W::manaBullet, {2, 1, 2});
    Acquire(*tree, 1, 1);
    screen->evolutionTree = tree;
    auto source = std::make_unique<eng::ScriptedRandom>();
    // a: 1 exhausted, then 2; b: 2 is a again, 1 exhausted, then 0.
    source->ints = {1, 2, 2, 1, 0};
    // The script must be filled before this move, as the source is handed over and no longer
    // usable through the local pointer.
    eng::Random::SetSource(std::move(source));
    screen->LotteryAction();
    ASSERT_EQ(screen->datas.size(), 2u);
    EXPECT_EQ(screen->OfferRoute(0), 2);
    EXPECT_EQ(screen->OfferRoute(1), 0);
    EXPECT_EQ(screen->datas[0]->evoItem->itemID, "r2s0");
    EXPECT_EQ(screen->datas[1]->evoItem->itemID, "r0s0");
}

TEST_F(EvolutionScreenTest, EndlessBadDrawsStillFindTheSecondRoute) {
    auto tree = MakeTree(W::manaBullet, {1, 1});
    screen->evolutionTree = tree;
    // Every draw says route 0: the second route would never be drawn.
    eng::Random::SetSource(std::make_unique<eng::ScriptedRandom>());
    // The draw must give up on the random numbers at some point and look for an open route itself.
    // Without that limit this call would never return, so a regression shows as a hang and not as
    // a failed check.
    screen->LotteryAction();
    ASSERT_EQ(screen->datas.size(), 2u);
    EXPECT_EQ(screen->OfferRoute(0), 0);
    EXPECT_EQ(screen->OfferRoute(1), 1);
}

// ---- opening and the reveal ---------------------------------------------------------------------

TEST_F(EvolutionScreenTest, OpensOverPausedPlayWithTheWeaponAndTheOfferedCards) {
    auto tree = MakeTree(W::manaBullet, {3, 3});
    // Puts the routes at different steps, so that a card showing the wrong route's step would be
    // noticed.
    Acquire(*tree, 1, 1);
    Evolve(tree);
    EXPECT_EQ(gm->eventType, ET::Evolution);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_TRUE(Open());
    EXPECT_EQ(screen->weaponType, W::manaBullet);
    EXPECT_EQ(screen->weaponName->text, "manaBullet Name");
    EXPECT_EQ(screen->weaponIcon->GetComponent<game::WeaponIconView>()->shownType(), W::manaBullet);
    ASSERT_EQ(screen->datas.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EvolutionEventElement* card = Card(i);
        // Which route lands on which card is random, so the expected texts follow the route drawn.
        // Route 0 is untouched and reads step 1 of 3; route 1 has one step taken and reads step 2
        // of 3.
        const int route = screen->OfferRoute(i);
        const auto& item = *screen->datas[static_cast<size_t>(i)]->evoItem;
        EXPECT_EQ(card->Data(), screen->datas[static_cast<size_t>(i)]);
        EXPECT_EQ(card->nameText->text, item.itemName);
        EXPECT_EQ(card->descriptionText->text, item.description);
        EXPECT_EQ(card->routeText->text, route == 0 ? "ROUTE A" : "ROUTE B");
        EXPECT_EQ(card->stepText->text, route == 0 ? "STEP 1 / 3" : "STEP 2 / 3");
        EXPECT_EQ(card->routeFrame->color, EvolutionEventElement::RouteColor(route));
        // The emblem is built as children of the icon's transform, so a child count above zero
        // shows that something was drawn.
        EXPECT_GT(card->iconImage->transform()->childCount(), 0) << "the card's emblem is drawn";
    }
    EXPECT_NE(EvolutionEventElement::RouteColor(0), EvolutionEventElement::RouteColor(1));
}

TEST_F(EvolutionScreenTest, AKindThePlayerDoesNotOwnShowsNoNameAndABlankIcon) {
    // The player owns no comet. The screen still opens, but the name and icon come from the owned
    // weapon and not from the tree's kind, so both stay blank.
    Evolve(MakeTree(W::comet, {1, 1}));
    EXPECT_EQ(screen->weaponName->text, "");
    auto* view = screen->weaponIcon->GetComponent<game::WeaponIconView>();
    EXPECT_FALSE(view->shownType().has_value());
    EXPECT_EQ(screen->weaponIcon->transform()->childCount(), 0);
}

TEST_F(EvolutionScreenTest, CardsSlideInOnRealTimeAndUnlockAfterOnePointFourSeconds) {
    Evolve(MakeTree(W::manaBullet, {3, 3}));
    // Kept to show at the end that game time did not move during the reveal, although frames were
    // run.
    const float gameTime = eng::Time::time();
    for (int i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(CardX(i), 1540.0f) << "card " << i;
    EXPECT_FALSE(AnyUsable());
    Frames(18);  // 0.3 s: the first card is in, the second halfway
    EXPECT_FLOAT_EQ(CardX(0), 540.0f);
    // Just bounds, so the test does not depend on the curve of the slide.
    EXPECT_GT(CardX(1), 540.0f);
    EXPECT_LT(CardX(1), 1540.0f);
    Frames(12);  // 0.5 s: both in
    EXPECT_FLOAT_EQ(CardX(1), 540.0f);
    // At 60 frames a second the unlock at 1.4 s is frame 84; 18 + 12 + 53 = 83 frames have run by
    // now.
    Frames(53);  // one frame short of 0.2 + 0.2 + 1.0 s
    EXPECT_FALSE(AnyUsable());
    EXPECT_TRUE(screen->IsRevealing());
    Frames(1);
    EXPECT_TRUE(screen->CardUsable(0));
    EXPECT_TRUE(screen->CardUsable(1));
    EXPECT_NE(screen->CardButton(1), nullptr);
    EXPECT_EQ(eng::Time::time(), gameTime);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
}

// ---- the choice ---------------------------------------------------------------------------------

TEST_F(EvolutionScreenTest, TheSecondCardsStepGoesToTheWeaponOfTheTreesKindAndPlayResumes) {
    GiveWeapon(W::orbitOrb);
    game::WeaponBase* orb = Weapon(W::orbitOrb);
    Frames(1);  // the orb's start step has run (it clears its own tree's flags, not this one's)
    // A count other than zero, so that the zero expected below proves the evolution reset it.
    orb->SetKillCount(60);
    auto tree = MakeTree(W::orbitOrb, {3, 3});
    Evolve(tree);
    WaitUntilUsable();
    // The offered step is kept before the choice, so the check below does not depend on what the
    // screen holds after closing.
    auto second = screen->datas[1];
    ASSERT_TRUE(screen->CardButton(1)->Press());
    EXPECT_TRUE(second->IsAcquired);
    // The offer stays readable after the screen has closed; several tests rely on that to look at
    // the card that was not chosen.
    EXPECT_FALSE(screen->datas[0]->IsAcquired);
    EXPECT_EQ(orb->EvoCount(), 1);
    EXPECT_EQ(orb->KillCount(), 0);
    // The bullet comes first in the weapon list, so this shows the weapon is found by kind and not
    // by position.
    EXPECT_EQ(bullet->EvoCount(), 0);
    ExpectPlayResumed();
}

TEST_F(EvolutionScreenTest, ATapOnTheFirstCardChoosesIt) {
    auto tree = MakeTree(W::manaBullet, {3, 3});
    Evolve(tree);
    WaitUntilUsable();
    auto first = screen->datas[0];
    // The tap needs the card at its final place and unlocked, hence the wait before it. This
    // covers the path from input to button, which the tests calling EventEnd skip.
    eng::ScriptedInput::Tap(eng::RectTransform::Of(Card(0)->gameObject())->ScreenCenter());
    Frames(4);  // press and release
    EXPECT_TRUE(first->IsAcquired);
    EXPECT_EQ(bullet->EvoCount(), 1);
    ExpectPlayResumed();
}

TEST_F(EvolutionScreenTest, TheNextEvolutionOffersTheFollowingStepOfTheChosenRoute) {
    auto tree = MakeTree(W::manaBullet, {3, 3});
    Evolve(tree);
    WaitUntilUsable();
    // Read before the choice, because the second Evolve draws a new offer and may put the routes
    // on the other cards.
    const int chosenRoute = screen->OfferRoute(0);
    screen->EventEnd(0);
    Evolve(tree);
    ASSERT_EQ(screen->datas.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const int route = screen->OfferRoute(i);
        const auto& steps = tree->tree[static_cast<size_t>(route)].route;
        // The same tree is used twice, so its flags carry over. If route 1 was chosen, it now
        // offers its second step while route 0 still offers its first.
        EXPECT_EQ(screen->datas[static_cast<size_t>(i)].get(), &steps[route == chosenRoute ? 1 : 0]) << "route " << route;
    }
}

TEST_F(EvolutionScreenTest, AnEventQueuedBehindTheEvolutionStartsOnceItIsChosen) {
    Evolve(MakeTree(W::manaBullet, {3, 3}));
    player->LevelUp();  // queued: the evolution is active
    EXPECT_EQ(gm->eventType, ET::Evolution);
    WaitUntilUsable();
    screen->EventEnd(1);
    // Ending the event does not start the queued one at once; the game manager takes it up in the
    // next frame.
    EXPECT_EQ(gm->eventType, ET::None);
    Frames(1);
    EXPECT_EQ(gm->eventType, ET::Levelup);
    EXPECT_TRUE(screens.levelup->IsOpen());
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
}

TEST_F(EvolutionScreenTest, AWeaponPastItsKillStepEvolvesThroughTheScreen) {
    auto tree = MakeTree(W::manaBullet, {3, 3});
    bullet->evolutionTree = tree;
    // The event is checked after the last kill alone, so this shows that 51 kills are enough, not
    // which kill asks for the evolution.
    for (int k = 0; k < 51; ++k) bullet->EnemyKilled();
    EXPECT_EQ(gm->eventType, ET::Evolution);
    EXPECT_EQ(screen->evolutionTree, tree);
    bullet->EnemyKilled();  // still past the step: no second request
    EXPECT_TRUE(gm->eventsStackList.empty());
    WaitUntilUsable();
    screen->EventEnd(0);
    EXPECT_EQ(bullet->EvoCount(), 1);
    EXPECT_EQ(bullet->KillCount(), 0);
    ExpectPlayResumed();
    // Extra frames give a leftover request the chance to appear, which would reopen the screen.
    Frames(2);
    EXPECT_EQ(gm->eventType, ET::None);
}

// ---- faults: nothing hangs ----------------------------------------------------------------------

struct NoOfferCase {
    const char* name;
    // A plain function pointer, which works because the lambdas capture nothing. The tree is made
    // when the test calls it, not when the table is set up.
    std::shared_ptr<EvolutionTree> (*make)();
};

const NoOfferCase kNoOffer[] = {
    {"no tree", [] { return std::shared_ptr<EvolutionTree>(); }},
    {"no routes", [] { return MakeTree(W::manaBullet, {}); }},
    {"every route taken",
     [] {
         auto t = MakeTree(W::manaBullet, {1, 2});
         Acquire(*t, 0, 1);
         Acquire(*t, 1, 2);
         return t;
     }},
};

TEST_F(EvolutionScreenTest, ATreeWithNothingToOfferEndsTheEventAndPlayResumes) {
    // The cases share one scene, so each later case also shows that the one before left the event
    // system able to start again.
    for (const NoOfferCase& c : kNoOffer) {
        SCOPED_TRACE(c.name);
        Evolve(c.make());
        ExpectPlayResumed();
        EXPECT_EQ(bullet->EvoCount(), 0);
    }
    EXPECT_TRUE(eng::logging::CapturedContains("has no step left to offer", eng::LogLevel::Warning));
}

TEST_F(EvolutionScreenTest, AScreenWithoutCardsEndsTheEventAndPlayResumes) {
    screen->elements.clear();
    auto tree = MakeTree(W::manaBullet, {3, 3});
    Evolve(tree);
    ExpectPlayResumed();
    // An offer that could not be shown must not use up a step, otherwise the player would lose it
    // without having chosen.
    EXPECT_FALSE(tree->tree[0].route[0].IsAcquired);
    EXPECT_FALSE(tree->tree[1].route[0].IsAcquired);
    EXPECT_EQ(bullet->EvoCount(), 0);
    EXPECT_TRUE(eng::logging::CapturedContains("no card to show the offer on", eng::LogLevel::Error));
}

TEST_F(EvolutionScreenTest, OneOpenRouteOffersOneCardAndTheOtherStaysAway) {
    auto tree = MakeTree(W::manaBullet, {2, 1});
    Acquire(*tree, 1, 1);
    Evolve(tree);
    ASSERT_EQ(screen->datas.size(), 1u);
    EXPECT_EQ(screen->OfferRoute(0), 0);
    EXPECT_FALSE(Card(1)->gameObject()->activeSelf());
    EXPECT_EQ(Card(1)->Data(), nullptr);
    WaitUntilUsable();
    EXPECT_TRUE(screen->CardUsable(0));
    EXPECT_FALSE(screen->CardUsable(1));
    // Card 1 exists but has no offer, so choosing it must neither close the screen nor take a
    // step.
    screen->EventEnd(1);
    EXPECT_TRUE(screen->IsOpen());
    screen->EventEnd(0);
    EXPECT_TRUE(tree->tree[0].route[0].IsAcquired);
    EXPECT_EQ(bullet->EvoCount(), 1);
    ExpectPlayResumed();
    // The next full offer shows both cards again.
    Evolve(MakeTree(W::manaBullet, {1, 1}));
    EXPECT_TRUE(Card(1)->gameObject()->activeSelf());
}

TEST_F(EvolutionScreenTest, ACardNumberWithoutACardIsIgnoredAndPlayStaysPaused) {
    Evolve(MakeTree(W::manaBullet, {3, 3}));
    WaitUntilUsable();
    // The first number past the two cards, a negative one and one far out of range.
    for (int bad : {2, -1, 1000}) {
        screen->EventEnd(bad);
        EXPECT_TRUE(Open()) << bad;
        // A refused number must leave the cards usable: play is paused, so locked cards would
        // leave no way on.
        EXPECT_TRUE(screen->CardUsable(0)) << bad;
        EXPECT_EQ(eng::Time::timeScale(), 0.0f) << bad;
        EXPECT_EQ(gm->eventType, ET::Evolution) << bad;
    }
    EXPECT_TRUE(eng::logging::CapturedContains("no card 2 to choose", eng::LogLevel::Warning));
    EXPECT_EQ(screen->CardButton(2), nullptr);
    EXPECT_FALSE(screen->CardUsable(-1));
    screen->EventEnd(0);
    ExpectPlayResumed();
    // A late second choice changes nothing.
    screen->EventEnd(1);
    EXPECT_EQ(bullet->EvoCount(), 1);
    EXPECT_FALSE(screen->datas[1]->IsAcquired);
}

TEST_F(EvolutionScreenTest, AStepWithoutItsCardIsStillTakenAndPlayResumes) {
    auto tree = MakeTree(W::manaBullet, {1, 1});
    // Both routes lose their item, because either one may be drawn for card 0.
    tree->tree[0].route[0].evoItem = nullptr;
    tree->tree[1].route[0].evoItem = nullptr;
    Evolve(tree);
    // Without an item the card falls back to a general title and an empty description.
    EXPECT_EQ(Card(0)->nameText->text, "Evolution");
    EXPECT_EQ(Card(0)->descriptionText->text, "");
    WaitUntilUsable();
    screen->EventEnd(0);
    EXPECT_EQ(bullet->EvoCount(), 1);
    ExpectPlayResumed();
}

TEST_F(EvolutionScreenTest, WithoutTheWeaponTheChoiceStillEndsTheEvent) {
    auto tree = MakeTree(W::comet, {1, 1});
    Evolve(tree);
    WaitUntilUsable();
    screen->EventEnd(1);
    // The step is marked as taken even though no weapon received it, so the tree moves on.
    EXPECT_TRUE(screen->datas[1]->IsAcquired);
    EXPECT_EQ(bullet->EvoCount(), 0);
    ExpectPlayResumed();
}

// ---- card labels --------------------------------------------------------------------------------

TEST(EvolutionEventElementLabels, RoutesAndStepsReadAsLettersAndCounts) {
    struct Case {
        int route, step, steps;
        const char* routeLabel;
        const char* stepLabel;
    };
    // Routes and steps count from zero, so route 2 is C and step 2 of 3 reads 3 / 3. Route 26 is
    // the first past Z and becomes a number, a step count of 0 drops the total, and negative
    // values leave the bare word.
    const Case cases[] = {
        {0, 0, 3, "ROUTE A", "STEP 1 / 3"},
        {2, 2, 3, "ROUTE C", "STEP 3 / 3"},
        {26, 0, 0, "ROUTE 27", "STEP 1"},
        {-1, -1, 0, "ROUTE", "STEP"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EvolutionEventElement::RouteLabel(c.route), c.routeLabel);
        EXPECT_EQ(EvolutionEventElement::StepLabel(c.step, c.steps), c.stepLabel);
    }
}

// Needs the engine's resources but no scene, so it uses the plain engine fixture.
class EvolutionCardAssets : public test::EngineFixture {};

TEST_F(EvolutionCardAssets, EveryShippedCardIconHasAnEmblem) {
    const std::filesystem::path folder = eng::Resources::Root() / "data" / game::EvolutionItem::kFolder;
    int cards = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        // The file name without its extension is the key the asset is loaded by.
        auto item = eng::DataAssets::Get<game::EvolutionItem>(entry.path().stem().string());
        ASSERT_NE(item, nullptr) << entry.path();
        EXPECT_TRUE(EvolutionEventElement::HasEmblem(item->Icon)) << item->name << " icon " << item->Icon;
        ++cards;
    }
    // With an empty folder the loop would check nothing and pass; this makes that case fail.
    EXPECT_GT(cards, 0);
    // The counter-check: a lookup that accepted every key would make the loop above meaningless.
    EXPECT_FALSE(EvolutionEventElement::HasEmblem("evo_unknown"));
}

}  // namespace
