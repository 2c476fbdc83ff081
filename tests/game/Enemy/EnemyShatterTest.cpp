/*
 * Checks how a shatter enemy bursts when it dies and how its shards behave afterwards. The helper
 * spawns a shatter with known values, a hit of 6 kills it, and the shards are then collected from
 * the live enemies by type. The burst happens inside the Damage call, so tests can look at the
 * shards before stepping a frame. Shards take speed, experience and damage from the shatter but
 * keep their own word level.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Enemy/EnemyShatter.h"
#include "Enemy/EnemyShatterChild.h"
#include "EnemyKindFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "typing/InputWordControl.h"

namespace {

using game::EnemyBase;
using game::EnemyShatter;
using game::EnemyType;

class EnemyShatterTest : public test::EnemyKindFixture {
protected:
    // The values are overwritten after the spawn and before the death, since the shards copy them
    // at the burst. With health 5, the tests' hit of 6 is enough to kill.
    EnemyShatter* Shatter(int32_t count, eng::Vec3 at = {0, 10, 0}) {
        EnemyShatter* s = Spawn<EnemyShatter>("EnemyShutterBloodJelly", at);
        s->shuttedCount = count;
        s->health = 5;
        s->speed = 40;
        s->exp = 9;
        s->damage = 6;
        Frames(1);
        return s;
    }
    std::vector<EnemyBase*> Shards() const { return LiveOfType(EnemyType::shatterChild); }
};

struct CountCase {
    const char* name;
    int32_t count;
    size_t shards;
};

// A negative count behaves like zero: the shatter dies without shards.
const CountCase kCounts[] = {
    {"Negative", -2, 0},
    {"Zero", 0, 0},
    {"One", 1, 1},
    {"Three", 3, 3},
};

class ShatterCount : public EnemyShatterTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ShatterCount, BurstsIntoItsCountAtTheStartOfItsDeath) {
    EnemyShatter* s = Shatter(GetParam().count);
    eng::Ref<EnemyShatter> ref = s;
    EXPECT_TRUE(s->Damage(false, 6));
    EXPECT_EQ(Shards().size(), GetParam().shards);
    // At 1/60 s a frame this is 36 frames, enough for the death to finish. The unchanged shard
    // count shows that the end of the death brings no second burst.
    Seconds(0.6);
    EXPECT_FALSE(ref);  // the shatter itself dies as any enemy
    EXPECT_EQ(Shards().size(), GetParam().shards);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShatterCount, ::testing::ValuesIn(kCounts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyShatterTest, ShardsCarryTheShattersValuesTheirOwnWordLevelAndFreshIds) {
    EnemyShatter* s = Shatter(3);
    // The values are used in pairs, x then y, one pair for each shard: (-2, 2), (0.5, -0.5), (1,
    // 1).
    random->Floats(-2.0f, 2.0f, {-2.0f, 2.0f, 0.5f, -0.5f, 1.0f, 1.0f});
    eng::Vec3 death = s->Position();
    // Read before the hit, because the burst itself takes three ids.
    int32_t nextId = manager->NextEnemyID();
    s->Damage(false, 6);
    auto shards = Shards();
    ASSERT_EQ(shards.size(), 3u);
    const eng::Vec3 offsets[] = {{-2, 2, 0}, {0.5f, -0.5f, 0}, {1, 1, 0}};
    // The expected level comes from the shard's own record if it has one, otherwise from the first
    // shard's level field, which the others must then match.
    int32_t ownLevel = shards[0]->baseParam ? shards[0]->baseParam->WordLevel : shards[0]->level;
    for (size_t i = 0; i < shards.size(); ++i) {
        EnemyBase* c = shards[i];
        EXPECT_EQ(c->Position(), death + offsets[i]) << i;
        EXPECT_EQ(c->Health(), -1);
        EXPECT_EQ(c->Speed(), 40.0f);
        EXPECT_EQ(c->Exp(), 9);
        EXPECT_EQ(c->AttackDamage(), 6);
        EXPECT_EQ(c->level, ownLevel);
        EXPECT_EQ(c->EnemyID(), nextId + static_cast<int32_t>(i));
        EXPECT_EQ(Registrations(c->gameObject()), 1);
    }
    EXPECT_EQ(manager->NextEnemyID(), nextId + 3);
    EXPECT_EQ(manager->EnemyCount(EnemyType::shatterChild), std::nullopt);
    Frames(2);
    EXPECT_EQ(shards[0]->WordControl()->WordLevel(), ownLevel);
    EXPECT_TRUE(shards[0]->WordControl()->HasWord());
}

TEST_F(EnemyShatterTest, KillingOneShardUnregistersThatShardAlone) {
    EnemyShatter* s = Shatter(3);
    s->Damage(false, 6);
    auto shards = Shards();
    ASSERT_EQ(shards.size(), 3u);
    // The reference turns false once the shard's object is destroyed, which a raw pointer could
    // not show.
    eng::Ref<EnemyBase> first = shards[0];
    Frames(1);
    EXPECT_TRUE(shards[0]->Damage(false, 1));
    Seconds(0.6);
    ASSERT_FALSE(first);
    EXPECT_EQ(Registrations(shards[1]->gameObject()), 1);
    EXPECT_EQ(Registrations(shards[2]->gameObject()), 1);
    // The shatter and the first shard are gone: only the other two are still typed at.
    EXPECT_EQ(game::PlayerKeyTypeControl::Instance()->CheckTargets().size(), 2u);
}

TEST_F(EnemyShatterTest, AShardsFirstHitEndsItUnlessItIsInvincible) {
    EnemyShatter* s = Shatter(2);
    s->Damage(false, 6);
    Frames(1);
    auto shards = Shards();
    ASSERT_EQ(shards.size(), 2u);
    // Shards start with health -1, so even a hit of 0 ends one. Invincibility is what makes the
    // same hit fail on the other.
    EXPECT_TRUE(shards[0]->Damage(false, 0));
    shards[1]->SetInvincible(true);
    EXPECT_FALSE(shards[1]->Damage(false, 0));
    EXPECT_FALSE(shards[1]->IsDead());
}

TEST_F(EnemyShatterTest, AShardsGaugeHasARangeThoughItsHealthIsBelowZero) {
    EnemyShatter* s = Shatter(1);
    s->Damage(false, 6);
    Frames(1);
    EnemyBase* c = Shards().at(0);
    eng::Slider* gauge = c->healthGauge.Get();
    ASSERT_NE(gauge, nullptr);
    // A range taken straight from a health of -1 would put the maximum below zero. The maximum
    // must stay above the minimum, or the normalized value could not be a finite fraction.
    EXPECT_GT(gauge->maxValue(), gauge->minValue());
    EXPECT_TRUE(std::isfinite(gauge->normalizedValue()));
    EXPECT_EQ(gauge->normalizedValue(), 0.0f);
}

TEST_F(EnemyShatterTest, ShardsWalkAtThePlayerOverTheShattersSpeed) {
    EnemyShatter* s = Shatter(1, {0, 8, 0});
    // Speed acts as the walking time in seconds here: with 4, a shard has covered half its way to
    // the player after 2 s, so both coordinates are halved. It is set before the hit so that the
    // shard inherits it.
    s->speed = 4;
    s->Damage(false, 6);
    EnemyBase* c = Shards().at(0);
    eng::Vec3 from = c->Position();
    Frames(1);  // the shard's first frame starts its walk
    Seconds(2);
    EXPECT_NEAR(c->Position().y, from.y * 0.5f, 0.05f);
    EXPECT_NEAR(c->Position().x, from.x * 0.5f, 0.05f);
}

TEST_F(EnemyShatterTest, ShatterThatDiesAfterTheRunStoppedStillBursts) {
    EnemyShatter* s = Shatter(2);
    // The stop reaches the enemies alive at that moment. The shatter stands still but can still
    // die, and the shards born afterwards walk as usual.
    manager->MoveStop();
    eng::Vec3 at = s->Position();
    Seconds(1);
    EXPECT_EQ(s->Position(), at);
    s->Damage(false, 6);
    auto shards = Shards();
    ASSERT_EQ(shards.size(), 2u);
    eng::Vec3 from = shards[0]->Position();
    Seconds(1);
    EXPECT_NE(shards[0]->Position(), from);
}

}  // namespace
