// The pulse wave weapon: the emission its first attack starts, the turns of later attacks, the
// sweep of its emitter (also wider than half a turn), its level-up cards and the player's death.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Enemy/EnemyBase.h"
#include "OrbitPulseTestSupport.h"
#include "Player/Weapon/MagicEffect/MagicEffectPulseWave.h"
#include "Player/Weapon/WeaponPulseWave.h"
#include "Player/Weapon/WeaponPulseWaveIterator.h"
#include "core/LevelUpItem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

using game::MagicEffectPulseWave;
using game::WeaponPulseWave;
using U = game::LevelUpUpgradeType;

// Gives a test a weapon that emits every half second, with its sweep already running. The iterator
// belongs to the weapon, so a test that builds a new weapon must fetch the iterator again, as the
// turn test does at the end of a case.
class WeaponPulseWaveTest : public test::OrbitPulseFixture {
protected:
    void SetUp() override {
        test::OrbitPulseFixture::SetUp();
        weapon = LooseWeapon<WeaponPulseWave>(game::kWeaponPulseWaveTemplate);
        weapon->criticalChance = -1;
        weapon->attackInterval = 0.5f;
        iterator = weapon->iterator.Get();
        ASSERT_NE(iterator, nullptr);
    }

    // A standing enemy 10 units from the origin in the direction `angle` (counter-clockwise from up).
    game::EnemyBase* EnemyAt(float angle, float distance = 10) {
        // The x part is negated because angles grow counter-clockwise from up: 90 degrees at
        // distance 10 gives (-10, 0), to the left, and 270 gives (10, 0), to the right.
        float r = angle * eng::kDeg2Rad;
        return Standing({-std::sin(r) * distance, std::cos(r) * distance, 0});
    }
    // The emitter's sweep offset from the weapon's facing, in (-180, 180].
    float Offset() const { return AngleGap(iterator->transform()->localEulerAngles().z, 0); }
    // Restarts the sweep at its current width, from its low end, at this moment.
    void RestartSweep() { iterator->UpgradeSpread(0); }

    // Position and facing are copied when the wave is first noticed, since the wave flies on
    // afterwards. The Ref does not keep pointing at a destroyed wave, so a new wave at a reused
    // address still counts as new.
    struct Seen {
        eng::Ref<MagicEffectPulseWave> wave;
        float time;
        eng::Vec3 position;
        float facing;
    };
    // Runs `frames` frames, noting every new wave as it appears.
    void Watch(int frames, std::vector<Seen>& seen) {
        auto note = [&] {
            for (MagicEffectPulseWave* w : All<MagicEffectPulseWave>()) {
                bool known = std::any_of(seen.begin(), seen.end(), [w](const Seen& s) { return s.wave.Get() == w; });
                if (!known)
                    seen.push_back({w, eng::Time::time(), w->transform()->position(), w->transform()->eulerAngles().z});
            }
        };
        // Noting before the first frame catches waves that already exist, so Watch(0, seen)
        // records what an attack emitted at once without letting time pass. Passing the same list
        // to a later call adds just the waves not yet in it.
        note();
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            note();
        }
    }

    WeaponPulseWave* weapon = nullptr;
    game::WeaponPulseWaveIterator* iterator = nullptr;
};

// ---- emission -------------------------------------------------------------------------------------

TEST_F(WeaponPulseWaveTest, TheFirstAttackFacesTheEnemyAndEmitsAtOnceThenEveryInterval) {
    game::EnemyBase* e = EnemyAt(90);
    Frames(20);  // the sweep is under way
    // Sampled right before the attack with no frame between, so the first wave must leave at
    // exactly this offset from the new facing of 90 degrees.
    float offset = Offset();
    EXPECT_FALSE(weapon->HasStartedEmission());
    float start = eng::Time::time();
    weapon->Attack({0, 0, 0}, e);
    EXPECT_TRUE(eng::logging::CapturedContains("check", eng::LogLevel::Info));
    EXPECT_NEAR(AngleGap(weapon->Facing(), 90), 0, 1e-3);
    EXPECT_TRUE(weapon->IsEmitting());
    std::vector<Seen> seen;
    Watch(0, seen);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(AngleGap(seen[0].facing, 90 + offset), 0, 1e-2);
    EXPECT_EQ(seen[0].wave->weapon.Get(), weapon);

    // Nothing is queued any more: the waves keep coming.
    eng::Destroy(e->gameObject());
    // 100 frames at 60 a second are 1.67 s, which holds waves at 0, 0.5, 1 and 1.5 s: four,
    // counting the one already seen.
    Watch(100, seen);
    ASSERT_EQ(seen.size(), 4u);
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i].time - start, 0.5f * i, 1e-3) << i;
}

TEST_F(WeaponPulseWaveTest, EveryWaveLeavesFromWhereTheFirstAttackWas) {
    weapon->transform()->SetPosition({1, 2, 0});
    weapon->Attack(weapon->transform()->position(), EnemyAt(0));
    // Moved before any frame runs, so the two later waves would start at (5, 5) if they read the
    // weapon's current position instead of the one handed to the first attack.
    weapon->transform()->SetPosition({5, 5, 0});
    std::vector<Seen> seen;
    // 70 frames are 1.17 s, enough for the waves at 0, 0.5 and 1 s.
    Watch(70, seen);
    ASSERT_EQ(seen.size(), 3u);
    for (const Seen& s : seen) {
        EXPECT_NEAR(s.position.x, 1, 1e-5);
        EXPECT_NEAR(s.position.y, 2, 1e-5);
    }
}

TEST_F(WeaponPulseWaveTest, WavesPierceEveryEnemyTheyPass) {
    // With no spread the emitter stays on the facing, so the wave flies straight up through both
    // enemies at x = 0. The restart applies the new width; otherwise the emitter could still be
    // somewhere in its old swing.
    iterator->spreadRange = 0;
    RestartSweep();
    game::EnemyBase* nearer = Standing({0, 3, 0});
    game::EnemyBase* farther = Standing({0, 6, 0});
    Frames(1);
    int hitsNear = 0, hitsFar = 0;
    nearer->OnDamageAction += [&hitsNear] { ++hitsNear; };
    farther->OnDamageAction += [&hitsFar] { ++hitsFar; };
    // The interval is far longer than the 1.2 s watched, so both hits must come from the same
    // wave, which still exists afterwards.
    weapon->attackInterval = 10;  // a single wave
    weapon->Attack({0, 0, 0}, nearer);
    std::vector<MagicEffectPulseWave*> waves = All<MagicEffectPulseWave>();
    ASSERT_EQ(waves.size(), 1u);
    eng::Ref<MagicEffectPulseWave> wave = waves[0];
    Seconds(1.2);
    EXPECT_EQ(hitsNear, 1);
    EXPECT_EQ(hitsFar, 1);
    EXPECT_TRUE(wave);
}

// ---- turns ------------------------------------------------------------------------------------------

TEST_F(WeaponPulseWaveTest, ALaterAttackTowardsTheSameAngleTakesNoTurn) {
    game::EnemyBase* e = EnemyAt(60);
    weapon->Attack({0, 0, 0}, e);
    // The first attack sets the facing outright and starts the emission; from the second on, an
    // attack turns the weapon. Here the difference is 0 degrees, so the turn takes no time.
    weapon->Attack({0, 0, 0}, e);
    EXPECT_NEAR(weapon->rotateTime, 0, 1e-4);
    Frames(5);
    EXPECT_NEAR(AngleGap(weapon->Facing(), 60), 0, 1e-2);
}

TEST_F(WeaponPulseWaveTest, TurnsTakeTheirTimeOnThePlainDifferenceButGoTheShortWay) {
    struct Case {
        float from, aim;
        float seconds;
        float midway;
    };
    // A turn lasts 0.0055 s per degree of the plain difference: 30 to 120 is 90 degrees, so 0.495
    // s. From 350 to 10 the plain difference is 340 degrees, so 1.87 s, although the weapon moves
    // just 20 degrees through 0, which makes 0 the midway facing.
    const Case cases[] = {
        {30, 120, 0.495f, 75},
        {120, 30, 0.495f, 75},
        {350, 10, 1.87f, 0},
        {10, 350, 1.87f, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.from) + " to " + std::to_string(k.aim));
        game::EnemyBase* first = EnemyAt(k.from);
        game::EnemyBase* second = EnemyAt(k.aim);
        weapon->Attack({0, 0, 0}, first);  // starts the emission, facing `from`
        weapon->Attack({0, 0, 0}, second);
        EXPECT_NEAR(weapon->rotateTime, k.seconds, 1e-4);
        // Degrees turned in one frame along the short way: 90 / 29.7 = 3.03 for the first case and
        // 20 / 112.2 = 0.18 for the third. The tolerances below scale with it because a turn can
        // end between two frames.
        float perFrame = std::fabs(AngleGap(k.aim, k.from)) / (k.seconds * 60);
        Seconds(k.seconds / 2);
        EXPECT_NEAR(AngleGap(weapon->Facing(), k.midway), 0, perFrame * 1.2f + 0.05f);
        int frames = static_cast<int>(std::ceil(k.seconds * 60));
        // Stops three frames before the turn's last frame. For 0.495 s the turn needs 30 frames,
        // 15 count as run for the first half, and 30 - 15 - 3 = 12 more make 27. About 2.7 frames
        // of turning are then left, which is why the gap must still exceed one frame's step; the
        // five frames after that carry it past the end.
        Frames(frames - static_cast<int>(k.seconds * 30 + 0.5f) - 3);
        EXPECT_GT(std::fabs(AngleGap(weapon->Facing(), k.aim)), perFrame);
        Frames(5);
        EXPECT_NEAR(AngleGap(weapon->Facing(), k.aim), 0, 1e-2);

        // A weapon starts its emission once, and just that first attack sets the facing without a
        // turn, so the next case needs a new weapon. The replacement keeps its template's values,
        // as the changes made in SetUp are not repeated.
        weapon->DisableAttack();
        eng::Destroy(weapon->gameObject());
        eng::Destroy(first->gameObject());
        eng::Destroy(second->gameObject());
        Frames(1);
        weapon = LooseWeapon<WeaponPulseWave>(game::kWeaponPulseWaveTemplate);
        iterator = weapon->iterator.Get();
    }
}

TEST_F(WeaponPulseWaveTest, ANewTargetReplacesATurnUnderWay) {
    weapon->Attack({0, 0, 0}, EnemyAt(0));
    weapon->Attack({0, 0, 0}, EnemyAt(90));
    Seconds(0.2);
    float z = weapon->Facing();
    ASSERT_GT(z, 10.0f);
    weapon->Attack({0, 0, 0}, EnemyAt(270));
    // The replacing turn is timed from where the weapon points now, not from the old target. After
    // 0.2 s it has turned about 36 degrees, so the new turn takes about 0.0055 * 234 = 1.28 s,
    // which fits in the two seconds waited.
    EXPECT_NEAR(weapon->rotateTime, 0.0055f * std::fabs(270 - z), 1e-4);
    Seconds(2);
    EXPECT_NEAR(AngleGap(weapon->Facing(), 270), 0, 1e-2);
}

// ---- the sweep ----------------------------------------------------------------------------------

TEST_F(WeaponPulseWaveTest, TheSweepSwingsEitherSideOfTheFacingThreeSecondsALeg) {
    // Wider than half a turn the sweep must still pass through the facing, never the far side.
    for (float range : {30.0f, 100.0f, 150.0f}) {
        SCOPED_TRACE(range);
        iterator->spreadRange = range;
        RestartSweep();
        EXPECT_NEAR(Offset(), -range, 1e-3);
        // One leg covers twice the range in 180 frames, so this is a little over one frame's
        // movement: 0.45 degrees for a range of 30 and 2.05 for 150.
        float tolerance = 2 * range / 180 * 1.2f + 0.05f;
        float low = 1000, high = -1000;
        // One slot more than the frames, so that the index is the frame number; slot 0 stays
        // unused.
        std::vector<float> at(361);
        for (int frame = 1; frame <= 360; ++frame) {
            Frames(1);
            at[static_cast<size_t>(frame)] = Offset();
            low = std::min(low, Offset());
            high = std::max(high, Offset());
        }
        // At a range of 150 the short way from -150 to 150 is 60 degrees across the far side. A
        // sweep taking it would leave these limits and be near 180 instead of 0 at mid-leg.
        EXPECT_GE(low, -range - tolerance);
        EXPECT_LE(high, range + tolerance);
        EXPECT_NEAR(at[90], 0, tolerance);       // mid-leg, 1.5 s
        EXPECT_NEAR(at[180], range, tolerance);  // one leg, 3 s
        EXPECT_NEAR(at[270], 0, tolerance);
        EXPECT_NEAR(at[360], -range, tolerance); // a full swing, 6 s
    }
}

TEST_F(WeaponPulseWaveTest, ARangeCardWidensTheSweepAndRestartsItAboutTheFacing) {
    weapon->Attack({0, 0, 0}, EnemyAt(90));
    Seconds(1);
    ASSERT_GT(std::fabs(Offset() + 30), 5.0f);  // mid-swing
    weapon->Upgrade({U::range, 0.5f}, {U::none, 0});
    // The card's value is a share of the current width: 30 * (1 + 0.5) = 45. The sweep then begins
    // again at its low end, so in world terms the emitter stands at 90 - 45 = 45 degrees.
    EXPECT_FLOAT_EQ(iterator->spreadRange, 45);
    EXPECT_NEAR(Offset(), -45, 1e-3);
    EXPECT_NEAR(AngleGap(iterator->transform()->eulerAngles().z, 45), 0, 1e-2);

    std::vector<Seen> seen;
    float low = 1000, high = -1000;
    // 360 frames make one full swing, so both ends are reached. Running them one at a time samples
    // the emitter between frames while still collecting the waves.
    for (int i = 0; i < 360; ++i) {
        Watch(1, seen);
        float world = AngleGap(iterator->transform()->eulerAngles().z, 90);
        low = std::min(low, world);
        high = std::max(high, world);
    }
    EXPECT_NEAR(low, -45, 0.7f);
    EXPECT_NEAR(high, 45, 0.7f);
    for (const Seen& s : seen) EXPECT_LE(std::fabs(AngleGap(s.facing, 90)), 45.6f);
}

// ---- level-up cards and the player's death ----------------------------------------------------------

TEST_F(WeaponPulseWaveTest, LevelUpCardsApplyTheBaseThenTheSweepAndCriticalValues) {
    struct Case {
        const char* name;
        U first;
        float p1;
        U second;
        float p2;
        float spread, chance, multiplier, critDamage, damage;
        bool error;
    };
    // Range and damage cards scale by a share, so 6 becomes 9 with 0.5, while critical chance and
    // multiplier are added: 10 + 8 = 18 and 130 + 20 = 150. An unhandled card logs an error and
    // changes none of these values, but the other card of the pair still applies.
    const Case cases[] = {
        {"wider sweep", U::range, 0.5f, U::none, 0, 45, 10, 130, 0, 6, false},
        {"critical chance and multiplier", U::criticalChance, 8, U::criticalMulti, 20, 30, 18, 150, 0, 6, false},
        {"damage", U::damage, 0.5f, U::none, 0, 30, 10, 130, 0, 9, false},
        {"unhandled first still does the second", U::lifeTime, 1, U::criticalMulti, 10, 30, 10, 140, 0, 6, true},
        {"unhandled second", U::criticalChance, 5, U::criticalDamage, 0.5f, 30, 15, 130, 0, 6, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        eng::logging::BeginCapture();
        // The cases share one weapon and an upgrade changes it for good, so the values are set
        // back first; otherwise the 45 of the first case would carry into the second.
        iterator->spreadRange = 30;
        weapon->criticalChance = 10;
        weapon->criticalMultiplier = 130;
        weapon->criticalDamage = 0;
        weapon->damages = {{game::ElementType::kinetic, 6}};
        int32_t upgrades = weapon->UpgradeCount();
        weapon->Upgrade({k.first, k.p1}, {k.second, k.p2});
        EXPECT_EQ(weapon->UpgradeCount(), upgrades + 1);
        EXPECT_FLOAT_EQ(iterator->spreadRange, k.spread);
        EXPECT_FLOAT_EQ(weapon->criticalChance, k.chance);
        EXPECT_FLOAT_EQ(weapon->criticalMultiplier, k.multiplier);
        EXPECT_FLOAT_EQ(weapon->criticalDamage, k.critDamage);
        EXPECT_FLOAT_EQ(weapon->damages[0].value, k.damage);
        EXPECT_EQ(eng::logging::CapturedContains("エラーアイテム", eng::LogLevel::Error), k.error);
    }
}

TEST_F(WeaponPulseWaveTest, ThePlayersDeathStopsTheEmissionAndLaterAttacksOnlyTurn) {
    weapon->Attack({0, 0, 0}, EnemyAt(0));
    std::vector<Seen> seen;
    // 59 frames stop one short of the wave due at 1 s, leaving those at 0 and 0.5 s.
    Watch(59, seen);
    EXPECT_EQ(seen.size(), 2u);
    weapon->DisableAttack();
    EXPECT_FALSE(weapon->IsEmitting());
    // The started flag outlives the stop, so the next attack counts as a later one and turns the
    // weapon instead of starting the waves again.
    EXPECT_TRUE(weapon->HasStartedEmission());
    Watch(120, seen);
    EXPECT_EQ(seen.size(), 2u);

    weapon->Attack({0, 0, 0}, EnemyAt(180));
    EXPECT_NEAR(weapon->rotateTime, 0.99f, 1e-4);
    // The half turn takes 180 * 0.0055 = 0.99 s; 70 frames are 1.17 s, so it is complete, and two
    // more intervals pass without a wave.
    Watch(70, seen);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_NEAR(AngleGap(weapon->Facing(), 180), 0, 1e-2);
    // The sweep goes on.
    EXPECT_TRUE(iterator->IsSweeping());
}

}  // namespace
