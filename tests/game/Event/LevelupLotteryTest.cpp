// The level-up lottery: new weapons first by how many the player holds, then upgrades by rarity
// weights, rerolls that reject only the replaced offer, and draws that end with the dummy card
// instead of running forever when the table runs out of different cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "Event/LevelupLottery.h"
#include "EventTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

using game::LevelupLottery;
using game::WeaponType;
using W = game::WeaponType;
using Offer = LevelupLottery::Offer;

// Tests the lottery on its own, without a scene or a screen. Each case starts from a fresh table,
// which it may trim, and passes the owned weapons and, for a reroll, the offer being replaced to a
// static draw. Seeded loops check rules that must hold for whatever numbers come up, while
// scripted numbers pin down single decisions. Scripts depend on the order in which the lottery
// asks for numbers, so changing that order changes what these cases mean.
class LevelupLotteryTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        test::RegisterTestWeapons();
        table = test::MakeTable();
    }
    // A null previous offer means a first draw; otherwise its cards are the ones to be rejected.
    Offer Draw(const std::vector<WeaponType>& owned, const Offer* previous = nullptr) {
        return LevelupLottery::Draw(*table, owned, previous);
    }
    // Hands out `ints` to the lottery's integer draws, in order.
    static void Script(std::initializer_list<int32_t> ints) {
        auto r = std::make_unique<eng::ScriptedRandom>();
        r->ints.assign(ints.begin(), ints.end());
        // The random source takes ownership of the script and serves later draws from it, not only
        // the next call.
        eng::Random::SetSource(std::move(r));
    }
    static bool Holds(const Offer& offer, const test::Card& card) {
        // Finds a card by pointer, so two cards with equal contents still count as different.
        return std::find(offer.begin(), offer.end(), card) != offer.end();
    }
    std::shared_ptr<game::LevelUpLootTable> table;
};

// The order matters: scripted weapon draws of 0 mean the orbit orb, and other cases take the first
// two to four entries as a smaller set. manaBullet is left out.
const std::vector<WeaponType> kFiveOwned{W::orbitOrb, W::comet, W::familiarWolf, W::windCutter, W::mineVolt};

TEST_F(LevelupLotteryTest, OneWeaponOwnedGivesThreeDifferentNewWeaponsNotOwned) {
    for (uint64_t seed = 0; seed < 200; ++seed) {
        eng::Random::InitState(seed);
        Offer offer = Draw({W::manaBullet});
        ASSERT_EQ(offer.size(), 3u);
        // A set drops repeats, so a size of 3 proves that the three kinds differ.
        std::set<WeaponType> kinds;
        for (const auto& card : offer) {
            ASSERT_TRUE(card->IsNewWeapon()) << "seed " << seed;
            kinds.insert(*card->WeaponKind());
        }
        EXPECT_EQ(kinds.size(), 3u) << "seed " << seed;
        EXPECT_FALSE(kinds.count(W::manaBullet)) << "seed " << seed;
    }
}

TEST_F(LevelupLotteryTest, FiveOrMoreWeaponsOwnedGiveThreeDifferentUpgrades) {
    std::vector<WeaponType> six = kFiveOwned;
    six.push_back(W::pulseWave);
    // Five and six weapons must behave alike, which shows that the limit is a lower bound and not
    // an exact count.
    for (const auto& owned : {kFiveOwned, six}) {
        for (uint64_t seed = 0; seed < 100; ++seed) {
            eng::Random::InitState(seed);
            Offer offer = Draw(owned);
            ASSERT_EQ(offer.size(), 3u);
            // Distinct cards are counted by address, so two different upgrades of the same weapon
            // are allowed in one offer.
            std::set<const game::LevelUpItem*> distinct;
            for (const auto& card : offer) {
                ASSERT_FALSE(card->IsNewWeapon());
                EXPECT_NE(card, table->dummy);
                EXPECT_NE(std::find(owned.begin(), owned.end(), *card->WeaponKind()), owned.end());
                distinct.insert(card.get());
            }
            EXPECT_EQ(distinct.size(), 3u) << "seed " << seed;
        }
    }
}

TEST_F(LevelupLotteryTest, TwoToFourWeaponsGiveNoneToTwoNewWeaponsFirst) {
    for (int ownedCount = 2; ownedCount <= 4; ++ownedCount) {
        std::vector<WeaponType> owned(kFiveOwned.begin(), kFiveOwned.begin() + ownedCount);
        // Gathers the numbers of new weapons seen over all seeds. Staying at or below 2 is not
        // enough; 0, 1 and 2 must each turn up.
        std::set<int> newCounts;
        for (uint64_t seed = 0; seed < 120; ++seed) {
            eng::Random::InitState(seed);
            Offer offer = Draw(owned);
            ASSERT_EQ(offer.size(), 3u);
            int news = 0;
            for (size_t i = 0; i < offer.size(); ++i) {
                if (offer[i]->IsNewWeapon()) {
                    // The index equals the running count only while no upgrade has come before.
                    // With an upgrade at index 1 and a new weapon at 2, the count would be 1 and
                    // the check fails.
                    EXPECT_EQ(static_cast<int>(i), news) << "new weapons come before upgrades";
                    ++news;
                }
            }
            EXPECT_LE(news, 2);
            newCounts.insert(news);
        }
        EXPECT_EQ(newCounts, (std::set<int>{0, 1, 2})) << ownedCount << " weapons owned";
    }
}

struct RarityCase {
    // The raw number handed to the rarity draw, with the rarity it should lead to.
    int32_t draw;
    int rarity;
};

class LotteryRarityTest : public LevelupLotteryTest, public ::testing::WithParamInterface<RarityCase> {};

TEST_P(LotteryRarityTest, WeightsSeventyTwentyFiveFiveSplitTheDraws) {
    const RarityCase& c = GetParam();
    // Five weapons: no new-weapon draw. Each upgrade draw takes a weapon, a rarity and a card.
    Script({0, c.draw, 0, 0, 0, 1, 0, 0, 2});
    // The script is read in threes: weapon 0, the tested draw, card 0; then weapon 0, rarity draw
    // 0, card 1; then the same with card 2. The card numbers differ so that no draw repeats an
    // earlier card and uses up extra numbers.
    Offer offer = Draw(kFiveOwned);
    ASSERT_EQ(offer.size(), 3u);
    const game::LevelUpItemChildArray& rec = *table->orbitOrbUpgradeList;
    EXPECT_EQ(offer[0], rec.ItemsOfRarity(c.rarity)[0]);
    EXPECT_EQ(offer[0]->rarity, c.rarity);
}

// The weights add up to the limits 70, 95 and 100. 69 is the last draw for rarity 1, 70 to 94 give
// rarity 2, and 95 to 99 give rarity 3, so the cases sit on both sides of each limit.
INSTANTIATE_TEST_SUITE_P(Boundaries, LotteryRarityTest,
                         ::testing::Values(RarityCase{0, 1}, RarityCase{69, 1}, RarityCase{70, 2}, RarityCase{94, 2},
                                           RarityCase{95, 3}, RarityCase{99, 3}));

TEST_F(LevelupLotteryTest, TheLastCardOfAnArrayIsNeverDrawnAndALoneCardAlwaysIs) {
    // Rarity 1 holds two cards (only the first can come), rarity 2 a single card.
    table->lotteryProbability = {50, 50, 0};
    // With two or more cards the last index is left out, so of first and last only first can come.
    // A single card has to be exempt from that, or lone could never be offered.
    auto first = test::UpgradeCard(W::orbitOrb, "first");
    auto last = test::UpgradeCard(W::orbitOrb, "last");
    auto lone = test::UpgradeCard(W::orbitOrb, "lone", 2);
    game::LevelUpItemChildArray rec;
    rec.rarity1Items = {first, last};
    rec.rarity2Items = {lone};
    table->orbitOrbUpgradeList = rec;
    for (uint64_t seed = 0; seed < 100; ++seed) {
        eng::Random::InitState(seed);
        Offer offer = Draw({W::orbitOrb, W::comet, W::familiarWolf, W::windCutter, W::mineVolt});
        EXPECT_FALSE(Holds(offer, last)) << "seed " << seed;
    }
    // The only weapon with only these two drawable cards: both come, then the dummy.
    Offer offer = Draw({W::orbitOrb, W::orbitOrb, W::orbitOrb, W::orbitOrb, W::orbitOrb});
    // Naming the orbit orb five times counts as five weapons, which rules out new-weapon cards and
    // leaves only this record to draw from. The first two places may come in either order.
    ASSERT_EQ(offer.size(), 3u);
    EXPECT_TRUE(Holds(offer, first));
    EXPECT_TRUE(Holds(offer, lone));
    EXPECT_EQ(offer[2], table->dummy);
}

TEST_F(LevelupLotteryTest, ARerollRejectsOnlyTheOfferItReplaces) {
    bool broughtBack = false;
    for (uint64_t seed = 0; seed < 100; ++seed) {
        eng::Random::InitState(seed);
        Offer a = Draw(kFiveOwned);
        // Each reroll receives only the offer just before it. Offer c is therefore checked against
        // b, while cards from a may return.
        Offer b = Draw(kFiveOwned, &a);
        Offer c = Draw(kFiveOwned, &b);
        for (const auto& card : b) EXPECT_FALSE(Holds(a, card)) << "seed " << seed;
        for (const auto& card : c) {
            EXPECT_FALSE(Holds(b, card)) << "seed " << seed;
            // Remembers over all seeds whether a card from a came back; one such seed is enough.
            broughtBack = broughtBack || Holds(a, card);
        }
    }
    EXPECT_TRUE(broughtBack) << "a second reroll may offer again what the first offer showed";
}

TEST_F(LevelupLotteryTest, ARerollOffersNoNewWeaponKindOfTheReplacedOffer) {
    for (uint64_t seed = 0; seed < 100; ++seed) {
        eng::Random::InitState(seed);
        Offer a = Draw({W::manaBullet});
        Offer b = Draw({W::manaBullet}, &a);
        ASSERT_EQ(b.size(), 3u);
        // Offer a holds three new weapons, so kinds are compared and not just cards: another card
        // for one of those weapons would fail too.
        for (const auto& card : b)
            for (const auto& old : a) EXPECT_NE(card->WeaponKind(), old->WeaponKind()) << "seed " << seed;
    }
}

TEST_F(LevelupLotteryTest, TooFewNewWeaponsLeaveTheirPlacesToUpgrades) {
    // Of these three cards manaBullet is already owned, so only two new weapons remain for three
    // places. The third goes to an upgrade of the one weapon held.
    table->newWeaponList = {test::NewWeaponCard(W::manaBullet), test::NewWeaponCard(W::comet),
                            test::NewWeaponCard(W::fireball)};
    Offer offer = Draw({W::manaBullet});
    ASSERT_EQ(offer.size(), 3u);
    EXPECT_TRUE(offer[0]->IsNewWeapon());
    EXPECT_TRUE(offer[1]->IsNewWeapon());
    EXPECT_FALSE(offer[2]->IsNewWeapon());
    EXPECT_EQ(offer[2]->WeaponKind(), W::manaBullet);
}

TEST_F(LevelupLotteryTest, NewWeaponsWithoutAKnownTemplateAreNotOffered) {
    auto unknown = test::NewWeaponCard(W::comet);
    // The kind was comet, but the template name decides: a weapon that cannot be found must not
    // take a place, and the offer is still filled to three.
    unknown->weapon = "NoSuchWeaponTemplate";
    table->newWeaponList = {unknown};
    Offer offer = Draw({W::manaBullet});
    ASSERT_EQ(offer.size(), 3u);
    EXPECT_FALSE(Holds(offer, unknown));
}

TEST_F(LevelupLotteryTest, ExhaustedUpgradesEndWithTheDummyCard) {
    // Every weapon has one drawable card: a reroll of the first three can find only two others.
    table->lotteryProbability = {100, 0, 0};
    for (auto* rec : {&table->orbitOrbUpgradeList, &table->cometUpgradeList, &table->familiarWolfUpgradeList,
                      &table->windCutterUpgradeList, &table->mineVoltUpgradeList}) {
        (*rec)->rarity1Items.resize(2);
    }
    // Two cards per record leave one drawable card each, five in total. The first offer uses
    // three, so the reroll finds the other two and ends with the dummy.
    Offer a = Draw(kFiveOwned);
    ASSERT_EQ(a.size(), 3u);
    Offer b = Draw(kFiveOwned, &a);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_NE(b[0], table->dummy);
    EXPECT_NE(b[1], table->dummy);
    EXPECT_EQ(b[2], table->dummy);
    EXPECT_TRUE(eng::logging::CapturedContains("too few different cards", eng::LogLevel::Warning));
}

TEST_F(LevelupLotteryTest, APlayerWithoutWeaponsGetsDummyCards) {
    // With no weapon held the lottery gives neither new weapons nor upgrades, so each place falls
    // to the dummy.
    Offer offer = Draw({});
    ASSERT_EQ(offer.size(), 3u);
    for (const auto& card : offer) EXPECT_EQ(card, table->dummy);
}

TEST_F(LevelupLotteryTest, AMissingRecordGivesTheDummyWhichMayComeTwice) {
    table->orbitOrbUpgradeList.reset();
    // Each draw takes a single number here: without a record it ends at the choice of weapon and
    // asks for no rarity or card. The dummy is exempt from the rule that cards must differ, so it
    // causes no redraw.
    Script({0, 0, 0});  // three draws of the first weapon, the orbit orb
    Offer offer = Draw(kFiveOwned);
    ASSERT_EQ(offer.size(), 3u);
    for (const auto& card : offer) EXPECT_EQ(card, table->dummy);
}

TEST_F(LevelupLotteryTest, WithoutADummyAnExhaustedOfferStaysShortAndSaysSo) {
    table->dummy.reset();
    Offer offer = Draw({});
    // Callers cannot count on three cards; without a dummy the offer may even be empty, and the
    // missing card is logged as an error.
    EXPECT_TRUE(offer.empty());
    EXPECT_TRUE(eng::logging::CapturedContains("has no dummy card", eng::LogLevel::Error));
}

TEST_F(LevelupLotteryTest, ScriptedOutOfRangeNumbersStayInsideTheLists) {
    // The numbers include a weapon index past the five held, a rarity draw far above 100 and a
    // negative one. Only the size is checked, as the point is that lookups stay in range and the
    // draw ends.
    Script({7, 500, -3, 99, 1000, 12});
    Offer offer = Draw(kFiveOwned);
    EXPECT_EQ(offer.size(), 3u);
}

TEST_F(LevelupLotteryTest, WritesItsDebugLines) {
    // Number 0 hits manaBullet, which is owned, so it is logged and skipped. 1, 2 and 3 then fill
    // the three places, which is why four numbers are needed.
    Script({0, 1, 2, 3});  // one weapon: new-weapon indices, the first one owned
    Draw({W::manaBullet});
    EXPECT_TRUE(eng::logging::CapturedContains("<color=red>関数開始</color>", eng::LogLevel::Info));
    EXPECT_TRUE(eng::logging::CapturedContains("所持武器カウント -> 1", eng::LogLevel::Info));
    EXPECT_TRUE(eng::logging::CapturedContains("抽選武器数 -> 3", eng::LogLevel::Info));
    // The skipped weapon is logged by its display name and the drawn one by its enum name. These
    // checks match the text literally, so rewording a log line breaks them.
    EXPECT_TRUE(eng::logging::CapturedContains("すでに所持済み > manaBullet Name", eng::LogLevel::Info));
    EXPECT_TRUE(eng::logging::CapturedContains("抽選武器 -> orbitOrb", eng::LogLevel::Info));
    EXPECT_TRUE(eng::logging::CapturedContains("<color=red>アイテム抽選開始</color>", eng::LogLevel::Info));
}

}  // namespace
