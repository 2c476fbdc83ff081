#include <gtest/gtest.h>

#include <vector>

#include "Enemy/EnemyTank.h"
#include "EnemyKindFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"

namespace {

using game::EnemyTank;

// Frames of the fixed 1/60 s frame: the 3 s wait and the 0.5 s between steps.
constexpr int kWaitFrames = 180;
constexpr int kStepFrames = 30;

class EnemyTankTest : public test::EnemyKindFixture {
protected:
    // A tank far off that hardly moves: shield 20, wait 3 s, steps of 5 every 0.5 s.
    EnemyTank* Tank(int32_t shield = 20) {
        EnemyTank* t = Spawn<EnemyTank>("EnemyTankRedCrab", {0, 50, 0});
        t->speed = 100000;
        t->health = 30;
        t->shield = shield;
        t->shieldRecoveryWaitTime = 3.0f;
        t->shieldRecoveryValue = 5;
        t->shieldRecoveryInterval = 0.5f;
        Frames(1);
        return t;
    }
    // The shield after each of `frames` frames.
    std::vector<int32_t> ShieldTrace(EnemyTank* t, int frames) {
        std::vector<int32_t> trace;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            trace.push_back(t->Shield());
        }
        return trace;
    }
    // The values the shield took, and the frame (1-based) at which each change came.
    static void Changes(const std::vector<int32_t>& trace, int32_t start, std::vector<int32_t>& values,
                        std::vector<int>& frames) {
        values = {start};
        for (size_t i = 0; i < trace.size(); ++i)
            if (trace[i] != values.back()) {
                values.push_back(trace[i]);
                frames.push_back(static_cast<int>(i) + 1);
            }
    }
};

TEST_F(EnemyTankTest, BrokenShieldRegrowsInStepsAfterTheWait) {
    EnemyTank* t = Tank();
    EXPECT_EQ(t->ShieldMax(), 20.0f);
    EXPECT_FLOAT_EQ(t->shieldGuage->normalizedValue(), 1.0f);

    t->Damage(false, 23);
    EXPECT_EQ(t->Shield(), -3);  // the 3 beyond the shield are lost
    EXPECT_EQ(t->Health(), 30);
    EXPECT_TRUE(t->shieldGuage->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(t->shieldGuage->normalizedValue(), 0.0f);
    EXPECT_TRUE(t->healthGauge->gameObject()->activeSelf());

    std::vector<int32_t> values;
    std::vector<int> at;
    Changes(ShieldTrace(t, kWaitFrames + 6 * kStepFrames), -3, values, at);
    EXPECT_EQ(values, (std::vector<int32_t>{-3, 2, 7, 12, 17, 20}));
    ASSERT_EQ(at.size(), 5u);
    for (size_t i = 0; i < at.size(); ++i)
        EXPECT_NEAR(at[i], kWaitFrames + static_cast<int>(i) * kStepFrames, 1) << "step " << i;
    EXPECT_FLOAT_EQ(t->shieldGuage->value(), 20.0f);
    EXPECT_FALSE(t->IsRecovering());
}

TEST_F(EnemyTankTest, AHitDuringRegenerationKeepsTheShieldAndRestartsTheWholeWait) {
    EnemyTank* t = Tank();
    t->Damage(false, 23);
    Frames(kWaitFrames + kStepFrames + 2);  // two steps: -3, 2, 7
    ASSERT_EQ(t->Shield(), 7);
    ASSERT_TRUE(t->IsRecovering());

    t->Damage(false, 1);
    EXPECT_EQ(t->Shield(), 6);
    EXPECT_FALSE(t->IsRecovering());
    Frames(kWaitFrames - 2);
    EXPECT_EQ(t->Shield(), 6);
    Frames(4);
    EXPECT_EQ(t->Shield(), 11);
}

TEST_F(EnemyTankTest, HitsMoreOftenThanTheWaitKeepTheShieldDown) {
    EnemyTank* t = Tank();
    t->Damage(false, 25);
    // Once the shield is broken the hits reach the health, and they restart the wait as well.
    for (int i = 0; i < 5; ++i) {
        Frames(120);
        EXPECT_EQ(t->Shield(), -5) << "hit " << i;
        t->Damage(false, 1);
    }
    EXPECT_EQ(t->Health(), 25);
    Frames(kWaitFrames + 2);
    EXPECT_EQ(t->Shield(), 0);
}

TEST_F(EnemyTankTest, TankWithoutShieldNeverRegeneratesAndShowsItsGaugeAtZero) {
    EnemyTank* t = Tank(0);
    t->shieldGuage->gameObject()->SetActive(false);
    t->Damage(false, 4);
    EXPECT_EQ(t->Health(), 26);
    EXPECT_TRUE(t->shieldGuage->gameObject()->activeSelf());
    EXPECT_EQ(t->shieldGuage->value(), 0.0f);
    Frames(600);
    EXPECT_EQ(t->Shield(), 0);
    EXPECT_FALSE(t->IsRecovering());
}

TEST_F(EnemyTankTest, InvincibleTankIgnoresHitsAndKeepsItsRegeneration) {
    EnemyTank* t = Tank();
    t->Damage(false, 23);
    Frames(kWaitFrames + 2);
    ASSERT_EQ(t->Shield(), 2);
    t->SetInvincible(true);
    t->Damage(false, 10);  // blocked: no damage callback, so the regeneration goes on
    Frames(kStepFrames + 1);
    EXPECT_EQ(t->Shield(), 7);
}

}  // namespace
