/*
 * Tests a familiar fairy that lists the enemies entering its range, turns its pivot to the first
 * of them and fires at a fixed rate, and then tests the shots on their own. The fairy moves from
 * searching through turning to shooting, and falls back to searching when its target is destroyed.
 * The shot clock runs apart from these states, so a shot that falls due during a turn is lost and
 * not postponed. Enemies get a frame of their own before the fairy appears in most tests, and some
 * rules are checked by calling the contact handler directly instead of through physics.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "FamiliarTestSupport.h"
#include "Player/Weapon/MagicEffect/LineCircleDraw.h"
#include "core/SimpleMath.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace {

using game::MagicEffectFamiliarFairy;
using game::MagicEffectFamiliarFairyBullet;
using Status = MagicEffectFamiliarFairy::Status;

// Signed difference between two angles in degrees, folded into the range above -180 up to 180, so
// that angles on either side of the wrap compare as close. For a = 0 and b = 350, fmod gives -350
// and the fold gives 10.
float AngleGap(float a, float b) {
    float d = std::fmod(a - b, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

class MagicEffectFamiliarFairyTest : public test::FamiliarFixture {
protected:
    // Runs frames for `seconds`, noting the time every new shot appears.
    std::vector<float> WatchShots(double seconds) {
        std::vector<float> times;
        auto note = [&] {
            // A shot counts as new when no Ref in the list points to it. The world is searched
            // after each frame, so the noted time is that of the frame in which the shot was first
            // there.
            for (MagicEffectFamiliarFairyBullet* b : All<MagicEffectFamiliarFairyBullet>()) {
                bool known = false;
                for (auto& r : seen) known = known || r.Get() == b;
                if (!known) {
                    seen.emplace_back(b);
                    times.push_back(eng::Time::time());
                }
            }
        };
        // Adding 0.5 rounds to the nearest whole frame. Without it, a product such as 3.2 x 60
        // could land just under 192 and lose a frame to truncation.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            Frames(1);
            note();
        }
        return times;
    }
    // Kept for the whole test and not per call, so a shot still in flight from an earlier
    // WatchShots is not reported again by the next one.
    std::vector<eng::Ref<MagicEffectFamiliarFairyBullet>> seen;
};

// ---- targets and shots ----------------------------------------------------------------------

TEST_F(MagicEffectFamiliarFairyTest, TheClockRunsFromTheStartAndSkipsShotsWhileTurning) {
    // The time between shots is 60 / rate seconds: 1 s at 60 and 0.5 s at 120. With a turn speed
    // of 15 the turn lasts 1.5 s, so the shot due at 1 s is skipped. The next comes at 2 s and not
    // at 2.5 s, because the clock does not restart when the turn ends.
    struct Case {
        const char* name;
        float turnSpeed;  // a turn takes speed / 10 seconds
        float rate;
        std::vector<float> shots;  // seconds after the fairy's first frame
    };
    const Case cases[] = {
        {"once a second", 2, 60, {1, 2, 3}},
        {"a turn of 1.5 s skips the shot at 1 s", 15, 60, {2, 3}},
        {"twice a second", 2, 120, {0.5f, 1, 1.5f, 2, 2.5f, 3}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        game::EnemyBase* e = Standing({0, 2, 0});
        Frames(1);
        MagicEffectFamiliarFairy* f = Fairy({0, 0, 0}, 4, k.rate, k.turnSpeed);
        Frames(1);
        float start = eng::Time::time();
        // The window of 3.2 s takes in the shot at 3 s but ends before the next one, at 3.5 s or 4
        // s, so the count of shots is exact.
        std::vector<float> shots = WatchShots(3.2);
        ASSERT_EQ(shots.size(), k.shots.size());
        for (size_t i = 0; i < shots.size(); ++i) EXPECT_NEAR(shots[i] - start, k.shots[i], 1e-3) << i;
        EXPECT_EQ(f->TargetEnemy(), e);
        EXPECT_EQ(f->CurrentStatus(), Status::shooting);
        eng::Destroy(f->gameObject());
        eng::Destroy(e->gameObject());
        Frames(1);
    }
}

// A speed of 10 means a turn of 1 s. Three frames plus 0.9 s come to 0.95 s, still turning;
// another 0.2 s takes it past the end. A larger speed value therefore makes the turn slower.
TEST_F(MagicEffectFamiliarFairyTest, ThePivotTurnsToTheTargetInSpeedOverTenSeconds) {
    game::EnemyBase* e = Standing({-3, 0, 0});
    Frames(1);
    MagicEffectFamiliarFairy* f = Fairy({0, 0, 0}, 4, 60, 10);
    Frames(3);
    EXPECT_EQ(f->CurrentStatus(), Status::moveing);
    Seconds(0.9);
    EXPECT_EQ(f->CurrentStatus(), Status::moveing);
    Seconds(0.2);
    EXPECT_EQ(f->CurrentStatus(), Status::shooting);
    // Straight up is angle 0 and angles grow counterclockwise, so an enemy to the left lies at 90.
    EXPECT_NEAR(AngleGap(f->pivot->transform()->localEulerAngles().z, 90), 0, 1e-2);
    EXPECT_EQ(f->TargetEnemy(), e);
}

// The target is the oldest entry in the list, not the nearest enemy, and leaving the range does
// not remove an entry. The first enemy stands at distance 8, twice the range of 4, and is still
// the one that gets hit.
TEST_F(MagicEffectFamiliarFairyTest, TheFirstEnemyInStaysTheTargetAfterLeavingTheRangeAndWhenOthersAreCloser) {
    game::EnemyBase* first = Standing({0, 3, 0});
    Frames(1);
    MagicEffectFamiliarFairy* f = Fairy({0, 0, 0}, 4, 120);
    Seconds(0.5);
    ASSERT_EQ(f->TargetEnemy(), first);
    first->transform()->SetPosition({0, 8, 0});
    game::EnemyBase* closer = Standing({1.5f, 0, 0});
    std::vector<float> firstHits, closerHits;
    NoteHits(first, firstHits);
    NoteHits(closer, closerHits);
    Seconds(3);
    ASSERT_EQ(f->Enemies().size(), 2u);
    EXPECT_EQ(f->TargetEnemy(), first);
    EXPECT_FALSE(firstHits.empty());
    EXPECT_TRUE(closerHits.empty());
}

// Each entry into the range adds to the list without a check for duplicates, and going out takes
// nothing away. Code that reads the list must expect the same enemy more than once, and the
// cleanup after an enemy's end has to clear each of its entries.
TEST_F(MagicEffectFamiliarFairyTest, AnEnemyThatComesBackStandsTwiceAndBothEntriesGoWithIt) {
    game::EnemyBase* e = Standing({0, 2, 0});
    Frames(1);
    MagicEffectFamiliarFairy* f = Fairy({0, 0, 0}, 4, 60);
    Frames(3);
    ASSERT_EQ(f->Enemies().size(), 1u);
    e->transform()->SetPosition({0, 20, 0});
    Frames(3);
    e->transform()->SetPosition({0, 2, 0});
    Frames(3);
    ASSERT_EQ(f->Enemies().size(), 2u);
    EXPECT_EQ(f->Enemies()[1].Get(), e);
    eng::Destroy(e->gameObject());
    Frames(1);
    EXPECT_TRUE(f->Enemies().empty());
    EXPECT_EQ(f->TargetEnemy(), nullptr);
    EXPECT_EQ(f->CurrentStatus(), Status::searching);
}

// The handover takes two frames: in the first the dead target is dropped and the state returns to
// searching, in the second the next enemy is picked and the turn begins. Code that reads the
// target must cope with null in between.
TEST_F(MagicEffectFamiliarFairyTest, TheTargetPassesToTheNextEnemyOneFrameAfterTheFirstIsGone) {
    game::EnemyBase* first = Standing({0, 2, 0});
    Frames(1);
    MagicEffectFamiliarFairy* f = Fairy({0, 0, 0}, 4, 60);
    Frames(3);
    game::EnemyBase* next = Standing({2, 0, 0});
    Seconds(0.5);
    ASSERT_EQ(f->Enemies().size(), 2u);
    ASSERT_EQ(f->TargetEnemy(), first);
    eng::Destroy(first->gameObject());
    Frames(1);
    EXPECT_EQ(f->CurrentStatus(), Status::searching);
    EXPECT_EQ(f->TargetEnemy(), nullptr);
    Frames(1);
    EXPECT_EQ(f->CurrentStatus(), Status::moveing);
    EXPECT_EQ(f->TargetEnemy(), next);
}

TEST_F(MagicEffectFamiliarFairyTest, TheFairyDealsNoDamageAndKillZonesLeaveItAlone) {
    game::EnemyBase* e = Standing({0, 30, 0});
    Frames(1);
    // A rate of 0 holds fire, and the enemy at distance 30 is far outside the range of 4. What the
    // list and the health show afterwards comes from the direct ContactHit calls alone.
    MagicEffectFamiliarFairy* f = Fairy({0, 0, 0}, 4, 0);
    Frames(1);
    eng::GameObject* zone = eng::Templates::Instantiate(game::kKillZoneTemplate);
    zone->transform()->SetPosition({0, 30, 0});
    f->ContactHit(zone->GetComponent<eng::Collider2D>());
    f->ContactHit(e->hitAreaCollider.Get());
    // The enemy's own body is not a hit collider: it is not listed.
    f->ContactHit(e->GetComponent<eng::Collider2D>());
    EXPECT_FALSE(f->IsDestroyed());
    EXPECT_EQ(e->Health(), 1000);
    ASSERT_EQ(f->Enemies().size(), 1u);
    EXPECT_EQ(f->Enemies()[0].Get(), e);
}

// Zero, negative and NaN rates all give an infinite wait instead of a division by zero or a
// negative time. Targeting goes on meanwhile, so the fairy is already in its shooting state when a
// real rate arrives.
TEST_F(MagicEffectFamiliarFairyTest, ARateThatIsNotPositiveHoldsFireUntilARealRateArrives) {
    const float rates[] = {0, -30, std::numeric_limits<float>::quiet_NaN()};
    for (float rate : rates) {
        SCOPED_TRACE(rate);
        game::EnemyBase* e = Standing({0, 2, 0});
        Frames(1);
        MagicEffectFamiliarFairy* f = Fairy({0, 0, 0}, 4, rate);
        EXPECT_TRUE(std::isinf(f->ShotWait()));
        Frames(1);
        EXPECT_TRUE(WatchShots(2).empty());
        ASSERT_EQ(f->CurrentStatus(), Status::shooting);
        f->UpgradeRateofFire(60);
        std::vector<float> shots = WatchShots(1.1);
        // Two shots 1 s apart within 1.1 s mean that the first came in the first tenth of a
        // second: the fairy does not sit out a full new interval after the hold.
        ASSERT_EQ(shots.size(), 2u);
        EXPECT_NEAR(shots[1] - shots[0], 1.0f, 1e-3);
        eng::Destroy(f->gameObject());
        eng::Destroy(e->gameObject());
        Seconds(3);
    }
}

// Stopping ends the shot clock only. The fairy still drops a dead target, finds the next and
// reaches the shooting state, so that state says the turn is done and not that shots are being
// fired. A second stop changes nothing.
TEST_F(MagicEffectFamiliarFairyTest, StopAttackEndsTheShotsButNotTheTargeting) {
    game::EnemyBase* first = Standing({0, 2, 0});
    Frames(1);
    MagicEffectFamiliarFairy* f = Fairy({0, 0, 0}, 4, 120);
    Seconds(1.2);
    f->StopAttack();
    f->StopAttack();
    EXPECT_FALSE(f->IsShooting());
    eng::Destroy(first->gameObject());
    // Leaves time for shots fired before the stop to be gone. None of them was noted yet, so
    // WatchShots would take one still in flight for a new shot.
    Seconds(2.6);
    game::EnemyBase* next = Standing({2, 0, 0});
    EXPECT_TRUE(WatchShots(2).empty());
    EXPECT_EQ(f->TargetEnemy(), next);
    EXPECT_EQ(f->CurrentStatus(), Status::shooting);
}

// The effect's scale is the range less 1, so 4 gives 3 and 6.6 gives 5.6, while the trigger and
// the outline use the range itself. A change of range has to update the three together, whether or
// not the fairy's first frame has run.
TEST_F(MagicEffectFamiliarFairyTest, TheRangeSetsTriggerOutlineAndEffectAtOnce) {
    struct Case {
        float range;
        float effectScale;
    };
    const Case cases[] = {{4, 3}, {2.5f, 1.5f}, {6.6f, 5.6f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.range);
        // Before the fairy's first frame as well as after it.
        MagicEffectFamiliarFairy* f = Fairy({1, 1, 0}, k.range, 60);
        EXPECT_FLOAT_EQ(f->GetComponent<eng::CircleCollider2D>()->radius, k.range);
        ASSERT_TRUE(f->circleDraw);
        EXPECT_FLOAT_EQ(f->circleDraw->radius, k.range);
        // Point 0 of the outline is in world coordinates: with the fairy at (1, 1) and a range of
        // 4 it lies at (1, 5).
        eng::Vec3 top = f->circleDraw->lineRenderer->GetPosition(0);
        EXPECT_NEAR(top.x, 1, 1e-4);
        EXPECT_NEAR(top.y, 1 + k.range, 1e-4);
        EXPECT_FLOAT_EQ(f->circleEffect->transform()->localScale().x, k.effectScale);
        Frames(1);
        f->UpgradeRange(k.range + 1);
        EXPECT_FLOAT_EQ(f->GetComponent<eng::CircleCollider2D>()->radius, k.range + 1);
        EXPECT_FLOAT_EQ(f->circleEffect->transform()->localScale().y, k.effectScale + 1);
        eng::Destroy(f->gameObject());
    }
}

// ---- the shot -------------------------------------------------------------------------------

TEST_F(MagicEffectFamiliarFairyTest, AShotEndsOnTheFirstEnemyHitColliderItTouches) {
    enum class Other { KillZone, HitCollider, Body, Untagged };
    struct Case {
        const char* name;
        Other other;
        bool survives;
        bool hits;
    };
    const Case cases[] = {
        {"kill zone", Other::KillZone, false, false},
        {"enemy hit collider", Other::HitCollider, false, true},
        {"enemy body", Other::Body, true, false},
        {"anything else", Other::Untagged, true, false},
    };
    // Enemy, kill zone and plain object stand far from each other and from the shot at x = -20, so
    // they cannot touch by chance while the frames run.
    game::EnemyBase* e = Standing({0, 30, 0});
    eng::GameObject* zone = eng::Templates::Instantiate(game::kKillZoneTemplate);
    zone->transform()->SetPosition({0, -30, 0});
    eng::GameObject* plain = eng::GameObject::Create("plain");
    plain->transform()->SetPosition({30, 0, 0});
    plain->AddComponent<eng::CircleCollider2D>();
    Frames(1);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto* shot = eng::Templates::Instantiate(game::kFamiliarFairyBulletTemplate)
                         ->GetComponent<MagicEffectFamiliarFairyBullet>();
        shot->weapon = weapon;
        shot->StartAttack({-20, 0, 0}, {-20, 5, 0});
        // The speed is set to 0 after StartAttack to keep the shot in place; the direct ContactHit
        // below is then its one contact.
        shot->SetSpeed(0);
        eng::Ref<MagicEffectFamiliarFairyBullet> alive = shot;
        // Its first frame defaults its damage correction, as it always has before any contact.
        Frames(1);
        // Read anew for each case, since the enemy is shared and has already lost health to an
        // earlier one.
        int32_t health = e->Health();
        eng::Collider2D* other = nullptr;
        switch (k.other) {
            case Other::KillZone: other = zone->GetComponent<eng::Collider2D>(); break;
            case Other::HitCollider: other = e->hitAreaCollider.Get(); break;
            case Other::Body: other = e->GetComponent<eng::Collider2D>(); break;
            case Other::Untagged: other = plain->GetComponent<eng::Collider2D>(); break;
        }
        // No frame runs between the contact and the checks, so a shot that ends must be gone, as
        // seen through its Ref, by the time the call returns.
        shot->ContactHit(other);
        EXPECT_EQ(static_cast<bool>(alive), k.survives);
        EXPECT_EQ(e->Health() < health, k.hits);
        if (alive) eng::Destroy(alive->gameObject());
    }
}

// Both enemies stand on the shot's line, at 4 and 7. At 12 units a second the shot reaches the
// first after about a third of a second, and in the 1.6 s of the test it could cover some 19
// units, so an unharmed second enemy shows that the shot ended on the first.
TEST_F(MagicEffectFamiliarFairyTest, AShotFliesStraightAndHitsOnlyTheFirstEnemyInItsPath) {
    game::EnemyBase* near = Standing({0, 4, 0});
    game::EnemyBase* far = Standing({0, 7, 0});
    std::vector<float> nearHits, farHits;
    NoteHits(near, nearHits);
    NoteHits(far, farHits);
    Frames(1);
    auto* shot = eng::Templates::Instantiate(game::kFamiliarFairyBulletTemplate)
                     ->GetComponent<MagicEffectFamiliarFairyBullet>();
    shot->weapon = weapon;
    shot->StartAttack({0, 0, 0}, {0, 4, 0});
    eng::Ref<MagicEffectFamiliarFairyBullet> alive = shot;
    EXPECT_NEAR(AngleGap(shot->transform()->eulerAngles().z, 0), 0, 1e-3);
    Seconds(0.1);
    // speed 120: 12 units a second along its facing.
    EXPECT_NEAR(shot->transform()->position().y, 1.2f, 0.05f);
    Seconds(1.5);
    EXPECT_FALSE(alive);
    EXPECT_EQ(nearHits.size(), 1u);
    EXPECT_TRUE(farHits.empty());
}

}  // namespace
