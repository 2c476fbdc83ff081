/*
 * Follows a hit through an enemy: the shield or health loses points, the gauge and a pop-up show
 * the result, the damage action fires, the rig shakes, and an enemy whose health falls below 0 is
 * removed after a delay. Most tests get their enemy from Standing, which sets its values, runs its
 * start step and then counts damage actions in the fixture's shared counter. The last tests cover
 * the errors for missing parts, the copying of values between enemies and the mirroring of the
 * rig.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "Enemy/DamegePopupEffect.h"
#include "Enemy/EnemyBase.h"
#include "EnemyTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/CharacterRig.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Slider.h"

namespace {

using game::DamegePopupEffect;
using game::EnemyBase;

class EnemyDamageTest : public test::EnemyFixture {
protected:
    // Makes an enemy ready to be hit. Health and shield are written before the first frame because
    // the start step reads the health for the gauge; changed later, the gauge would keep its old
    // range.
    EnemyBase* Standing(int32_t health, int32_t shield) {
        EnemyBase* e = Spawn(test::kStandingEnemy, {2, 3, 0});
        e->health = health;
        e->shield = shield;
        Frames(1);  // its start step: the gauge takes the health as its range
        // The handler adds to a fixture member, so all enemies made by one test share the count.
        e->OnDamageAction += [this] { ++damageCalls; };
        return e;
    }
    std::vector<DamegePopupEffect*> Popups() const { return eng::World::Get().FindObjectsOfType<DamegePopupEffect>(); }
    bool GaugeShown(EnemyBase* e) const { return e->healthGauge->gameObject()->activeSelf(); }

    int damageCalls = 0;
};

// A hit and the state it should leave. Damage is truncated before it is subtracted: 5.9 takes 5
// from 5 health and leaves the enemy alive at 0, while 6.0 leaves -1 and kills it. A shield of 5
// hit by 8 ends at -3 with the health untouched.
struct HitCase {
    const char* name;
    int32_t health, shield;
    float hit;
    int32_t healthAfter, shieldAfter;
    bool dead;
    bool gaugeShown;
};

// Hits on a fresh enemy: the shield takes a hit while above 0 and what it cannot hold is lost;
// the enemy lives at 0 health; a hit never heals.
const HitCase kHitCases[] = {
    {"HealthToZeroLives", 5, 0, 5.9f, 0, 0, false, true},
    {"HealthBelowZeroDies", 5, 0, 6.0f, -1, 0, true, true},
    {"ShieldAbsorbsAndGaugeStays", 5, 10, 4.0f, 5, 6, false, false},
    {"ShieldBreaksExcessLost", 5, 5, 8.0f, 5, -3, false, true},
    {"ShieldExactlyBrokenShowsGauge", 5, 4, 4.0f, 5, 0, false, true},
    {"NegativeHitDoesNotHeal", 5, 0, -7.0f, 5, 0, false, true},
    {"NaNHitDoesNothing", 5, 0, std::numeric_limits<float>::quiet_NaN(), 5, 0, false, true},
    {"NegativeHitLeavesShield", 5, 3, -7.0f, 5, 3, false, false},
    {"HugeHitSaturates", 5, 0, 1e20f, 5 - std::numeric_limits<int32_t>::max(), 0, true, true},
};

void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class EnemyHitTable : public EnemyDamageTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(EnemyHitTable, HitLandsOnShieldThenHealth) {
    const HitCase& c = GetParam();
    EnemyBase* e = Standing(c.health, c.shield);
    EXPECT_EQ(e->Damage(false, c.hit), c.dead);
    EXPECT_EQ(e->Health(), c.healthAfter);
    EXPECT_EQ(e->Shield(), c.shieldAfter);
    // The action fires for every row, including the negative and NaN hits that change no value.
    EXPECT_EQ(damageCalls, 1);
    // The gauge appears once the shield is at 0 or below after the hit; while shield points remain
    // it stays hidden.
    EXPECT_EQ(GaugeShown(e), c.gaugeShown);
    if (c.gaugeShown) {
        // The gauge stops at 0, so an enemy killed at -1 health still shows 0.
        EXPECT_FLOAT_EQ(e->healthGauge->value(), static_cast<float>(std::max(c.healthAfter, 0)));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyHitTable, ::testing::ValuesIn(kHitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyDamageTest, TheHitAfterTheShieldBreaksGoesToHealth) {
    EnemyBase* e = Standing(5, 5);
    EXPECT_FALSE(e->Damage(false, 8));
    // The shield stands at -3 by now, so this hit takes 2 from the 5 health. The shield keeps its
    // negative value and is not charged again.
    EXPECT_FALSE(e->Damage(false, 2));
    EXPECT_EQ(e->Shield(), -3);
    EXPECT_EQ(e->Health(), 3);
}

TEST_F(EnemyDamageTest, HitsOnADyingEnemyStillLandButPayOnce) {
    // An enemy at 0 health is still alive, so the hit of 1 is the one that kills it, at -1.
    EnemyBase* e = Standing(0, 0);
    EXPECT_TRUE(e->Damage(false, 1));
    Frames(10);
    // The second hit lands during the removal delay: health goes from -1 to -4 and the call again
    // reports a dead enemy.
    EXPECT_TRUE(e->Damage(false, 3));
    EXPECT_EQ(e->Health(), -4);
    EXPECT_EQ(damageCalls, 2);
    eng::Ref<EnemyBase> ref = e;
    // These 20 frames and the 10 before make 0.5 s from the first kill; had the second hit
    // restarted the delay, the enemy would still exist.
    Frames(20);  // 0.5 s after the first kill
    EXPECT_FALSE(ref);
    // The two counters together rise by one, so the kill is credited once although two hits
    // reported a death.
    EXPECT_EQ(player->PerfectInputCount() + player->MissInputCount(), 1);
}

TEST_F(EnemyDamageTest, HealthNeverWrapsPastTheIntRange) {
    EnemyBase* e = Standing(0, 0);
    // Only 5 above the lowest int32_t, so subtracting the huge hit in plain 32-bit arithmetic
    // would overflow; the result has to stop at the minimum.
    e->health = std::numeric_limits<int32_t>::min() + 5;
    EXPECT_TRUE(e->Damage(false, 1e12f));
    EXPECT_EQ(e->Health(), std::numeric_limits<int32_t>::min());
}

TEST_F(EnemyDamageTest, InvincibleEnemyTakesNothingAndShowsZero) {
    EnemyBase* e = Standing(5, 2);
    e->SetInvincible(true);
    // Passed as critical on purpose: the pop-up still shows 0 without the critical size, and
    // neither the shield nor the damage action is touched.
    EXPECT_FALSE(e->Damage(true, 50));
    EXPECT_EQ(e->Health(), 5);
    EXPECT_EQ(e->Shield(), 2);
    EXPECT_EQ(damageCalls, 0);
    EXPECT_FALSE(GaugeShown(e));
    auto popups = Popups();
    ASSERT_EQ(popups.size(), 1u);
    ASSERT_NE(popups[0]->Text(), nullptr);
    EXPECT_EQ(popups[0]->Text()->text, "0");
    EXPECT_NE(popups[0]->Text()->fontSize, DamegePopupEffect::kCriticalFontSize);

    // The live object count is taken after the pop-up exists, so any effect object created by the
    // next call would show as a difference.
    size_t before = eng::World::Get().liveObjectCount();
    e->PlayHitEffect(e->Position());
    EXPECT_EQ(eng::World::Get().liveObjectCount(), before);
}

TEST_F(EnemyDamageTest, EveryHitMakesItsOwnPopup) {
    // With 50 health the enemy survives both hits, which take 12 each.
    EnemyBase* e = Standing(50, 0);
    e->Damage(false, 12.7f);
    e->Damage(true, 12.7f);
    auto popups = Popups();
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[0]->Text()->text, "12");
    EXPECT_EQ(popups[1]->Text()->text, "12");
    EXPECT_EQ(popups[1]->Text()->fontSize, DamegePopupEffect::kCriticalFontSize);
}

TEST_F(EnemyDamageTest, HitEffectIsNamedAfterTheEnemy) {
    EnemyBase* e = Standing(5, 0);
    e->SetEnemyID(7);
    e->PlayHitEffect({1, 1, 0});
    // The effect's name joins the template name, " @ " and the enemy's id, so the id has to be set
    // before the effect is played.
    eng::GameObject* fx = eng::World::Get().Find(std::string(game::kEnemyHitEffectTemplate) + " @ 7");
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->transform()->position(), (eng::Vec3{1, 1, 0}));
}

TEST_F(EnemyDamageTest, ANonFatalHitShakesTheRigAndPausesTheWalk) {
    EnemyBase* e = Standing(50, 0);
    eng::Transform* rig = e->monster->transform();
    // The resting place is noted before the first hit, since the shake moves the rig's local
    // position.
    eng::Vec3 rest = rig->localPosition();
    e->Damage(false, 1);
    EXPECT_TRUE(e->IsHit());
    EXPECT_TRUE(eng::logging::CapturedContains("hit", eng::LogLevel::Info));
    Frames(5);
    EXPECT_NE(rig->localPosition(), rest);
    // A second hit in the middle of the shake keeps the rest position.
    e->Damage(false, 1);
    // Just over half a second, counted from the second hit, so the hit state and the shake are
    // both over.
    Frames(31);
    EXPECT_FALSE(e->IsHit());
    EXPECT_EQ(rig->localPosition(), rest);
}

TEST_F(EnemyDamageTest, MissingPartsAreReportedInOrder) {
    // The enemy has no monster, canvas or health gauge, so its start step reports each of them.
    eng::GameObject* go = eng::GameObject::Create("bare");
    go->AddComponent<EnemyBase>();
    int breaks = eng::logging::DebugBreakCount();
    Frames(1);
    const std::vector<std::string> expected{"モンスターオブジェクトがアタッチされていません",
                                            "キャンバスオブジェクトがアタッチされていません",
                                            "ヘルスゲージオブジェクトがアタッチされていません"};
    // Other captured lines are filtered out; what is compared is the order of these three errors
    // among themselves.
    std::vector<std::string> errors;
    for (const auto& line : eng::logging::Captured())
        for (const auto& text : expected)
            if (line.level == eng::LogLevel::Error && line.text == text) errors.push_back(line.text);
    EXPECT_EQ(errors, expected);
    // Each missing part also triggers one debug break, counted from before the start step.
    EXPECT_EQ(eng::logging::DebugBreakCount() - breaks, 3);
}

TEST_F(EnemyDamageTest, ParameterCopyTakesTheFiveValues) {
    EnemyBase* from = Standing(11, 12);
    from->damage = 13;
    from->speed = 14;
    from->exp = 15;
    from->level = 4;
    EnemyBase* to = Standing(1, 1);
    to->ParamaterCopy(*from);
    EXPECT_EQ(to->Health(), 11);
    EXPECT_EQ(to->Shield(), 12);
    EXPECT_EQ(to->AttackDamage(), 13);
    EXPECT_EQ(to->Speed(), 14);
    EXPECT_EQ(to->Exp(), 15);
    // The word level is not among the copied values, so the target must not have taken the 4.
    EXPECT_NE(to->level, 4);
}

TEST_F(EnemyDamageTest, TurnMirrorsTheRigOnly) {
    EnemyBase* e = Standing(5, 0);
    eng::Transform* rig = e->monster->transform();
    rig->SetLocalScale({1.5f, 1.5f, 1});
    // A negative direction flips the sign of the rig's x scale and 0 makes it positive again; the
    // size of 1.5 is kept both times.
    e->Turn(-1);
    EXPECT_EQ(rig->localScale(), (eng::Vec3{-1.5f, 1.5f, 1}));
    e->Turn(0);
    EXPECT_EQ(rig->localScale(), (eng::Vec3{1.5f, 1.5f, 1}));
    // Despite its name, the function returns true when the second point lies to the left of the
    // first or straight above it, and false when it lies to the right.
    EXPECT_TRUE(EnemyBase::MoveIsRight({0, 0, 0}, {-1, 0, 0}));   // player to the left
    EXPECT_TRUE(EnemyBase::MoveIsRight({0, 0, 0}, {0, 1, 0}));    // straight up
    EXPECT_FALSE(EnemyBase::MoveIsRight({0, 0, 0}, {1, 0, 0}));   // to the right
}

}  // namespace
