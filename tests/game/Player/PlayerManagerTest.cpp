/*
 * Drives the player through kills, typed words, hits and upgrade cards, and checks the level, the
 * attacks and the result figures that follow. Typing a word to its end puts the enemy in the
 * player's queue, and the attack tick takes one entry at a time and offers it to the weapons.
 * Recording weapons note each shot with its time and target. Level-ups pass through the game
 * manager's event, so a test must both choose a card and end the event before play goes on.
 */
#include <gtest/gtest.h>

#include "Enemy/EnemyBase.h"
#include "Player/PlayerManager.h"
#include "PlayerTestSupport.h"
#include "core/GameManager.h"
#include "core/LevelUpItem.h"
#include "engine/core/Time.h"
#include "engine/render/CharacterRig.h"
#include "typing/InputWordControl.h"

namespace {

using game::GameManager;
using game::PlayerManager;
using test::RecordingWeapon;

class PlayerManagerTest : public test::PlayerFixture {
protected:
    // Gives the enemy `word` and types it out, so the enemy queues itself for the player.
    void FinishWord(game::EnemyBase* e, const std::string& word) {
        game::InputWordControl* w = e->WordControl();
        w->SetWord(word);
        // The word has to be set first; the last letter then completes it and queues the enemy.
        for (char c : word) w->SetChara(static_cast<char16_t>(c));
    }
    // The cast is unchecked, so it holds only for players whose weapon templates carry the
    // recording weapon.
    RecordingWeapon* Weapon(int i) { return static_cast<RecordingWeapon*>(player->WeaponList()[i].Get()); }
    // Number of level-up requests seen by the game manager (running and queued).
    int LevelUpRequests() {
        // The running event is kept apart from the waiting ones, so both places are counted.
        int n = manager->eventType == GameManager::EventType::Levelup ? 1 : 0;
        for (auto& e : manager->eventsStackList) n += e.eventType == GameManager::EventType::Levelup ? 1 : 0;
        return n;
    }
    // Chooses an upgrade card that changes nothing, as the level-up screen would.
    void CompleteLevelUp() {
        game::LevelUpItem card;
        card.itemType = game::LevelUpItem::ItemType::upgrade;
        card.weapon = test::kAnyWordWeapon;
        // The card must be applied before the event ends, because ending it restarts play or moves
        // on to the next queued request.
        player->LevelupComplete(card);
        manager->EventEnd();
    }
};

// ---- experience and level -------------------------------------------------------------------

TEST_F(PlayerManagerTest, ExperienceMustExceedTheRequirementAndCarriesOver) {
    struct Step {
        int32_t kill;
        bool levelUp;           // a level-up is requested by this kill
        float expAfterChoice;   // experience once the card is chosen (when one is requested)
        float requiredAfter;
    };
    // A level-up subtracts the old requirement and raises the next by 10. After 101, 101 - 100
    // leaves 1 against 110; 1 + 109 is exactly 110 and not enough; 30 more makes 140, leaving 30.
    // The last kill gives 530 - 120 = 410, already above 130, yet no second request follows until
    // another kill.
    const Step steps[] = {
        {95, false, 95, 100},   // 95
        {5, false, 100, 100},   // exactly the requirement: not yet
        {1, true, 1, 110},      // 101 -> level 2, 1 carried over
        {109, false, 110, 110}, // 110: not above 110
        {30, true, 30, 120},    // 140 -> level 3, 30 carried over
        {500, true, 410, 130},  // one request however far it goes
    };
    MakePlayer(test::kAnyWordWeapon);
    int32_t level = 1;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "kill worth " << s.kill);
        player->EnemyKilled(s.kill);
        EXPECT_EQ(LevelUpRequests(), s.levelUp ? 1 : 0);
        if (s.levelUp) {
            ++level;
            EXPECT_EQ(player->Level(), level);
            // Play stands still while the card is being chosen and runs again afterwards.
            EXPECT_EQ(eng::Time::timeScale(), 0.0f);
            CompleteLevelUp();
            EXPECT_EQ(eng::Time::timeScale(), 1.0f);
        }
        EXPECT_FLOAT_EQ(player->ExpValue(), s.expAfterChoice);
        EXPECT_FLOAT_EQ(player->RequiredExpValue(), s.requiredAfter);
        EXPECT_EQ(player->Level(), level);
    }
}

TEST_F(PlayerManagerTest, TwoLevelUpsBeforeTheFirstChoiceBothSubtract) {
    MakePlayer(test::kAnyWordWeapon);
    player->EnemyKilled(101);
    // The first request has not subtracted anything yet, so 102 is still above 100 and this small
    // kill asks for another level.
    player->EnemyKilled(1);
    EXPECT_EQ(LevelUpRequests(), 2);
    EXPECT_EQ(player->Level(), 3);
    CompleteLevelUp();
    CompleteLevelUp();
    // Each choice subtracts its own requirement, 100 and then 110, so experience may go below
    // zero; it is not clamped.
    EXPECT_FLOAT_EQ(player->ExpValue(), 102 - 100 - 110);
    EXPECT_EQ(player->Exp(), -108);
    EXPECT_FLOAT_EQ(player->RequiredExpValue(), 120);
}

TEST_F(PlayerManagerTest, HugeExperienceReadsAsTheLargestWholeNumber) {
    MakePlayer(test::kAnyWordWeapon);
    player->EnemyKilled(std::numeric_limits<int32_t>::max());
    player->EnemyKilled(std::numeric_limits<int32_t>::max());
    // The sum, about 4.29 billion, does not fit 32 bits, and converting it unchecked would be
    // undefined.
    EXPECT_EQ(player->Exp(), std::numeric_limits<int32_t>::max());
}

// ---- the target queue and the attack tick ---------------------------------------------------

TEST_F(PlayerManagerTest, QueuedEnemiesAreAttackedOnePerTick) {
    MakePlayer(test::kAnyWordWeapon);
    game::EnemyBase* a = Standing({0, 3, 0});
    game::EnemyBase* b = Standing({1, 3, 0});
    game::EnemyBase* c = Standing({2, 3, 0});
    Frames(2);
    FinishWord(a, "cat");
    FinishWord(b, "dog");
    FinishWord(c, "owl");
    ASSERT_EQ(player->targetEnemys.size(), 3u);
    // Long enough for three ticks, wherever the first of them falls.
    Seconds(0.65);
    RecordingWeapon* w = Weapon(0);
    ASSERT_EQ(w->shots.size(), 3u);
    EXPECT_EQ(w->shots[0].enemy.Get(), a);
    EXPECT_EQ(w->shots[1].enemy.Get(), b);
    EXPECT_EQ(w->shots[2].enemy.Get(), c);
    // Measured between shots and not from the start, because the phase of the first tick is not
    // fixed.
    EXPECT_NEAR(w->shots[1].time - w->shots[0].time, PlayerManager::attackInterval, 1e-4);
    EXPECT_NEAR(w->shots[2].time - w->shots[1].time, PlayerManager::attackInterval, 1e-4);
    // Compared with the base position, since position() adds a random height on each call.
    EXPECT_EQ(w->shots[0].origin, player->BasePosition());
    EXPECT_TRUE(player->targetEnemys.empty());
}

TEST_F(PlayerManagerTest, ADestroyedHeadIsDroppedAndTheNextWaitsForTheNextTick) {
    MakePlayer(test::kAnyWordWeapon);
    game::EnemyBase* gone = Standing({0, 3, 0});
    game::EnemyBase* next = Standing({1, 3, 0});
    Frames(2);
    FinishWord(gone, "cat");
    FinishWord(next, "dog");
    // The queue keeps its entry for the destroyed enemy until a tick looks at it.
    eng::Destroy(gone->gameObject());
    RecordingWeapon* w = Weapon(0);
    // Up to the tick that drops the destroyed head, nothing is attacked.
    for (int i = 0; i < 13 && player->targetEnemys.size() == 2; ++i) Frames(1);
    ASSERT_EQ(player->targetEnemys.size(), 1u);
    EXPECT_TRUE(w->shots.empty());
    Seconds(0.2);
    ASSERT_EQ(w->shots.size(), 1u);
    EXPECT_EQ(w->shots[0].enemy.Get(), next);
}

TEST_F(PlayerManagerTest, OnlyWeaponsThatAcceptTheWordAttackAndRefusedWordsLeaveTheQueue) {
    struct Case {
        const char* word;
        size_t anyShots;
        size_t aShots;
    };
    // The match on the first letter is case-sensitive: "Apple" is refused by the weapon that takes
    // "apple".
    const Case cases[] = {{"apple", 1, 1}, {"Apple", 1, 0}, {"banana", 1, 0}};
    MakePlayer(test::kStartsWithAWeapon);
    game::LevelUpItem card;
    card.itemType = game::LevelUpItem::ItemType::newWeapon;
    card.weapon = test::kAnyWordWeapon;
    player->LevelupComplete(card);
    ASSERT_EQ(player->WeaponCount(), 2);
    RecordingWeapon* startsWithA = Weapon(0);
    RecordingWeapon* any = Weapon(1);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.word);
        // Shots add up over a weapon's life, so they are cleared to count for one word alone.
        startsWithA->shots.clear();
        any->shots.clear();
        game::EnemyBase* e = Standing({0, 3, 0});
        Frames(2);
        FinishWord(e, k.word);
        Seconds(0.25);
        EXPECT_TRUE(player->targetEnemys.empty());
        EXPECT_EQ(any->shots.size(), k.anyShots);
        EXPECT_EQ(startsWithA->shots.size(), k.aShots);
    }
}

TEST_F(PlayerManagerTest, TheCharacterAttacksOnlyOnATickWhereAWeaponAttacked) {
    MakePlayer(test::kStartsWithAWeapon, true);
    eng::CharacterRig* rig = player->character.Get();
    ASSERT_NE(rig, nullptr);
    game::EnemyBase* refused = Standing({0, 3, 0});
    Frames(2);
    FinishWord(refused, "banana");
    Seconds(0.3);
    // The empty queue proves that a tick has handled the word, so the missing attack is a refusal
    // and not a delay.
    EXPECT_TRUE(player->targetEnemys.empty());
    EXPECT_NE(rig->state(), eng::CharacterRig::State::Attack);

    game::EnemyBase* accepted = Standing({0, 3, 0});
    Frames(2);
    FinishWord(accepted, "apple");
    bool attacked = false;
    // The tick may fall in any of these frames and the attack state may be brief, so it is looked
    // for after each one.
    for (int i = 0; i < 15 && !attacked; ++i) {
        Frames(1);
        attacked = rig->state() == eng::CharacterRig::State::Attack;
    }
    EXPECT_TRUE(attacked);
}

// ---- contact, damage and death --------------------------------------------------------------

TEST_F(PlayerManagerTest, ExactlyZeroHealthKillsAndOneSurvives) {
    struct Case {
        int32_t hit;
        bool dies;
    };
    const Case cases[] = {{99, false}, {100, true}, {250, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.hit);
        // There is no player on the first pass. Later ones remove the old player and reset the
        // manager's events, or a game over from the case before would be taken for this one's.
        if (player) eng::Destroy(player->gameObject());
        manager->eventType = GameManager::EventType::None;
        manager->eventsStackList.clear();
        MakePlayer(test::kAnyWordWeapon, true);
        ASSERT_EQ(player->NowHealth(), 100);
        player->Damage(k.hit, {});
        EXPECT_EQ(player->IsDead(), k.dies);
        EXPECT_EQ(player->IsAttacking(), !k.dies);
        // The weapon must be disabled exactly once, even when the hit goes far below zero.
        EXPECT_EQ(Weapon(0)->disabled, k.dies ? 1 : 0);
        EXPECT_EQ(manager->eventType == GameManager::EventType::GameOver, k.dies);
        EXPECT_EQ(player->character->state() == eng::CharacterRig::State::Dead, k.dies);
    }
}

TEST_F(PlayerManagerTest, AHitThePlayerSurvivesFlashesTheCover) {
    MakePlayer(test::kAnyWordWeapon, true);
    eng::GameObject* coverObject = eng::GameObject::Create("Cover");
    auto* cover = coverObject->AddComponent<eng::Image>();
    // Starts fully transparent with its own tint. The flash may change only the alpha, so the red
    // value is checked as well.
    cover->color = eng::Color{0.8f, 0.1f, 0.1f, 0};
    player->damageEffectCover = cover;
    player->Damage(10, {});
    EXPECT_FLOAT_EQ(cover->color.a, PlayerManager::kFlashAlpha);
    EXPECT_FLOAT_EQ(cover->color.r, 0.8f);
    Seconds(0.15);
    EXPECT_FLOAT_EQ(cover->color.a, 0);
}

TEST_F(PlayerManagerTest, DeathStopsTheTickAndKillsGiveNothing) {
    MakePlayer(test::kAnyWordWeapon);
    game::EnemyBase* e = Standing({0, 3, 0});
    Frames(2);
    player->Damage(player->NowHealth(), {});
    // The word is finished after the death, so a tick still running would find this enemy and
    // shoot.
    FinishWord(e, "cat");
    Seconds(0.5);
    EXPECT_TRUE(Weapon(0)->shots.empty());
    player->EnemyKilled(500);
    EXPECT_FLOAT_EQ(player->ExpValue(), 0);
    EXPECT_EQ(player->Level(), 1);
}

TEST_F(PlayerManagerTest, AnEnemyTouchingThePlayerAttacksOnceAndHurtsHalfASecondLater) {
    MakePlayer(test::kAnyWordWeapon, true);
    game::EnemyBase* e = Standing({0, 0, 0});
    e->damage = 7;
    // The touch starts the attack within these frames, but the damage of 7 comes later: health is
    // still 100 here and 93 after the wait.
    Frames(3);
    EXPECT_TRUE(e->IsAttacking());
    EXPECT_EQ(player->NowHealth(), 100);
    Seconds(0.5);
    EXPECT_EQ(player->NowHealth(), 93);
}

TEST_F(PlayerManagerTest, ADeadPlayerStartsNoContactAttack) {
    MakePlayer(test::kAnyWordWeapon, true);
    // The player dies before the enemy appears, so the contact itself meets a dead player.
    player->Damage(1000, {});
    game::EnemyBase* e = Standing({0, 0, 0});
    Frames(3);
    EXPECT_FALSE(e->IsAttacking());
}

// ---- weapons and result figures -------------------------------------------------------------

TEST_F(PlayerManagerTest, ANewWeaponCardForAnOwnedKindCreatesNothing) {
    MakePlayer(test::kAnyWordWeapon);
    game::LevelUpItem card;
    card.itemType = game::LevelUpItem::ItemType::newWeapon;
    card.weapon = test::kAnyWordWeapon;
    player->LevelupComplete(card);
    EXPECT_EQ(player->WeaponCount(), 1);
    card.weapon = test::kStartsWithAWeapon;
    player->LevelupComplete(card);
    ASSERT_EQ(player->WeaponCount(), 2);
    EXPECT_EQ(player->WeaponList()[1]->transform()->parent(), player->transform());
    // Names are looked up by weapon kind among the owned weapons, and a kind the player lacks
    // gives an empty text.
    EXPECT_EQ(player->GetWeaponName(game::WeaponType::comet), test::kStartsWithAWeapon);
    EXPECT_EQ(player->GetWeaponName(game::WeaponType::fireball), "");
    EXPECT_EQ(player->GetWeaponIcon(game::WeaponType::fireball), "");
    // The icons follow the order in which the weapons were gained.
    EXPECT_EQ(player->WeaponIconList(),
              (std::vector<std::string>{std::string(test::kAnyWordWeapon) + ".icon",
                                        std::string(test::kStartsWithAWeapon) + ".icon"}));
}

TEST_F(PlayerManagerTest, UpgradeCardsOfEveryKindButNewWeaponUpgradeTheirWeapon) {
    MakePlayer(test::kAnyWordWeapon);
    const game::LevelUpItem::ItemType kinds[] = {game::LevelUpItem::ItemType::upgrade,
                                                 game::LevelUpItem::ItemType::dropItem,
                                                 game::LevelUpItem::ItemType::evolution};
    for (auto kind : kinds) {
        game::LevelUpItem card;
        card.itemType = kind;
        card.weapon = test::kAnyWordWeapon;
        card.upgradeData1 = {game::LevelUpUpgradeType::damage, 0.5f};
        player->LevelupComplete(card);
    }
    // The three cards count alike and their 50% bonuses compound: 10 x 1.5 x 1.5 x 1.5 = 33.75,
    // not 10 + 3 x 5 = 25.
    EXPECT_EQ(Weapon(0)->UpgradeCount(), 3);
    EXPECT_FLOAT_EQ(Weapon(0)->damages[0].value, 10 * 1.5f * 1.5f * 1.5f);
}

TEST_F(PlayerManagerTest, AccuracyIsPerfectWordsInPercent) {
    struct Case {
        int32_t perfect, missed;
        float accuracy;
    };
    // Accuracy is perfect / (perfect + missed) x 100, so 3 and 1 give 75. With no words the
    // divisor would be zero, and the answer must be 0.
    const Case cases[] = {{0, 0, 0}, {3, 1, 75}, {1, 2, 100.0f / 3.0f}, {0, 4, 0}};
    MakePlayer(test::kAnyWordWeapon);
    for (const Case& k : cases) {
        player->SetPerfectInputCount(k.perfect);
        player->SetMissInputCount(k.missed);
        EXPECT_EQ(player->TotalInputCount(), k.perfect + k.missed);
        EXPECT_FLOAT_EQ(player->Accuracy(), k.accuracy);
    }
}

TEST_F(PlayerManagerTest, BestWeaponNeedsAPositiveDamagePerSecond) {
    struct Case {
        const char* name;
        float start, end;
        float firstDamage, secondDamage;
        int best;  // index, or -1 for none
    };
    // When no weapon has a positive figure the first one is the answer. Otherwise the highest
    // wins: over 10 seconds, 80 / 10 = 8 beats 50 / 10 = 5. A later weapon must be strictly
    // better, so a tie keeps the first.
    const Case cases[] = {
        {"run not ended", 0, 0, 50, 80, 0},
        {"end before start", 10, 5, 50, 80, 0},
        {"nothing dealt", 0, 10, 0, 0, 0},
        {"second higher", 0, 10, 50, 80, 1},
        {"tie keeps the earlier", 0, 10, 80, 80, 0},
    };
    MakePlayer(test::kAnyWordWeapon);
    EXPECT_EQ(game::PlayerManager::Instance()->BestWeapon(), Weapon(0));
    game::LevelUpItem card;
    card.itemType = game::LevelUpItem::ItemType::newWeapon;
    card.weapon = test::kStartsWithAWeapon;
    player->LevelupComplete(card);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        manager->startTime = k.start;
        manager->endTime = k.end;
        Weapon(0)->SetTotalDamage(k.firstDamage);
        Weapon(1)->SetTotalDamage(k.secondDamage);
        EXPECT_EQ(player->BestWeapon(), Weapon(k.best));
        if (k.end <= k.start) {
            // A run without a positive length has no rate, so the figure is 0 whatever damage was
            // dealt.
            EXPECT_EQ(Weapon(1)->DPS(), 0);
        }
    }
}

// There is no first weapon to fall back on here, so the result is null and a caller must check it
// before use.
TEST_F(PlayerManagerTest, BestWeaponOfAPlayerWithoutWeaponsIsNone) {
    MakePlayer("");
    EXPECT_EQ(player->WeaponCount(), 0);
    EXPECT_EQ(player->BestWeapon(), nullptr);
}

TEST_F(PlayerManagerTest, TheAimPointIsRaisedByHalfUnitSteps) {
    MakePlayer(test::kAnyWordWeapon);
    player->transform()->SetPosition({1, 2, 0});
    auto& r = Scripted();
    // Each draw is a number of steps of 0.5: a 3 raises the point by 1.5, from 2 to 3.5.
    r.ints = {0, 1, 2, 3};
    const float raised[] = {0, 0.5f, 1.0f, 1.5f};
    for (float up : raised) {
        // Every call draws again, so the point is read once and kept; two calls could give two
        // heights.
        eng::Vec3 p = player->position();
        EXPECT_FLOAT_EQ(p.x, 1);
        EXPECT_FLOAT_EQ(p.y, 2 + up);
    }
}

}  // namespace
