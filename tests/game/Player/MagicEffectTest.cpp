/*
 * Releases flying effects from one test weapon and checks their path, what stops them, whom they
 * hurt and when they expire. The Effect helper builds the object with its trigger, hands it
 * weapon, speed and lifetime, and only then starts the flight. Frames are stepped by hand, so
 * distances and lifetimes can be worked out exactly. Damage is read from the enemies' health and
 * from the weapon's total. The static destroy callback is shared by the effects and is emptied
 * after each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Enemy/EnemyBase.h"
#include "Player/Weapon/MagicEffect/MagicEffectBase.h"
#include "Player/Weapon/MagicEffect/MagicEffectBullet.h"
#include "Player/Weapon/MagicEffect/MagicEffectChild.h"
#include "Player/Weapon/MagicEffect/MagicEffectFireball.h"
#include "Player/Weapon/MagicEffect/MagicEffectPulseWave.h"
#include "PlayerTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"

namespace {

using game::MagicEffectBase;

class MagicEffectTest : public test::PlayerFixture {
protected:
    void SetUp() override {
        test::PlayerFixture::SetUp();
        Frames(1);
        weapon = LooseWeapon(test::kAnyWordWeapon);
        // Keeps critical hits out, so damage depends on the spread draw alone.
        weapon->criticalChance = -1;
    }
    void TearDown() override {
        // Listeners capture variables of the finished test, so they must be gone before the base
        // class takes the remaining objects down.
        MagicEffectBase::OnDestroyAction.Clear();
        test::PlayerFixture::TearDown();
    }
    // A flying effect of kind T with a trigger, released by the test weapon.
    template <class T>
    T* Effect(eng::Vec3 at, eng::Vec3 towards, float speed = 60, float lifetime = -1) {
        eng::GameObject* go = eng::GameObject::Create("effect");
        go->AddComponent<eng::CircleCollider2D>()->radius = 0.2f;
        T* effect = go->AddComponent<T>();
        effect->weapon = weapon;
        effect->SetSpeed(speed);
        effect->SetLifetime(lifetime);
        // Comes last, once weapon, speed and lifetime are in place for the flight.
        effect->StartAttack(at, towards);
        return effect;
    }
    eng::GameObject* KillZone(eng::Vec3 at) {
        eng::GameObject* zone = eng::Templates::Instantiate(game::kKillZoneTemplate);
        zone->transform()->SetPosition(at);
        // Stretched sideways so that an effect flying straight up cannot pass beside it.
        zone->transform()->SetLocalScale({20, 1, 1});
        return zone;
    }

    test::RecordingWeapon* weapon = nullptr;
};

TEST_F(MagicEffectTest, StraightFlightIsSpeedOverTenPerSecondAlongTheFacing) {
    struct Case {
        eng::Vec3 towards;
        float speed;
        int frames;
        eng::Vec3 expected;
    };
    // At 60 frames a second, speed 150 is 15 units a second, so 6 frames cover 1.5. The diagonal
    // case covers 6 units in one second, split into 6 / sqrt(2), about 4.24, on each axis: the
    // direction must be normalized.
    const Case cases[] = {
        {{0, 10, 0}, 150, 6, {0, 1.5f, 0}},
        {{-10, 0, 0}, 60, 30, {-3, 0, 0}},
        {{10, -10, 0}, 60, 60, {6 / std::sqrt(2.0f), -6 / std::sqrt(2.0f), 0}},
    };
    for (const Case& k : cases) {
        auto* bullet = Effect<game::MagicEffectBullet>({0, 0, 0}, k.towards, k.speed);
        Frames(k.frames);
        eng::Vec3 p = bullet->transform()->position();
        EXPECT_NEAR(p.x, k.expected.x, 1e-3);
        EXPECT_NEAR(p.y, k.expected.y, 1e-3);
        eng::Destroy(bullet->gameObject());
    }
}

TEST_F(MagicEffectTest, NothingFliesWhilePlayIsPaused) {
    auto* wave = Effect<game::MagicEffectPulseWave>({0, 0, 0}, {0, 5, 0});
    // The effect has already been released, so only the stopped clock can hold it in place.
    eng::Time::SetTimeScale(0);
    Frames(10);
    EXPECT_EQ(wave->transform()->position(), (eng::Vec3{0, 0, 0}));
}

TEST_F(MagicEffectTest, KillZonesEndEffectsOfTheCommonRuleButNotBullets) {
    enum class Kind { Bullet, Fireball, PulseWave };
    struct Case {
        const char* name;
        Kind kind;
        bool survives;
    };
    const Case cases[] = {{"bullet", Kind::Bullet, true}, {"fireball", Kind::Fireball, false},
                          {"pulse wave", Kind::PulseWave, false}};
    eng::GameObject* zone = KillZone({0, 2, 0});
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The reference reads false after the zone has destroyed the effect, where a plain pointer
        // would dangle.
        eng::Ref<MagicEffectBase> effect;
        switch (k.kind) {
            case Kind::Bullet: effect = Effect<game::MagicEffectBullet>({0, 0, 0}, {0, 10, 0}); break;
            case Kind::Fireball: effect = Effect<game::MagicEffectFireball>({0, 0, 0}, {0, 10, 0}); break;
            case Kind::PulseWave: effect = Effect<game::MagicEffectPulseWave>({0, 0, 0}, {0, 10, 0}); break;
        }
        Seconds(1.0);  // 6 units a second: well past the zone
        EXPECT_EQ(static_cast<bool>(effect), k.survives);
        if (effect) {
            // Shows that the bullet really crossed the zone and did not survive by stopping short
            // of it.
            EXPECT_GT(effect->transform()->position().y, 3);
            eng::Destroy(effect->gameObject());
        }
    }
    // The zone is shared by the three cases, so it must outlive the effects it ends.
    EXPECT_TRUE(eng::IsAlive(zone));
}

TEST_F(MagicEffectTest, PiercingEffectsHitEveryEnemyTheyPass) {
    auto* first = Standing({0, 2, 0});
    auto* second = Standing({0, 4, 0});
    Frames(1);
    // The spread of a value of 10 is 7 to 13; its draws give 10 here.
    Script().Floats(7, 13, {10, 10});
    eng::Ref<MagicEffectBase> fireball = Effect<game::MagicEffectFireball>({0, 0, 0}, {0, 10, 0});
    // At 6 units a second the fireball covers 7.2 units and so passes both enemies, at 2 and at 4.
    Seconds(1.2);
    EXPECT_TRUE(fireball);
    EXPECT_EQ(first->Health(), 990);
    EXPECT_EQ(second->Health(), 990);
    EXPECT_FLOAT_EQ(weapon->TotalDamage(), 20);
}

TEST_F(MagicEffectTest, TheHitCallbackRunsBeforeTheDamage) {
    // Health 5 lies below 7, the smallest draw of the spread, so the hit kills whatever is drawn.
    auto* e = Standing({0, 2, 0}, 5);
    Frames(1);
    auto* fireball = Effect<game::MagicEffectFireball>({0, 0, 0}, {0, 10, 0});
    std::vector<float> damageSeen;
    // Records the weapon's total at the moment of the callback. A zero proves that the damage had
    // not been booked yet, and one entry proves a single call.
    fireball->OnHitAction += [&] { damageSeen.push_back(weapon->TotalDamage()); };
    Seconds(0.6);
    ASSERT_EQ(damageSeen.size(), 1u);
    EXPECT_EQ(damageSeen[0], 0);
    EXPECT_TRUE(e->IsDead());
}

TEST_F(MagicEffectTest, CorrectionZeroReadsAsOneAndASetCorrectionStays) {
    struct Case {
        float set;
        float used;
    };
    const Case cases[] = {{0, 1}, {2, 2}, {0.5f, 0.5f}};
    for (const Case& k : cases) {
        auto* fireball = Effect<game::MagicEffectFireball>({0, 0, 0}, {0, 10, 0});
        fireball->damageCorrection = k.set;
        // The zero is replaced during the first frame, so the field can only be judged after it.
        Frames(1);
        EXPECT_FLOAT_EQ(fireball->damageCorrection, k.used);
        eng::Destroy(fireball->gameObject());
    }
}

// A wait of 0.5 seconds is 30 frames, plus the first one gives 31. Lifetime 0 still leaves the
// first frame, and -1 means no end.
TEST_F(MagicEffectTest, LifetimeEndsTheEffectAfterOneFrameAndTheWait) {
    struct Case {
        float lifetime;
        int framesAlive;  // frames after creation during which it still exists (-1: never ends)
    };
    const Case cases[] = {{0, 1}, {0.5f, 31}, {-1, -1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.lifetime);
        // Each case needs a fresh capture: the last one expects no expiry message, and the earlier
        // cases have written some.
        eng::logging::BeginCapture();
        // Speed 0 and a place far from the origin leave the lifetime as the only thing that can
        // end the effect.
        eng::Ref<MagicEffectBase> effect = Effect<game::MagicEffectFireball>({50, 0, 0}, {60, 0, 0}, 0, k.lifetime);
        int frames = 0;
        // Counts only frames the effect has outlived. The limit of 200 ends the loop for the
        // effect that never expires.
        while (effect && frames < 200) {
            Frames(1);
            if (effect) ++frames;
        }
        if (k.framesAlive < 0) {
            EXPECT_TRUE(effect);
            EXPECT_FALSE(eng::logging::CapturedContains("life over", eng::LogLevel::Info));
            eng::Destroy(effect->gameObject());
        } else {
            EXPECT_NEAR(frames, k.framesAlive, 1);
            EXPECT_TRUE(eng::logging::CapturedContains("life over", eng::LogLevel::Info));
        }
    }
}

TEST_F(MagicEffectTest, TheSharedDestroyCallbackRunsOnlyWhenSomeoneListens) {
    eng::Destroy(Effect<game::MagicEffectFireball>({0, 0, 0}, {0, 1, 0})->gameObject());
    EXPECT_FALSE(eng::logging::CapturedContains("destroy", eng::LogLevel::Info));
    int calls = 0;
    MagicEffectBase::OnDestroyAction += [&] { ++calls; };
    eng::Destroy(Effect<game::MagicEffectFireball>({0, 0, 0}, {0, 1, 0})->gameObject());
    // The call is expected within the destroy itself, since no frame runs before this check.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(eng::logging::CapturedContains("destroy", eng::LogLevel::Info));
}

TEST_F(MagicEffectTest, AChildPartReachesTheParentsWeapon) {
    auto* fireball = Effect<game::MagicEffectFireball>({0, 0, 0}, {0, 1, 0});
    eng::GameObject* part = eng::GameObject::Create("part");
    part->transform()->SetParent(fireball->transform());
    auto* child = part->AddComponent<game::MagicEffectChild>();
    // The part is linked to its effect by this field as well as by the transform. The weapon it
    // reports must be the parent's, and null once the parent is destroyed.
    child->parentEffect = fireball;
    EXPECT_EQ(child->weapon(), weapon);
    eng::Destroy(fireball->gameObject());
    EXPECT_EQ(child->weapon(), nullptr);
}

}  // namespace
