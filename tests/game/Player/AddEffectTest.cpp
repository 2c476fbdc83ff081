/*
 * Attaches lasting damage effects to standing enemies and follows the enemies' health, the end of
 * each effect and what a kill pays. Attach takes an effect from the bleeding template, sets its
 * figures and starts it, which already deals the first tick. Time is then advanced in steps and
 * the health compared. The effects share one static destroy callback, which must be emptied after
 * each test.
 */
#include <gtest/gtest.h>

#include "Enemy/EnemyBase.h"
#include "Player/Weapon/AddEffect/AddEffectBase.h"
#include "PlayerTestSupport.h"
#include "engine/core/Log.h"

namespace {

using game::AddEffectBase;

class AddEffectTest : public test::PlayerFixture {
protected:
    void TearDown() override {
        // The callback outlives the test body while its listeners may capture local variables, so
        // it is emptied before the base class tears down the rest.
        AddEffectBase::OnDestroyAction.Clear();
        test::PlayerFixture::TearDown();
    }
    AddEffectBase* Attach(game::EnemyBase* e, float damage, float rate, float lifeSpan) {
        eng::GameObject* go = eng::Templates::Instantiate(game::kBleedingTemplate);
        auto* effect = go->GetComponent<AddEffectBase>();
        effect->damage = damage;
        effect->attackParMinutes = rate;
        effect->lifeSpan = lifeSpan;
        // The figures must be set before this call, because the first tick falls inside it.
        effect->StartAttack(e);
        return effect;
    }
};

TEST_F(AddEffectTest, TicksAtOnceThenEverySixtyOverTheRateForTheLifespan) {
    struct Check {
        double at;      // seconds after the attachment
        int32_t taken;  // damage taken so far
        bool attached;
    };
    struct Case {
        const char* name;
        float damage, rate, lifeSpan;
        std::vector<Check> checks;
    };
    // The gap between ticks is 60 / rate seconds and a tick at the very end of the lifespan still
    // counts. At rate 120 for one second, ticks fall at 0, 0.5 and 1, so 2 damage each makes 6.
    const Case cases[] = {
        {"every second for three seconds", 5, 60, 3,
         {{0, 5, true}, {0.9, 5, true}, {1.05, 10, true}, {2.05, 15, true}, {3.2, 20, false}, {6, 20, false}}},
        {"twice a second for one second", 2, 120, 1, {{0.45, 2, true}, {0.55, 4, true}, {1.3, 6, false}}},
        {"no lifespan at all", 4, 60, 0, {{0, 4, true}, {0.1, 4, false}, {2, 4, false}}},
        {"lifespan -1 never damages", 5, 60, -1, {{0, 0, true}, {5, 0, true}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        game::EnemyBase* e = Standing({5, 5, 0}, 1000);
        Frames(1);
        // The reference turns false when the effect is destroyed, which is how the checks see that
        // it ended.
        eng::Ref<AddEffectBase> effect = Attach(e, k.damage, k.rate, k.lifeSpan);
        EXPECT_EQ(effect->transform()->parent(), e->transform());
        double elapsed = 0;
        for (const Check& c : k.checks) {
            // The check times count from the attachment, so only the difference to the previous
            // check is waited.
            Seconds(c.at - elapsed);
            elapsed = c.at;
            SCOPED_TRACE(c.at);
            EXPECT_EQ(1000 - e->Health(), c.taken);
            EXPECT_EQ(static_cast<bool>(effect), c.attached);
        }
        eng::Destroy(e->gameObject());
    }
}

TEST_F(AddEffectTest, AnAttachedEffectSitsOnItsEnemyAndMovesWithIt) {
    game::EnemyBase* e = Standing({5, 5, 0}, 1000);
    Frames(1);
    AddEffectBase* effect = Attach(e, 1, 60, 3);
    EXPECT_EQ(effect->transform()->position().x, 5.0f);
    EXPECT_EQ(effect->transform()->position().y, 5.0f);
    e->transform()->SetPosition({-2, 7, 0});
    // No frame runs in between: the effect follows because it is a child of the enemy's transform.
    EXPECT_EQ(effect->transform()->position().x, -2.0f);
    EXPECT_EQ(effect->transform()->position().y, 7.0f);
}

TEST_F(AddEffectTest, AKillingTickPaysTheEnemyButCountsForNoWeapon) {
    MakePlayer(test::kAnyWordWeapon);
    auto* weapon = static_cast<test::RecordingWeapon*>(player->WeaponList()[0].Get());
    game::EnemyBase* e = Standing({5, 5, 0}, 14, 30);
    eng::Ref<game::EnemyBase> alive = e;
    Frames(1);
    // A negative chance rules out a critical hit, so the hit deals its plain 3.
    weapon->criticalChance = -1;
    weapon->damages = {{game::ElementType::kinetic, 3}};
    weapon->addEffects = {{game::AddEffectType::bleeding, game::kBleedingTemplate, 100}};
    test::RecordingRandom& r = Scripted();
    r.floats = {3};
    // The bleeding template deals 3 at once and each second for three seconds: 14 - 3 (hit) - 3 x 4
    // leaves -1 at the last tick.
    weapon->EnemyHit(e, 1);
    EXPECT_EQ(e->Health(), 8);
    Seconds(2.5);
    // The ticks at one and two seconds have fallen: 8 - 2 x 3 = 2.
    EXPECT_EQ(e->Health(), 2);
    Seconds(1.2);
    EXPECT_FALSE(alive);
    // The enemy's 30 experience is paid although a tick killed it, while the weapon is credited
    // with its direct hit of 3 alone.
    EXPECT_FLOAT_EQ(player->ExpValue(), 30);
    EXPECT_EQ(weapon->KillCount(), 0);
    EXPECT_FLOAT_EQ(weapon->TotalDamage(), 3);
}

TEST_F(AddEffectTest, AnInvincibleEnemyTakesNoTicks) {
    game::EnemyBase* e = Standing({5, 5, 0}, 100);
    Frames(1);
    // Set before the attachment, or the immediate first tick would still hurt.
    e->SetInvincible(true);
    Attach(e, 5, 60, 3);
    Seconds(2);
    EXPECT_EQ(e->Health(), 100);
}

TEST_F(AddEffectTest, TheEffectEndsWithItsEnemy) {
    game::EnemyBase* e = Standing({5, 5, 0}, 100);
    Frames(1);
    // A lifespan of -1 never runs out, so only the enemy's destruction can end this effect.
    eng::Ref<AddEffectBase> effect = Attach(e, 5, 60, -1);
    eng::Destroy(e->gameObject());
    Frames(1);
    EXPECT_FALSE(effect);
}

TEST_F(AddEffectTest, TheSharedDestroyCallbackRunsOnlyWhenSomeoneListens) {
    game::EnemyBase* e = Standing({5, 5, 0}, 100);
    Frames(1);
    eng::Destroy(Attach(e, 1, 60, -1)->gameObject());
    // Without a listener the whole step is skipped, its log line included.
    EXPECT_FALSE(eng::logging::CapturedContains("destroy", eng::LogLevel::Info));
    int calls = 0;
    AddEffectBase::OnDestroyAction += [&] { ++calls; };
    eng::Destroy(Attach(e, 1, 60, -1)->gameObject());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(eng::logging::CapturedContains("destroy", eng::LogLevel::Info));
}

}  // namespace
