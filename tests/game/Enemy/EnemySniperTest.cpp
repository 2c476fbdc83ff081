/*
 * Runs a sniper enemy frame by frame and checks its cycle of walking, charging, firing and
 * waiting, and what is left when that cycle is cut short by a stop, a death or a destruction. The
 * tests spawn it through Sniper(), advance with FramesUntil or UntilCharging, and then look at the
 * world: live enemies of type sniperBullet are the shots, and an object found by name is the
 * charge effect. Shots are looked up world-wide rather than per sniper, so the counts hold only
 * with a single sniper and no earlier shots. The last tests follow the shot itself as a typing
 * target and as a moving enemy.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Enemy/EnemySniper.h"
#include "Enemy/EnemySpiderAttack.h"
#include "EnemyKindFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/CharacterRig.h"
#include "typing/InputWordControl.h"

namespace {

using game::EnemyBase;
using game::EnemySniper;
using game::EnemyType;

// Frames of the fixed 1/60 s frame in a charge (5 s) and in a whole cycle (6 s).
constexpr int kChargeFrames = 300;
// Measured from one charge start to the next, so 60 frames of waiting follow the 300 of charging.
// The second shot is due 360 + 300 = 660 frames after the first charge began.
constexpr int kCycleFrames = 360;

class EnemySniperTest : public test::EnemyKindFixture {
protected:
    // A sniper 10 units up that reaches its stop point, 5 units up, in 2 seconds.
    EnemySniper* Sniper(eng::Vec3 at = {0, 10, 0}) {
        EnemySniper* s = Spawn<EnemySniper>("EnemySniperPurpleSpider", at);
        // The speed is a travel time in seconds, not a rate: a larger value makes a slower walk.
        s->speed = 2;
        s->health = 10;
        return s;
    }
    // Runs frames until `done` holds (at most `limit`); the number of frames it took.
    int FramesUntil(const std::function<bool()>& done, int limit) {
        // A frame runs before the first check, so a condition that already holds still returns 1,
        // never 0.
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (done()) return i;
        }
        // Successful counts start at 1, so callers can detect a timeout with ASSERT_GT(..., 0).
        return -1;
    }
    // Runs until the sniper starts charging.
    void UntilCharging(EnemySniper* s) { ASSERT_GT(FramesUntil([s] { return s->IsCharging(); }, 200), 0); }
    std::vector<EnemyBase*> Bullets() const { return LiveOfType(EnemyType::sniperBullet); }
    static bool ChargeEffectExists() { return eng::World::Get().Find("SniperChargeEffect") != nullptr; }
};

TEST_F(EnemySniperTest, WalksHalfWayThenChargesFiresAndWaitsInSixSecondCycles) {
    EnemySniper* s = Sniper();
    UntilCharging(s);
    EXPECT_NEAR(s->Position().y, 5.0f, 1e-4f);
    ASSERT_NE(s->EffectClone(), nullptr);
    EXPECT_EQ(s->EffectClone()->transform()->position(), s->chargePoint->position());

    // Counting starts in the frame after the charge was first seen, which is why the comparisons
    // allow one frame of difference.
    int fired = FramesUntil([this] { return Bullets().size() == 1; }, kChargeFrames + 5);
    EXPECT_NEAR(fired, kChargeFrames, 1);
    EXPECT_EQ(s->EffectClone(), nullptr);
    EXPECT_FALSE(ChargeEffectExists());

    // The effect's return marks the next charge: about 300 frames to the shot plus 60 of waiting.
    int recharged = FramesUntil([s] { return s->EffectClone() != nullptr; }, kCycleFrames);
    EXPECT_NEAR(fired + recharged, kCycleFrames, 1);
    int second = FramesUntil([this] { return Bullets().size() == 2; }, kCycleFrames);
    EXPECT_NEAR(fired + recharged + second, kCycleFrames + kChargeFrames, 1);

    // The shots keep their template's id and are not counted by kind.
    auto bullets = Bullets();
    EXPECT_EQ(bullets[0]->EnemyID(), bullets[1]->EnemyID());
    // That id is none the enemy manager hands out (from 0 up), nor a mana bullet's "no enemy yet".
    EXPECT_LT(bullets[0]->EnemyID(), -1);
    EXPECT_NE(bullets[0]->EnemyID(), s->EnemyID());
    // The result is an empty optional, not 0: this kind has no count at all.
    EXPECT_EQ(manager->EnemyCount(EnemyType::sniperBullet), std::nullopt);
}

TEST_F(EnemySniperTest, TheShotLeavesFromWhereTheMuzzleIsWhenItFires) {
    EnemySniper* s = Sniper();
    UntilCharging(s);
    // Moves the sniper in mid-charge, from 5 units up to a new place. A muzzle position remembered
    // from the start of the charge would now put the shot in the wrong spot.
    s->transform()->SetPosition({2, 6, 0});
    ASSERT_GT(FramesUntil([this] { return !Bullets().empty(); }, kChargeFrames + 5), 0);
    EXPECT_EQ(Bullets()[0]->Position(), s->chargePoint->position());
    // The muzzle sits apart from the sniper's own position, so a shot created at the body would be
    // noticed.
    EXPECT_NE(Bullets()[0]->Position(), s->Position());
}

TEST_F(EnemySniperTest, MoveStopDuringAChargeRemovesTheEffectAtOnceAndNoShotFollows) {
    EnemySniper* s = Sniper();
    UntilCharging(s);
    Seconds(2);
    manager->MoveStop();
    EXPECT_EQ(s->EffectClone(), nullptr);
    EXPECT_FALSE(ChargeEffectExists());
    EXPECT_FALSE(s->IsCharging());
    // Ten seconds is longer than a whole 6-second cycle, so both the interrupted shot and one from
    // a fresh charge would have shown up by now.
    Seconds(10);
    EXPECT_TRUE(Bullets().empty());
}

TEST_F(EnemySniperTest, SniperStoppedOnItsWayNeverCharges) {
    EnemySniper* s = Sniper();
    // Half of the 2-second walk, so the stop comes before the sniper has reached its charging
    // point.
    Seconds(1);
    manager->MoveStop();
    eng::Vec3 at = s->Position();
    Seconds(10);
    EXPECT_EQ(s->Position(), at);
    EXPECT_FALSE(s->IsCharging());
    EXPECT_TRUE(Bullets().empty());
}

TEST_F(EnemySniperTest, SniperKilledLateInAChargeStillFiresThenChargesNoMore) {
    EnemySniper* s = Sniper();
    // The raw pointer must not be used once the sniper is gone; the Ref turns false at that moment
    // and can be asked safely.
    eng::Ref<EnemySniper> ref = s;
    UntilCharging(s);
    Frames(kChargeFrames - 12);  // 4.8 s into the charge
    EXPECT_TRUE(s->Damage(false, 100));
    // The shot was 12 frames away and the death lasts 30, so after 14 frames the shot is out while
    // the dying sniper still exists.
    Frames(14);
    ASSERT_TRUE(ref);  // still in its half-second death
    EXPECT_EQ(Bullets().size(), 1u);
    Seconds(8);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Bullets().size(), 1u);
    EXPECT_FALSE(ChargeEffectExists());
}

TEST_F(EnemySniperTest, DestroyedSniperTakesItsChargeEffectAlong) {
    EnemySniper* s = Sniper();
    UntilCharging(s);
    ASSERT_TRUE(ChargeEffectExists());
    eng::Destroy(s->gameObject());
    // No frame runs between the destruction and this check, so the effect has to go as part of the
    // destruction, not in some later update.
    EXPECT_FALSE(ChargeEffectExists());
}

TEST_F(EnemySniperTest, TheShotIsATypingTargetOfItsOwn) {
    EnemySniper* s = Sniper();
    UntilCharging(s);
    ASSERT_GT(FramesUntil([this] { return !Bullets().empty(); }, kChargeFrames + 5), 0);
    EnemyBase* shot = Bullets()[0];
    EXPECT_EQ(Registrations(shot->gameObject()), 1);
    Frames(2);
    const std::string word = shot->WordControl()->Word();
    // With an empty word the typing loop below would send nothing and the test would prove
    // nothing.
    ASSERT_FALSE(word.empty());

    game::PlayerKeyTypeControl::Instance()->KeyboardOpen();
    // One letter per frame, so each is delivered as input of its own.
    for (char c : word) {
        eng::ScriptedInput::TypeText(std::string(1, c));
        Frames(1);
    }
    EXPECT_TRUE(shot->WordControl()->IsComplete());
    ASSERT_FALSE(player->targetEnemys.empty());
    EXPECT_EQ(player->targetEnemys.back().Get(), shot);
}

TEST_F(EnemySniperTest, EachShotLeavesTheKeyboardAloneWhenDestroyed) {
    EnemySniper* s = Sniper();
    UntilCharging(s);
    // 300 + 360 + 2 = 662 frames: the second shot is due at 660, and a third not before 1020.
    Frames(kChargeFrames + kCycleFrames + 2);
    auto shots = Bullets();
    ASSERT_EQ(shots.size(), 2u);
    eng::GameObject* second = shots[1]->gameObject();
    eng::Destroy(shots[0]->gameObject());
    // The shots share one id, so removing a typing target by id would also take the second shot's
    // entry. The registration has to be matched by object.
    EXPECT_EQ(Registrations(second), 1);
    EXPECT_EQ(game::PlayerKeyTypeControl::Instance()->CheckTargets().size(), 2u);  // the sniper and the second
}

TEST_F(EnemySniperTest, TheShotRunsStraightAtThePlayerWithoutTurning) {
    EnemySniper* s = Sniper({8, 0, 0});  // stops 4 units to the player's right
    UntilCharging(s);
    ASSERT_GT(FramesUntil([this] { return !Bullets().empty(); }, kChargeFrames + 5), 0);
    EnemyBase* shot = Bullets()[0];
    shot->speed = 2;
    eng::Vec3 from = shot->Position();
    Frames(1);
    Seconds(1);
    // With a 2-second run, one second covers half the way. The tolerance takes in the extra frame
    // before it, which is 1/120 of the way, or about 0.03 units from a start near x = 4.
    EXPECT_NEAR(shot->Position().x, from.x * 0.5f, 0.05f);
    // A positive x scale means the figure is not mirrored, although it comes from the right.
    EXPECT_GT(shot->monster->transform()->localScale().x, 0.0f);
    // The total is now just over the 2-second run, so the shot must have come to rest on the
    // player without overshooting.
    Seconds(1.1);
    EXPECT_NEAR(shot->Position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(shot->Position().y, 0.0f, 1e-4f);
}

}  // namespace
