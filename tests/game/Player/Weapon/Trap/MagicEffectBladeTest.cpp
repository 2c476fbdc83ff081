/*
 * Checks how the blades of the tornado trap and the wind cutter spin, hit and end. The fixture
 * creates an effect from its template, gives it a weapon and starts it by hand, so a test picks
 * the spin, reach, speed and lifetime itself. Hits are counted through the enemies' damage action
 * and compared with the number of times an arm or body must pass, while the weapon adds up the
 * damage dealt. Time moves in fixed frames of a sixtieth of a second, which is why many
 * expectations are frame counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Player/Weapon/MagicEffect/MagicEffectTornadeTrap.h"
#include "Player/Weapon/MagicEffect/MagicEffectTornadeTrapBlade.h"
#include "Player/Weapon/MagicEffect/MagicEffectTornadeTrapBladeBody.h"
#include "Player/Weapon/MagicEffect/MagicEffectWindCutter.h"
#include "Player/Weapon/MagicEffect/MagicEffectWindCutterBlade.h"
#include "Player/Weapon/MagicEffect/MagicEffectWindCutterBladeBody.h"
#include "Player/Weapon/WeaponTornadeTrap.h"
#include "Player/Weapon/WeaponWindCutter.h"
#include "TrapTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {

using game::MagicEffectTornadeTrap;
using game::MagicEffectWindCutter;

// Both weapons exist in every test but mostly serve as the source of damage values and the keeper
// of the total; just the last test lays a trap through the weapon's own attack.
class MagicEffectBladeTest : public test::TrapFixture {
protected:
    void SetUp() override {
        test::TrapFixture::SetUp();
        trapWeapon = Weapon<game::WeaponTornadeTrap>(game::kWeaponTornadeTrapTemplate);
        cutterWeapon = Weapon<game::WeaponWindCutter>(game::kWeaponWindCutterTemplate);
        // No bleeding rolls: only the cuts reach the enemies.
        cutterWeapon->addEffects.clear();
    }
    // The weapon is assigned before the start so the running effect has its source. A duration of
    // -1 keeps the trap until it is destroyed. The result is a raw pointer, so a test that waits
    // for the trap to end must hold it in a Ref.
    MagicEffectTornadeTrap* Trap(eng::Vec3 at, float spinRate, float duration) {
        eng::GameObject* go = eng::Templates::Instantiate(game::kTornadeTrapTemplate);
        auto* trap = go->GetComponent<MagicEffectTornadeTrap>();
        trap->weapon = trapWeapon;
        trap->StartAttack(at, spinRate, duration);
        return trap;
    }
    // Speed is given before the start and range after it; setting the range lays out the arms. The
    // default speed of 0 keeps the cutter in place, and 40 moves it 4 units a second.
    MagicEffectWindCutter* Cutter(eng::Vec3 from, eng::Vec3 towards, float spinRate, float range, float speed = 0) {
        eng::GameObject* go = eng::Templates::Instantiate(game::kWindCutterTemplate);
        auto* cutter = go->GetComponent<MagicEffectWindCutter>();
        cutter->weapon = cutterWeapon;
        cutter->SetSpeed(speed);
        cutter->StartAttack(from, towards, spinRate);
        cutter->SetRange(range);
        return cutter;
    }
    // Hits an enemy takes from now on.
    static std::shared_ptr<int> CountHits(game::EnemyBase* e) {
        // The handler holds its own share of the counter, so a hit arriving after the test has
        // dropped its handle still writes to valid memory.
        auto n = std::make_shared<int>(0);
        e->OnDamageAction += [n] { ++*n; };
        return n;
    }
    static float BladeAngle(const eng::Component* blade) { return blade->transform()->localEulerAngles().z; }

    game::WeaponTornadeTrap* trapWeapon = nullptr;
    game::WeaponWindCutter* cutterWeapon = nullptr;
};

// ---- wind cutter ------------------------------------------------------------------------------

TEST_F(MagicEffectBladeTest, TheCuttersArmsAreLaidOutAsTwoHalvesOfOneBlade) {
    struct Case {
        float range;
        float scaleZ, posZ;
    };
    const Case cases[] = {{3, 1, 0}, {1, 1, 0}, {2.5f, 2, 0.5f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.range);
        MagicEffectWindCutter* cutter = Cutter({0, 0, 0}, {0, 5, 0}, 0.5f, 1);
        // Scale and position change after the cutter was laid out with range 1, so the arms pick
        // them up at the next SetRange, which must therefore come last.
        cutter->transform()->SetLocalScale({1, 1, k.scaleZ});
        cutter->transform()->SetLocalPosition({0, 0, k.posZ});
        cutter->SetRange(k.range);
        ASSERT_EQ(cutter->bladeBodyList.size(), 2u);
        eng::Transform* arm0 = cutter->bladeBodyList[0]->transform();
        eng::Transform* arm1 = cutter->bladeBodyList[1]->transform();
        // An arm is as long as the range and centred half of it away from the middle. For a range
        // of 3 the arms sit at y = 1.5 and -1.5 and cover 0 to 3 and -3 to 0. Their depth and
        // depth scale follow the cutter's own.
        EXPECT_EQ(arm0->localPosition(), (eng::Vec3{-0.25f, k.range / 2, k.posZ}));
        EXPECT_EQ(arm1->localPosition(), (eng::Vec3{0.25f, -k.range / 2, k.posZ}));
        EXPECT_EQ(arm0->localScale(), (eng::Vec3{0.3f, k.range, k.scaleZ}));
        EXPECT_EQ(arm1->localScale(), (eng::Vec3{0.3f, k.range, k.scaleZ}));
        EXPECT_NEAR(arm0->localEulerAngles().z, 0, 1e-4);
        eng::Destroy(cutter->gameObject());
    }
}

TEST_F(MagicEffectBladeTest, BladesTurnOnceAPeriodSteadilyAndEndlessly) {
    // The trap's turn takes 200 / spinRate seconds, the cutter's spinRate seconds.
    struct Case {
        const char* name;
        bool trap;
        float spinRate;
        float period;
    };
    // The two rates work in opposite directions: raising the trap's from 100 to 400 shortens its
    // turn from 2 s to 0.5 s, while raising the cutter's from 0.5 to 2 lengthens it.
    const Case cases[] = {{"trap 100", true, 100, 2}, {"trap 400", true, 400, 0.5f},
                          {"cutter 0.5", false, 0.5f, 0.5f}, {"cutter 2", false, 2, 2}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        eng::Component* blade = nullptr;
        eng::GameObject* root = nullptr;
        if (k.trap) {
            MagicEffectTornadeTrap* trap = Trap({0, 0, 0}, k.spinRate, -1);
            blade = trap->blade.Get();
            root = trap->gameObject();
        } else {
            MagicEffectWindCutter* cutter = Cutter({0, 0, 0}, {3, 0, 0}, k.spinRate, 1);
            // Two turns take up to 4 s, so the cutter's own lifetime is switched off to keep it
            // from ending in the middle of the measurement.
            cutter->SetLifetime(-1);
            blade = cutter->blade.Get();
            root = cutter->gameObject();
        }
        // Every sixth of a turn for two turns: the blade advances 60 degrees each time.
        Frames(1);
        // Measured against the angle after one frame, so whatever the blade has already turned by
        // then does not matter.
        float start = BladeAngle(blade);
        for (int sixth = 1; sixth <= 12; ++sixth) {
            // A sixth of a period is a whole number of frames, 5 for 0.5 s and 20 for 2 s, so no
            // rounding error builds up over the twelve steps.
            Seconds(k.period / 6);
            EXPECT_NEAR(test::AngleGap(BladeAngle(blade), start + 60.0f * static_cast<float>(sixth)), 0, 0.01f)
                << "sixth " << sixth;
        }
        // The blade turns in its own frame: the cutter's heading (right) is untouched.
        if (!k.trap) {
            // The cutter was aimed at (3, 0, 0), which is 270 degrees when counted
            // counter-clockwise from up.
            EXPECT_NEAR(test::AngleGap(root->transform()->eulerAngles().z, 270), 0, 1e-3);
        }
        eng::Destroy(root);
    }
}

TEST_F(MagicEffectBladeTest, TheTrapsBladeLogsTheTurnItWillMake) {
    // Capturing begins before the trap is made because the line is logged while it starts; no
    // frame runs before the check.
    eng::logging::BeginCapture();
    Trap({0, 0, 0}, 100, 1);
    EXPECT_TRUE(eng::logging::CapturedContains("rotate (0.00, 0.00, 360.00)", eng::LogLevel::Info));
}

TEST_F(MagicEffectBladeTest, ABladeWithoutAPositiveSpeedStandsStill) {
    // Neither rate gives a usable period: for the trap 200 / 0 has no finite value and 200 / -50
    // would be -4 s. The blade is left at its angle and a warning is logged instead.
    for (float rate : {0.0f, -50.0f}) {
        SCOPED_TRACE(rate);
        eng::logging::BeginCapture();
        MagicEffectTornadeTrap* trap = Trap({0, 0, 0}, rate, -1);
        MagicEffectWindCutter* cutter = Cutter({0, 0, 0}, {0, 1, 0}, rate, 1);
        Seconds(1);
        EXPECT_NEAR(BladeAngle(trap->blade.Get()), 0, 1e-4);
        EXPECT_NEAR(BladeAngle(cutter->blade.Get()), 0, 1e-4);
        EXPECT_TRUE(eng::logging::CapturedContains("stands still", eng::LogLevel::Warning));
        eng::Destroy(trap->gameObject());
        eng::Destroy(cutter->gameObject());
    }
}

TEST_F(MagicEffectBladeTest, ACutterFliesStraightAndAKillZoneEndsItWithItsArms) {
    eng::GameObject* zone = eng::Templates::Instantiate(game::kKillZoneTemplate);
    zone->transform()->SetPosition({0, 6, 0});
    zone->transform()->SetLocalScale({20, 1, 1});
    eng::Ref<MagicEffectWindCutter> cutter = Cutter({0, 0, 0}, {0, 10, 0}, 0.5f, 1, 40);
    eng::Ref<game::MagicEffectWindCutterBladeBody> arm = cutter->bladeBodyList[0];
    Seconds(0.5);
    EXPECT_NEAR(cutter->transform()->position().y, 2, 1e-3);  // 4 units a second
    // Two seconds at 4 units a second would carry the cutter 8 units, past the zone centred at y =
    // 6, so it must have met the zone by now. The arm is held separately to show that it goes too.
    Seconds(1.5);
    EXPECT_FALSE(cutter);
    EXPECT_FALSE(arm);
}

TEST_F(MagicEffectBladeTest, AThrownCutterCutsTheEnemiesItsArmsSweepThrough) {
    auto* first = Standing({0, 3, 0});
    // Beside the flight path but within the arms' reach of 1.2, whereas the enemy at x = 4 is well
    // outside it.
    auto* second = Standing({0.8f, 6, 0});
    auto* aside = Standing({4, 4, 0});
    Frames(1);
    std::shared_ptr<int> firstHits = CountHits(first);
    std::shared_ptr<int> secondHits = CountHits(second);
    std::shared_ptr<int> asideHits = CountHits(aside);
    // One turn takes 0.25 s, during which the cutter flies 1 unit. The first enemy's centre stays
    // within reach for 2.4 units, or 0.6 s, so the two arms pass it several times. In 2.5 s the
    // cutter covers 10 units and leaves both enemies behind.
    Cutter({0, 0, 0}, {0, 10, 0}, 0.25f, 1.2f, 40);
    Seconds(2.5);
    // Turning four times a second, the arms enter an enemy they fly through again and again.
    EXPECT_GE(*firstHits, 2);
    EXPECT_GE(*secondHits, 2);
    EXPECT_EQ(*asideHits, 0);
    EXPECT_GT(cutterWeapon->TotalDamage(), 0);
}

// ---- tornado trap -----------------------------------------------------------------------------

TEST_F(MagicEffectBladeTest, ATrapLastsItsDurationOrForeverWithMinusOne) {
    struct Case {
        float duration;
        int framesAlive;  // -1: never ends
    };
    // The trap is still there after the frame on which its duration is reached and is gone one
    // frame later: 2 s are 120 frames, plus 1 makes 121, and 0.5 s gives 31.
    const Case cases[] = {{2, 121}, {0.5f, 31}, {-1, -1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.duration);
        eng::Ref<MagicEffectTornadeTrap> trap = Trap({0, 0, 0}, 100, k.duration);
        eng::Ref<game::MagicEffectTornadeTrapBladeBody> body = trap->body[0];
        int frames = 0;
        // The limit of 1200 frames, 20 s, ends the loop for the trap that does not end by itself.
        while (trap && frames < 1200) {
            Frames(1);
            // Counts the frames after which the trap still exists, so the frame that removes it is
            // left out.
            if (trap) ++frames;
        }
        if (k.framesAlive < 0) {
            EXPECT_TRUE(trap);
            eng::Destroy(trap->gameObject());
        } else {
            EXPECT_EQ(frames, k.framesAlive);
            EXPECT_FALSE(body);  // the bodies go with their trap
        }
    }
}

TEST_F(MagicEffectBladeTest, TrapBodiesHitWithCorrectionOneWhateverTheirTemplateStores) {
    MagicEffectTornadeTrap* trap = Trap({0, 0, 0}, 100, -1);
    ASSERT_EQ(trap->body.size(), 3u);
    for (auto& body : trap->body) EXPECT_FLOAT_EQ(body->damageCorrection, 1);
    // Their start step neither defaults the correction nor starts a lifespan of their own.
    for (auto& body : trap->body) {
        // Both values are planted before the first frame. A start step that filled in a missing
        // correction would replace the 0, and one that began a lifespan would remove the body
        // after 0.1 s, well inside the second waited.
        body->damageCorrection = 0;
        body->SetLifetime(0.1f);
    }
    Seconds(1);
    for (auto& body : trap->body) {
        ASSERT_TRUE(body);
        EXPECT_FLOAT_EQ(body->damageCorrection, 0);
    }
}

TEST_F(MagicEffectBladeTest, AnEnemyInsideASpinningTrapIsCutOnEveryPassOfABody) {
    // The spread of a value of 5 is 2 to 8; its draws give 5 here.
    auto& script = Script();
    // Twenty draws are prepared, more than the hits expected, so each hit deals exactly 5 and the
    // total can be compared with the hit count.
    for (int i = 0; i < 20; ++i) script.Floats(2, 8, {5});
    auto* inside = Standing({0.7f, -0.5f, 0});
    auto* outside = Standing({4, 0, 0});
    Frames(1);
    std::shared_ptr<int> insideHits = CountHits(inside);
    std::shared_ptr<int> outsideHits = CountHits(outside);
    // Three bodies, one turn every two seconds: a pass every 2/3 s.
    Trap({0, 0, 0}, 100, -1);
    Frames(1);
    Seconds(0.05);
    // Hits from the first moments are left out, since a body may already touch the enemy when the
    // trap appears. The 4 s that follow are two turns of three bodies, so six passes.
    int before = *insideHits;
    Seconds(4);
    EXPECT_EQ(*insideHits - before, 6);
    EXPECT_EQ(*outsideHits, 0);
    EXPECT_FLOAT_EQ(trapWeapon->TotalDamage(), 5.0f * static_cast<float>(*insideHits));
}

TEST_F(MagicEffectBladeTest, ATrapDoesNotFollowTheEnemyItWasSetOn) {
    auto* enemy = Standing({1, 1, 0});
    trapWeapon->Attack({0, 0, 0}, enemy);
    // The enemy leaves right after the attack and before any frame, so a trap still at (1, 1) took
    // the position once instead of tracking the enemy.
    enemy->transform()->SetPosition({5, 5, 0});
    Seconds(1);
    std::vector<MagicEffectTornadeTrap*> traps = All<MagicEffectTornadeTrap>();
    ASSERT_EQ(traps.size(), 1u);
    EXPECT_EQ(traps[0]->transform()->position(), (eng::Vec3{1, 1, 0}));
}

}  // namespace
