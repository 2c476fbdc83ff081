/*
 * Drives a comet marker through its life and checks the timing, landing points and damage that
 * come out of it. A marker registers with the keyboard reader at its start step, gets a word one
 * frame later, and either runs out at its time limit or, once typed, sends comets for 6.5 seconds
 * and ends at 7. A comet turns into an explosion where it lands, and the explosion is what damages
 * enemies, on the weapon's account. When a marker ends, the weapon goes back to waiting, which the
 * tests read as the hand-over. Many checks count exact frames at 60 a second, so an added Frames
 * call can shift a result.
 */
#include "Player/Weapon/MagicEffect/MagicEffectComet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CometTestSupport.h"
#include "core/SimpleMath.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "typing/InputWordControl.h"

namespace {

using game::MagicEffectComet;
using game::MagicEffectCometBody;
using game::MagicEffectCometExplosion;
using game::WeaponComet;

class CometMarkerTest : public test::CometFixture {
protected:
    void SetUp() override {
        test::CometFixture::SetUp();
        // The weapon's own cycle stays out of the way; the markers here are made by hand.
        weapon = LooseComet();
        ASSERT_NE(weapon, nullptr);
        weapon->attackInterval = 1000;
        Frames(1);
        weapon->DisableAttack();
        // No critical hits, so a hit's damage stays within the spread.
        weapon->criticalChance = -1;
    }
    // A marker whose start step has run (its word arrives one frame later).
    MagicEffectComet* Started(eng::Vec3 at = {}, float range = 2.0f, float rate = 60.0f, float limit = 6.0f) {
        MagicEffectComet* m = Marker(weapon, at, range, rate);
        if (!m) return nullptr;
        m->timeLimit = limit;
        Frames(1);
        // Taken after the start step, because the time limit is counted from there and not from
        // the marker's creation.
        startTime = eng::Time::time();
        return m;
    }
    // A marker with its word shown, typed to its end at once (between two frames).
    MagicEffectComet* Showering(eng::Vec3 at = {}, float range = 2.0f, float rate = 60.0f) {
        MagicEffectComet* m = Started(at, range, rate);
        if (!m) return nullptr;
        Frames(1);
        // Characters go straight to the word control instead of through the reader, so no frame
        // passes while typing and showerTime equals the moment the first comet leaves.
        for (char c : m->WordControl()->Word()) m->WordControl()->SetChara(static_cast<char16_t>(c));
        EXPECT_TRUE(m->IsComplete());
        showerTime = eng::Time::time();
        return m;
    }
    // New objects of kind T noted each frame for `seconds`, with their time after `from`.
    template <class T>
    struct Seen {
        eng::Ref<T> ref;
        float after;
        eng::Vec3 at;
    };
    // Adds to `seen` only what it does not hold yet. Entries stay after their object has ended, so
    // the size counts all objects noticed so far; an object that appears and ends between two
    // looks is missed.
    template <class T>
    void Watch(double seconds, float from, std::vector<Seen<T>>& seen) {
        auto note = [&] {
            for (T* t : All<T>()) {
                bool known = false;
                for (auto& s : seen) known = known || s.ref.Get() == t;
                if (!known) seen.push_back({t, eng::Time::time() - from, t->transform()->position()});
            }
        };
        // Looks once before any frame runs, which catches a comet released at time 0. A call with
        // 0 seconds does only this look.
        note();
        // Adding 0.5 rounds to the nearest whole frame, so 6.9 seconds gives 414 frames even if
        // the product comes out a hair below 414.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            Frames(1);
            note();
        }
    }

    WeaponComet* weapon = nullptr;
    float startTime = 0;
    float showerTime = 0;
};

// ---- the marker as a typing target ------------------------------------------------------------

TEST_F(CometMarkerTest, AMarkerBecomesATypingTargetAtItsStartAndShowsItsWordAFrameLater) {
    MagicEffectComet* m = Marker(weapon, {1, 2, 0});
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(Registered(m->gameObject()));
    EXPECT_EQ(m->gameObject()->tag, "CometArea");
    // The automatic typer reads the word state from the object that carries the tagged collider.
    EXPECT_NE(m->GetComponent<eng::CircleCollider2D>(), nullptr);
    EXPECT_NE(m->GetComponent<game::InputWordControl>(), nullptr);
    Frames(1);
    EXPECT_TRUE(Registered(m->gameObject()));
    ASSERT_NE(m->WordControl(), nullptr);
    EXPECT_EQ(m->WordControl()->WordLevel(), 0);
    EXPECT_FALSE(m->WordControl()->HasWord());
    EXPECT_TRUE(m->circleEffectWait->activeSelf());
    EXPECT_FALSE(m->circleEffectActive->activeSelf());
    Frames(1);
    ASSERT_TRUE(m->WordControl()->HasWord());
    EXPECT_EQ(m->WordControl()->Word().size(), 3u);
    EXPECT_EQ(m->WordControl()->wordText->Text(), m->WordControl()->Word());
}

TEST_F(CometMarkerTest, TypingTheWordReleasesTheShower) {
    MagicEffectComet* m = Started({1, 2, 0});
    ASSERT_NE(m, nullptr);
    Frames(1);
    const std::string word = m->WordControl()->Word();
    ASSERT_EQ(word.size(), 3u);
    Type(word.substr(0, 2));
    EXPECT_FALSE(m->IsComplete());
    EXPECT_TRUE(Bodies().empty());
    Type(word.substr(2));
    EXPECT_TRUE(m->IsComplete());
    EXPECT_FALSE(Registered(m->gameObject()));
    auto* icon = m->GetComponent<eng::SpriteRenderer>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->shape.kind, m->completeIcon.shape.kind);
    EXPECT_EQ(icon->color, m->completeIcon.color);
    EXPECT_FALSE(m->circleEffectWait->activeSelf());
    EXPECT_TRUE(m->circleEffectActive->activeSelf());
    // The first comet leaves at once.
    EXPECT_EQ(Bodies().size(), 1u);
    EXPECT_TRUE(eng::logging::CapturedContains("Random Point > (", eng::LogLevel::Info));
}

TEST_F(CometMarkerTest, AShowerSendsACometEverySixtyOverTheRateSecondsForSixAndAHalfSeconds) {
    struct Case {
        float rate;
        std::vector<float> times;
    };
    // The gap is 60 / rate seconds. At rate 25 that is 2.4, giving comets at 0, 2.4 and 4.8; the
    // next would be due at 7.2, after the 6.5-second window has closed.
    const Case cases[] = {
        {60, {0, 1, 2, 3, 4, 5, 6}},
        {30, {0, 2, 4, 6}},
        {25, {0, 2.4f, 4.8f}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.rate);
        eng::Ref<MagicEffectComet> m = Showering({0, 0, 0}, 2.0f, k.rate);
        ASSERT_TRUE(m);
        std::vector<Seen<MagicEffectCometBody>> seen;
        // Stops a little before the marker's end at 7 seconds, so the marker must still be there.
        // The 20 frames run afterwards carry the time to about 7.23 seconds, past the end.
        Watch(6.9, showerTime, seen);
        ASSERT_EQ(seen.size(), k.times.size());
        for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i].after, k.times[i], 1e-3) << i;
        EXPECT_TRUE(m);
        Frames(20);
        for (MagicEffectCometExplosion* e : Explosions()) eng::Destroy(e->gameObject());
        ASSERT_FALSE(m);
    }
}

TEST_F(CometMarkerTest, AShowerEndsSevenSecondsAfterTheWordAndHandsOnToTheWeapon) {
    eng::Ref<MagicEffectComet> m = Showering();
    ASSERT_TRUE(m);
    EXPECT_FALSE(weapon->IsWaiting());
    while (eng::Time::time() - showerTime < 7.0f - 1.0f / 60 - 1e-4f) Frames(1);
    // The loop above stops one frame short of 7 seconds, its 1e-4 absorbing float rounding, so the
    // next single frame is the one that must end the marker.
    EXPECT_TRUE(m);
    EXPECT_FALSE(weapon->IsWaiting());
    Frames(1);
    EXPECT_FALSE(m);
    EXPECT_TRUE(weapon->IsWaiting());
}

TEST_F(CometMarkerTest, AWordTypedOnTheLastFrameBeforeTheLimitStillCallsTheShower) {
    eng::Ref<MagicEffectComet> m = Started({}, 2.0f, 60.0f, 1.0f);
    ASSERT_TRUE(m);
    Frames(1);
    const std::string word = m->WordControl()->Word();
    ASSERT_EQ(word.size(), 3u);
    Type(word.substr(0, 2));
    while (eng::Time::time() - startTime < 1.0f - 2.0f / 60 - 1e-4f) Frames(1);
    // Typing a letter costs a frame, so the loop stops two frames before the limit and the last
    // letter arrives at 59/60 of a second, one frame inside the 1-second limit.
    Type(word.substr(2));
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->IsComplete());
    float typed = eng::Time::time();
    // The limit passes without effect: the shower runs its full course.
    Frames(2);
    EXPECT_TRUE(m);
    EXPECT_FALSE(weapon->IsWaiting());
    while (eng::Time::time() - typed < 7.0f - 1e-4f) Frames(1);
    EXPECT_FALSE(m);
    EXPECT_TRUE(weapon->IsWaiting());
}

TEST_F(CometMarkerTest, AnUntypedMarkerLeavesAtItsLimitAndCanNoLongerBeTyped) {
    eng::Ref<MagicEffectComet> m = Started({}, 2.0f, 60.0f, 2.0f);
    ASSERT_TRUE(m);
    eng::GameObject* go = m->gameObject();
    Frames(1);
    const std::string word = m->WordControl()->Word();
    ASSERT_EQ(word.size(), 3u);
    Type(word.substr(0, 2));
    // Three frames have passed since the start step, one for the word and two for the letters.
    // These 116 bring the total to 119, one short of the 120 that make up the 2-second limit.
    Seconds(2.0 - 4.0 / 60);
    EXPECT_TRUE(m);
    EXPECT_TRUE(Registered(go));
    Frames(1);
    EXPECT_FALSE(m);
    EXPECT_TRUE(weapon->IsWaiting());
    for (const eng::Ref<eng::GameObject>& t : reader->CheckTargets()) EXPECT_TRUE(t);
    Type(word.substr(2));
    EXPECT_TRUE(Bodies().empty());
}

TEST_F(CometMarkerTest, AMarkerTimingOutAfterTheKeyboardReaderHasGoneStillEnds) {
    eng::Ref<MagicEffectComet> m = Started({}, 2.0f, 60.0f, 1.0f);
    ASSERT_TRUE(m);
    // With the reader gone, the marker has no registry to leave when its limit comes a second
    // later; it must still end and report to the weapon.
    game::PlayerKeyTypeControl::DestroyInstance();
    Seconds(1.0);
    EXPECT_FALSE(m);
    EXPECT_TRUE(weapon->IsWaiting());
    // Leaving the registry did not bring a new reader into the scene.
    EXPECT_FALSE(game::PlayerKeyTypeControl::Existing());
}

// ---- comets and explosions --------------------------------------------------------------------

TEST_F(CometMarkerTest, ACometFliesFromItsStartPointFacingItsPathAndBurstsWhereItLands) {
    struct Case {
        eng::Vec3 target;
        float facing;
    };
    // Facing 0 is straight up and angles grow counter-clockwise, so flying left is 90, down 180
    // and right 270. The last target is 20 units away and the others 10, yet the flight time is
    // the same.
    const Case cases[] = {{{5, -10, 0}, 180}, {{-5, 0, 0}, 90}, {{15, 0, 0}, 270}, {{5, 20, 0}, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.facing);
        eng::GameObject* go = eng::Templates::Instantiate(game::kCometBodyTemplate);
        ASSERT_NE(go, nullptr);
        auto* body = go->GetComponent<MagicEffectCometBody>();
        body->weapon = weapon;
        body->startPosition = {5, 0, 0};
        // The speed is really a duration, in ten-thousandths of a second: 5000 / 10000 = 0.5
        // seconds, or 30 frames, whatever the distance.
        body->SetSpeed(5000);
        EXPECT_FLOAT_EQ(body->FlightTime(), 0.5f);
        body->StartAttack(k.target);
        eng::Ref<MagicEffectCometBody> ref = body;
        EXPECT_EQ(body->transform()->position(), (eng::Vec3{5, 0, 0}));
        // Folds the angle difference into -180 to 180, so that 359.9995 against 0 counts as a tiny
        // miss: (359.9995 + 540) mod 360 - 180 = -0.0005.
        EXPECT_NEAR(std::fmod(body->transform()->eulerAngles().z - k.facing + 540.0f, 360.0f) - 180.0f, 0, 1e-3);
        Frames(29);
        ASSERT_TRUE(ref);
        EXPECT_TRUE(Explosions().empty());
        Frames(1);
        EXPECT_FALSE(ref);
        auto bursts = Explosions();
        ASSERT_EQ(bursts.size(), 1u);
        EXPECT_EQ(bursts[0]->weapon.Get(), weapon);
        eng::Vec3 at = bursts[0]->transform()->position();
        EXPECT_NEAR(at.x, k.target.x, 1e-4);
        EXPECT_NEAR(at.y, k.target.y, 1e-4);
        eng::Destroy(bursts[0]->gameObject());
        Frames(1);
    }
}

TEST_F(CometMarkerTest, CometsLeaveFromOnePointAndLandAtGroundLevelWithinHalfTheRange) {
    const eng::Vec3 centre{2, 1, 3};
    const float range = 2.5f;
    eng::Ref<MagicEffectComet> m = Showering(centre, range, 600);
    ASSERT_TRUE(m);
    auto body = eng::Templates::Instantiate(game::kCometBodyTemplate);
    eng::Vec3 start = body->GetComponent<MagicEffectCometBody>()->startPosition;
    eng::Destroy(body);
    std::vector<Seen<MagicEffectCometBody>> comets;
    std::vector<Seen<MagicEffectCometExplosion>> bursts;
    // The last comet leaves 6.4 s into the shower and lands 0.6 s later.
    for (int i = 0; i <= 7 * 60 + 5; ++i) {
        // Both kinds are noted on every frame, so a comet is caught before it moves from its start
        // point and a burst before it ends.
        Watch(0, showerTime, comets);
        Watch(0, showerTime, bursts);
        Frames(1);
    }
    ASSERT_GE(comets.size(), 60u);
    for (auto& c : comets) EXPECT_EQ(c.at, start);
    ASSERT_EQ(bursts.size(), comets.size());
    float farthest = 0;
    for (auto& b : bursts) {
        EXPECT_FLOAT_EQ(b.at.z, 0.0f);
        float d = std::hypot(b.at.x - centre.x, b.at.y - centre.y);
        EXPECT_LE(d, range * 0.5f + 1e-4f);
        farthest = std::max(farthest, d);
    }
    // The points spread over the landing circle rather than piling up in its middle.
    EXPECT_GT(farthest, range * 0.4f);
}

// The second drawn number is a squared distance, so 0.25 means half the radius: with a range of 3
// the point lies 0.5 * 1.5 = 0.75 from the centre, and at angle pi that is (2 - 0.75, 1) = (1.25,
// 1).
TEST_F(CometMarkerTest, ALandingPointIsTheUnitCirclePointTimesHalfTheRange) {
    struct Case {
        float angle;
        float radius2;  // the square of the unit-circle point's distance
        eng::Vec2 expected;
    };
    // Marker at (2, 1) with a range of 3.
    const Case cases[] = {{0, 1, {3.5f, 1}}, {eng::kPi, 0.25f, {1.25f, 1}}, {eng::kPi * 1.5f, 1, {2, -0.5f}}, {0, 0, {2, 1}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.angle);
        eng::Ref<MagicEffectComet> m = Started({2, 1, 0}, 3.0f, 60.0f);
        ASSERT_TRUE(m);
        test::KeyedRandom& random = Script();
        random.Floats(0, 2.0f * eng::kPi, {k.angle});
        random.Floats(0, 1, {k.radius2});
        m->StartAttack();
        // 40 frames are 0.67 seconds: the first comet has landed after 0.6, and the second, due at
        // 1 second, has not left.
        Frames(40);
        auto bursts = Explosions();
        ASSERT_EQ(bursts.size(), 1u);
        eng::Vec3 at = bursts[0]->transform()->position();
        EXPECT_NEAR(at.x, k.expected.x, 1e-4);
        EXPECT_NEAR(at.y, k.expected.y, 1e-4);
        eng::Destroy(m->gameObject());
        for (auto* e : Explosions()) eng::Destroy(e->gameObject());
        for (auto* b : Bodies()) eng::Destroy(b->gameObject());
        eng::Random::InitState(99);
        Frames(1);
    }
}

TEST_F(CometMarkerTest, OnlyExplosionsHurtEnemies) {
    game::EnemyBase* underMarker = Standing({0, 0, 0});
    game::EnemyBase* onThePath = Standing({0, 8, 0});
    eng::Ref<MagicEffectComet> m = Started({0, 0, 0}, 2.0f, 60.0f, 1.0f);
    ASSERT_TRUE(m);
    // A comet falling straight through an enemy on its way to a far landing point.
    eng::GameObject* go = eng::Templates::Instantiate(game::kCometBodyTemplate);
    auto* body = go->GetComponent<MagicEffectCometBody>();
    body->weapon = weapon;
    body->startPosition = {0, 12, 0};
    body->SetSpeed(10000);
    body->StartAttack({0, -40, 0});
    // At speed 10000 the flight takes 1 second, so the comet is still falling after half of it and
    // no explosion can account for any damage. Its line at x = 0 runs through both enemies.
    Seconds(0.5);
    EXPECT_EQ(underMarker->health, 1000);
    EXPECT_EQ(onThePath->health, 1000);
    EXPECT_FLOAT_EQ(weapon->TotalDamage(), 0.0f);
    for (auto* e : Explosions()) eng::Destroy(e->gameObject());
    Frames(1);

    // An explosion on the enemy hits it once, with the weapon's damage and spread.
    eng::GameObject* burstObject = eng::Templates::Instantiate(game::kCometExplosionTemplate);
    auto* burst = burstObject->GetComponent<MagicEffectCometExplosion>();
    burst->weapon = weapon;
    burst->SetLifetime(-1);
    burst->StartAttack(onThePath->Position());
    Frames(10);
    float dealt = weapon->TotalDamage();
    // The damage roll strays at most 3 from the base value; critical hits are ruled out in SetUp,
    // or this upper bound would not hold.
    EXPECT_GE(dealt, weapon->damages[0].value - 3);
    EXPECT_LE(dealt, weapon->damages[0].value + 3);
    EXPECT_LT(onThePath->health, 1000);
    Frames(10);
    EXPECT_FLOAT_EQ(weapon->TotalDamage(), dealt);
}

TEST_F(CometMarkerTest, AnEnemyInsideTheOutlineButBeyondTheLandingAreaIsSpared) {
    // The shower may kill the inner enemy outright, so both are held by reference.
    eng::Ref<game::EnemyBase> inner = Standing({0, -0.5f, 0});
    // Comets land within 3.2 of the centre and burst 2.4 wide: 5.8 out lies beyond every burst.
    eng::Ref<game::EnemyBase> outer = Standing({5.8f, -0.5f, 0});
    eng::Ref<MagicEffectComet> m = Showering({0, 0, 0}, 6.4f, 600);
    ASSERT_TRUE(m);
    Seconds(7.1);
    EXPECT_FALSE(m);
    EXPECT_TRUE(!inner || inner->health < 1000);
    ASSERT_TRUE(outer);
    EXPECT_EQ(outer->health, 1000);
}

TEST_F(CometMarkerTest, KillZonesEndExplosionsButNeitherMarkersNorComets) {
    eng::GameObject* zone = eng::Templates::Instantiate(game::kKillZoneTemplate);
    zone->transform()->SetPosition({0, 0, 0});
    zone->transform()->SetLocalScale({6, 6, 1});
    // The 100-second limit rules out a timeout, so a marker missing after the six frames below
    // could only have been ended by the zone.
    eng::Ref<MagicEffectComet> m = Started({0, 0, 0}, 2.0f, 60.0f, 100.0f);
    eng::GameObject* bodyObject = eng::Templates::Instantiate(game::kCometBodyTemplate);
    auto* body = bodyObject->GetComponent<MagicEffectCometBody>();
    body->weapon = weapon;
    body->startPosition = {0, 0, 0};
    body->SetSpeed(100000);  // ten seconds over the zone
    body->StartAttack({0, 0.5f, 0});
    eng::Ref<MagicEffectCometBody> bodyRef = body;
    eng::GameObject* burstObject = eng::Templates::Instantiate(game::kCometExplosionTemplate);
    auto* burst = burstObject->GetComponent<MagicEffectCometExplosion>();
    burst->weapon = weapon;
    burst->SetLifetime(-1);
    burst->StartAttack({1, 1, 0});
    eng::Ref<MagicEffectCometExplosion> burstRef = burst;
    Frames(6);
    EXPECT_TRUE(m);
    EXPECT_TRUE(bodyRef);
    EXPECT_FALSE(burstRef);
}

TEST_F(CometMarkerTest, AnExplosionEndsWithItsLifetime) {
    eng::GameObject* burstObject = eng::Templates::Instantiate(game::kCometExplosionTemplate);
    auto* burst = burstObject->GetComponent<MagicEffectCometExplosion>();
    burst->weapon = weapon;
    burst->SetLifetime(0.5f);
    burst->StartAttack({0, 0, 0});
    eng::Ref<MagicEffectCometExplosion> ref = burst;
    Frames(1);  // start step
    Frames(1);  // the lifespan's first frame
    // Counted from the lifespan's first frame, this covers 29 of the 30 frames in half a second;
    // the next one ends the explosion.
    Seconds(0.5 - 1.0 / 60);
    EXPECT_TRUE(ref);
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(eng::logging::CapturedContains("life over", eng::LogLevel::Info));
}

// ---- sound behaviour where the rules alone would break ----------------------------------------

TEST_F(CometMarkerTest, ASecondStartOfTheShowerIsIgnored) {
    weapon->attackInterval = 0.5f;
    eng::Ref<MagicEffectComet> m = Showering({0, 0, 0}, 2.0f, 60);
    ASSERT_TRUE(m);
    m->StartAttack();
    std::vector<Seen<MagicEffectCometBody>> seen;
    Watch(7.0, showerTime, seen);
    // Rate 60 gives comets at 0 to 6 seconds, seven in all. A second shower running alongside
    // would add its own.
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_FALSE(m);
    // One end, one new cycle: a single marker one attack interval later.
    Seconds(0.5);
    EXPECT_EQ(Markers().size(), 1u);
    Seconds(1.0);
    EXPECT_EQ(Markers().size(), 1u);
}

TEST_F(CometMarkerTest, AShowerWithoutAPositiveRateSendsOneCometAndStillEnds) {
    // For these rates 60 / rate is infinite, negative or not a number, so no usable gap comes out.
    // The expected outcome is the comet sent at once, then nothing until the normal end at 7
    // seconds.
    for (float rate : {0.0f, -30.0f, std::nanf("")}) {
        SCOPED_TRACE(rate);
        eng::Ref<MagicEffectComet> m = Showering({0, 0, 0}, 2.0f, rate);
        ASSERT_TRUE(m);
        std::vector<Seen<MagicEffectCometBody>> seen;
        Watch(7.0, showerTime, seen);
        EXPECT_EQ(seen.size(), 1u);
        EXPECT_FALSE(m);
    }
}

TEST_F(CometMarkerTest, AMarkerWhoseWeaponIsGoneStillEndsAndItsCometsHurtNobody) {
    game::EnemyBase* e = Standing({0, -0.5f, 0});
    eng::Ref<MagicEffectComet> m = Showering({0, 0, 0}, 1.0f, 120);
    ASSERT_TRUE(m);
    // The first comet is already on its way here, so its burst, like the later ones, must cope
    // with a weapon that no longer exists.
    eng::Destroy(weapon->gameObject());
    Seconds(7.1);
    EXPECT_FALSE(m);
    EXPECT_EQ(e->health, 1000);
}

}  // namespace
