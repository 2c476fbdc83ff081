// The orbit orb's flight (pass through, swing round, home in), re-targeting, its hit sound and its
// explosion, and the explosion template itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Enemy/EnemyBase.h"
#include "OrbitPulseTestSupport.h"
#include "Player/Weapon/MagicEffect/MagicEffectOrbitOrb.h"
#include "Player/Weapon/WeaponOrbitOrb.h"
#include "core/SimpleMath.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "scene/PlayerTemplates.h"

namespace {

using game::MagicEffectOrbitOrb;

// Builds single orbs from the orb template and checks them as frames run: the flight states, the
// choice of target, the hit sound and the explosion. SetUp makes one weapon per test; Orb() gives
// it to a new orb and starts the attack, and the tests then step time and read the orb's state. An
// orb picks its target on release, so a test that wants one from the start places the enemy and
// runs a frame first. Where a test waits for an orb to end, it watches it through an eng::Ref.
class MagicEffectOrbitOrbTest : public test::OrbitPulseFixture {
protected:
    void SetUp() override {
        test::OrbitPulseFixture::SetUp();
        weapon = LooseWeapon<game::WeaponOrbitOrb>(game::kWeaponOrbitOrbTemplate);
        // A chance below zero keeps random criticals out, so the damage range the hit test counts
        // on holds.
        weapon->criticalChance = -1;
    }

    // An orb of the template released by the weapon from `origin` onto `target`; its first frame
    // has not run yet.
    MagicEffectOrbitOrb* Orb(eng::Vec3 origin, eng::Vec3 target, float speed = 40, float lifetime = -1,
                             bool explode = false) {
        eng::GameObject* go = eng::Templates::Instantiate(game::kOrbitOrbTemplate);
        auto* orb = go ? go->GetComponent<MagicEffectOrbitOrb>() : nullptr;
        // ASSERT_NE cannot be used in a function that returns a value, so a missing orb is
        // recorded here and the caller gets null.
        EXPECT_NE(orb, nullptr);
        if (!orb) return nullptr;
        orb->weapon = weapon;
        // The orb appears at `target`, not at `origin`, which gives the direction it faces. From
        // {0, 0, 0} onto {0, 5, 0} it starts at {0, 5, 0} facing 0 degrees, straight up.
        orb->StartAttack(origin, target);
        orb->damageCorrection = 1;
        orb->SetLifeTime(lifetime);
        orb->SetSpeed(speed);
        orb->SetIsExplotionMode(explode);
        return orb;
    }
    static float Facing(const MagicEffectOrbitOrb* orb) { return orb->transform()->eulerAngles().z; }
    static float Distance(const MagicEffectOrbitOrb* orb, const game::EnemyBase* e) {
        return eng::Vec2::Distance(orb->transform()->position().xy(), e->Position().xy());
    }
    // Runs frames while `still` holds, at most `limit`; returns how many ran.
    template <class F>
    int RunWhile(F still, int limit = 600) {
        int n = 0;
        // The condition is checked before a frame runs, so the result is 0 when it is already
        // false. The limit keeps a state that never ends from hanging the test.
        while (still() && n < limit) {
            Frames(1);
            ++n;
        }
        return n;
    }
    // Live explosions left by orbs.
    static int Explosions() {
        int n = 0;
        // An instance carries its template's name, which is how a blast is told from other
        // objects.
        for (const auto& go : eng::World::Get().objects())
            if (!go->IsDestroyed() && go->name == game::kOrbitOrbExplosionTemplate) ++n;
        return n;
    }

    game::WeaponOrbitOrb* weapon = nullptr;
};

// ---- flight -----------------------------------------------------------------------------------

TEST_F(MagicEffectOrbitOrbTest, AnOrbPassesThroughSwingsRoundHomesInAndPassesThroughAgain) {
    game::EnemyBase* e = Standing({0, 5, 0});
    Frames(1);
    std::vector<float> hits;
    e->OnDamageAction += [&hits] { hits.push_back(eng::Time::time()); };
    MagicEffectOrbitOrb* orb = Orb({0, 0, 0}, {0, 5, 0});
    ASSERT_EQ(orb->TargetEnemy(), e);

    // Out along the player's line of fire, 4 units a second, until 3 units beyond the target.
    float last = 0;
    int out = RunWhile([&] {
        // `last` is noted while the orb is still attacking, so it ends as the distance one frame
        // before the pass was over. The two distance checks then pin the end to the first frame at
        // 3 units or more: 3 / 4 is 0.75 seconds, or 45 frames.
        if (orb->IsAttack()) last = Distance(orb, e);
        return orb->IsAttack();
    });
    EXPECT_NEAR(out, 45, 1);
    EXPECT_LT(last, 3.0f);
    EXPECT_GE(Distance(orb, e), 3.0f);
    ASSERT_TRUE(orb->IsTurn());
    EXPECT_NEAR(orb->TargetAngle(), 180, 1e-3);
    EXPECT_EQ(hits.size(), 1u);  // the hit where it appeared

    // The swing covers speed x 0.125 of the remaining angle per second: 1/12 of 180 in one frame.
    EXPECT_NEAR(Facing(orb), 0, 1e-3);
    Frames(1);
    EXPECT_NEAR(Facing(orb), 15, 1e-2);
    // Each step takes a share of what is left, so the steps shrink (15, then 165 / 12 = 13.75) and
    // would never quite reach 180. The swing therefore ends within half a degree of it.
    RunWhile([&] { return orb->IsTurn(); });
    EXPECT_FALSE(orb->IsTurn());
    EXPECT_NEAR(AngleGap(Facing(orb), 180), 0, 0.5f);

    // Homing faces the target exactly until within half a unit, then it passes through again.
    for (int guard = 0; !orb->IsAttack() && guard < 600; ++guard) {
        // The aim is taken before the frame because the orb turns from where it stands and then
        // moves.
        float aim = game::SimpleMath::GetAimAngleForTop(orb->transform()->position(), e->Position());
        Frames(1);
        EXPECT_NEAR(AngleGap(Facing(orb), aim), 0, 1e-2);
    }
    ASSERT_TRUE(orb->IsAttack());
    EXPECT_LE(Distance(orb, e), 0.5f);
    // Twenty frames carry the orb 20 x 4 / 60 = 1.33 units, less than the 3 of a pass, so the
    // second hit is counted before this pass is over.
    Frames(20);
    EXPECT_EQ(hits.size(), 2u);
}

// The share turned in a frame is speed x 0.125 / 60. Speed 40 gives 1/12 of 180, or 15 degrees;
// 120 gives 1/4, or 45; 600 gives 1.25, which has to be cut to 1, or the orb would overshoot to
// 225.
TEST_F(MagicEffectOrbitOrbTest, TheSwingCoversItsShareOfTheAngleClampedToAll) {
    struct Case {
        float speed;
        float firstFacing;  // after one frame of swinging from 0 towards 180
        bool stillTurning;
    };
    const Case cases[] = {{40, 15, true}, {120, 45, true}, {600, 180, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.speed);
        game::EnemyBase* e = Standing({0, 5, 0});
        Frames(1);
        MagicEffectOrbitOrb* orb = Orb({0, 0, 0}, {0, 5, 0}, k.speed);
        RunWhile([&] { return orb->IsAttack(); });
        ASSERT_TRUE(orb->IsTurn());
        Frames(1);
        EXPECT_NEAR(AngleGap(Facing(orb), k.firstFacing), 0, 1e-2);
        EXPECT_EQ(orb->IsTurn(), k.stillTurning);
        // Both go before the next case, so its orb cannot take this enemy as its target.
        eng::Destroy(orb->gameObject());
        eng::Destroy(e->gameObject());
        Frames(1);
    }
}

// After its pass the orb is near {0, 8, 0}: the enemy at {7, 5, 0} is about 7.6 units away and the
// one at {-20, 5, 0} about 20.2, so the first of these has to be chosen.
TEST_F(MagicEffectOrbitOrbTest, AnOrbWhoseTargetDiesTakesTheNearestAndSnapsToItNextFrame) {
    game::EnemyBase* first = Standing({0, 5, 0});
    game::EnemyBase* next = Standing({7, 5, 0});
    Standing({-20, 5, 0});
    Frames(1);
    MagicEffectOrbitOrb* orb = Orb({0, 0, 0}, {0, 5, 0});
    ASSERT_EQ(orb->TargetEnemy(), first);
    RunWhile([&] { return orb->IsAttack(); });
    Frames(3);
    ASSERT_TRUE(orb->IsTurn());

    eng::Destroy(first->gameObject());
    // Position and facing are kept from before the frame in which the orb finds its target gone.
    // The aim below starts from the same point, since the orb still stands there when it turns.
    eng::Vec3 at = orb->transform()->position();
    float facing = Facing(orb);
    Frames(1);
    // No target at the start of the frame: no move, then the nearest enemy becomes the target.
    EXPECT_EQ(orb->TargetEnemy(), next);
    EXPECT_FALSE(orb->IsAttack());
    EXPECT_FALSE(orb->IsTurn());
    EXPECT_NEAR(orb->transform()->position().y, at.y, 1e-5);
    EXPECT_NEAR(Facing(orb), facing, 1e-3);
    float aim = game::SimpleMath::GetAimAngleForTop(at, next->Position());
    Frames(1);
    EXPECT_NEAR(AngleGap(Facing(orb), aim), 0, 1e-2);
}

TEST_F(MagicEffectOrbitOrbTest, WithoutAnyEnemyTheOrbWaitsWhereItIs) {
    MagicEffectOrbitOrb* orb = Orb({0, 0, 0}, {2, 2, 0});
    EXPECT_EQ(orb->TargetEnemy(), nullptr);
    Frames(30);
    EXPECT_NEAR(orb->transform()->position().x, 2, 1e-5);
    EXPECT_NEAR(orb->transform()->position().y, 2, 1e-5);
    EXPECT_FALSE(orb->IsAttack());

    game::EnemyBase* e = Standing({2, 8, 0});
    Frames(1);
    EXPECT_EQ(orb->TargetEnemy(), e);
    // The frame above went on finding the enemy. The next 15 bring 15 x 4 / 60 = 1 unit of flight,
    // from y 2 to y 3; the 0.1 leaves room for one frame's step of 0.067.
    Frames(15);
    EXPECT_NEAR(orb->transform()->position().y, 3, 0.1f);
    EXPECT_NEAR(AngleGap(Facing(orb), 0), 0, 1e-2);
}

// ---- hits -----------------------------------------------------------------------------------------

TEST_F(MagicEffectOrbitOrbTest, EveryHitPlaysTheHitSoundTheKillingOneToo) {
    game::SoundManager* sound = game::SoundManager::Instance();
    for (int i = 0; i < 3; ++i)
        sound->seSpeakers.emplace_back(eng::GameObject::Create("Se")->AddComponent<eng::AudioSource>());
    game::EnemyBase* e = Standing({10, 10, 0}, 4);
    Frames(1);
    // The orb stands still about 28 units from the enemy, so no contact of its own adds a hit to
    // the two direct calls below.
    MagicEffectOrbitOrb* orb = Orb({0, 0, 0}, {-10, -10, 0}, 0);
    orb->hitSE = eng::AudioClip::Create("orb_hit", 1.0f);
    Frames(1);
    auto plays = [] {
        int n = 0;
        for (const auto& v : eng::AudioSystem::Get().Voices()) n += v.clip == "orb_hit";
        return n;
    };
    // The weapon's orbs deal 6 +- 3 a hit: two hits kill an enemy of health 4.
    orb->ContactHit(e->hitAreaCollider.Get());
    // A hit deals at least 3, so one may leave the enemy at 1, while two deal at least 6 and bring
    // it to -2 or lower.
    orb->ContactHit(e->hitAreaCollider.Get());
    EXPECT_LT(e->Health(), 0);
    EXPECT_EQ(plays(), 2);
}

// ---- explosions -------------------------------------------------------------------------------------

TEST_F(MagicEffectOrbitOrbTest, AnExplodingOrbLeavesOneExplosionWhereItEnds) {
    // Speed 0 and no enemies keep both orbs in place. The plain one ends first, at 0.2 seconds
    // against 0.5, so the count of 0 is taken while the exploding orb still lives.
    MagicEffectOrbitOrb* orb = Orb({0, 0, 0}, {3, 1, 0}, 0, 0.5f, true);
    MagicEffectOrbitOrb* plain = Orb({0, 0, 0}, {-3, 1, 0}, 0, 0.2f, false);
    Frames(1);
    EXPECT_TRUE(eng::logging::CapturedContains("check", eng::LogLevel::Info));
    eng::Ref<MagicEffectOrbitOrb> watch = orb;
    eng::Ref<MagicEffectOrbitOrb> other = plain;
    RunWhile([&] { return static_cast<bool>(other); });
    EXPECT_EQ(Explosions(), 0);
    RunWhile([&] { return static_cast<bool>(watch); });
    ASSERT_EQ(Explosions(), 1);
    eng::GameObject* blast = eng::World::Get().Find(game::kOrbitOrbExplosionTemplate);
    ASSERT_NE(blast, nullptr);
    EXPECT_NEAR(blast->transform()->position().x, 3, 1e-4);
    EXPECT_NEAR(blast->transform()->position().y, 1, 1e-4);
    auto* effect = blast->GetComponent<game::MagicEffectBase>();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->weapon.Get(), weapon);
    // The explosion goes by its own lifetime.
    Seconds(0.5);
    EXPECT_EQ(Explosions(), 0);
}

TEST_F(MagicEffectOrbitOrbTest, OnlyAnArmedOrbWithItsWeaponStillThereExplodes) {
    struct Case {
        const char* name;
        bool firstFrame;
        bool weaponGone;
        int explosions;
    };
    const Case cases[] = {
        {"armed", true, false, 1},
        {"destroyed before its first frame", false, false, 0},
        {"the scene is being torn down", true, true, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        MagicEffectOrbitOrb* orb = Orb({0, 0, 0}, {1, 1, 0}, 0, -1, true);
        if (k.firstFrame) Frames(1);
        // This case has to stay last: the weapon is made once in SetUp, so a later case would have
        // none to give its orb.
        if (k.weaponGone) eng::Destroy(weapon->gameObject());
        eng::Destroy(orb->gameObject());
        // The explosion appears during Destroy itself, so it is counted without running a frame.
        // The second that follows outlasts the blast, and the next case starts from 0.
        EXPECT_EQ(Explosions(), k.explosions);
        Seconds(1);
    }
}

TEST_F(MagicEffectOrbitOrbTest, AnExplosionTemplateWithoutAnExplosionIsReportedAndLeavesNothing) {
    const char* plain = "Test.PlainBlast";
    // The template builds a bare object without an explosion component, so the orb can create it
    // but not use it as a blast.
    eng::Templates::Register(plain, [](const eng::TemplateInfo& info) { return eng::GameObject::Create(info.name); },
                             eng::TemplateInfo{plain, {}, {}});
    MagicEffectOrbitOrb* orb = Orb({0, 0, 0}, {1, 1, 0}, 0, -1, true);
    orb->explotion = plain;
    Frames(1);
    eng::Destroy(orb->gameObject());
    Frames(1);
    EXPECT_TRUE(eng::logging::CapturedContains("carries no explosion", eng::LogLevel::Error));
    EXPECT_EQ(eng::World::Get().Find(plain), nullptr);
}

TEST_F(MagicEffectOrbitOrbTest, AKillZoneEndsAnOrbAndAnExplodingOneStillExplodes) {
    eng::GameObject* zone = eng::Templates::Instantiate(game::kKillZoneTemplate);
    MagicEffectOrbitOrb* orb = Orb({0, 0, 0}, {1, 1, 0}, 0, -1, true);
    Frames(1);
    eng::Ref<MagicEffectOrbitOrb> watch = orb;
    // The orb is destroyed within this call, so the Ref is already empty on the next line.
    orb->ContactHit(zone->GetComponent<eng::BoxCollider2D>());
    EXPECT_FALSE(watch);
    EXPECT_EQ(Explosions(), 1);
}

TEST_F(MagicEffectOrbitOrbTest, TheExplosionHitsAnEnemyItCoversOnce) {
    game::EnemyBase* e = Standing({4, 4, 0});
    Frames(1);
    int hits = 0;
    e->OnDamageAction += [&hits] { ++hits; };
    eng::GameObject* blast = eng::Templates::Instantiate(game::kOrbitOrbExplosionTemplate);
    ASSERT_NE(blast, nullptr);
    blast->GetComponent<game::MagicEffectBase>()->weapon = weapon;
    blast->transform()->SetPosition({4.5f, 4, 0});
    // The blast overlaps the enemy for about 18 frames here, so one that hit on each of them would
    // count far more than 1.
    Seconds(0.3);
    EXPECT_EQ(hits, 1);
}

}  // namespace
