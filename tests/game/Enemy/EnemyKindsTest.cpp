/*
 * Checks how the soldier, covert and group child enemies walk, turn, pause, halt and attack, and
 * that their templates build complete objects. Positions are predictable because the fixture puts
 * the player at the origin and scripts the random draws. Soldier sets fixed values before the
 * first frame, when the chance of an enlarged or hastened variant is rolled. The walk tests then
 * step time and compare the position with the share of the walk that has passed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "Enemy/EnemyCovert.h"
#include "look/Looks.h"
#include "Enemy/EnemyGroupChild.h"
#include "Enemy/EnemySoldier.h"
#include "EnemyTestSupport.h"
#include "core/TemplateKinds.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/CharacterRig.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "typing/InputWordControl.h"

namespace {

using game::EnemyBase;
using game::EnemyGroupChild;
using game::EnemySoldier;
using game::EnemyType;

// Walk positions are compared to within a couple of frames of movement.
constexpr float kWalkTolerance = 0.02f;

class EnemyKindsTest : public test::EnemyFixture {
protected:
    // The base setup has to come first, because the player and the random script used below belong
    // to it.
    void SetUp() override {
        test::EnemyFixture::SetUp();
        random = &Script();  // aim heights 0 unless scripted: the player's aim is the player itself
        player->transform()->SetPosition({0, 0, 0});
    }
    // A soldier with fixed values and no chance of a variant unless a test sets one.
    EnemySoldier* Soldier(eng::Vec3 at, float speed = 20) {
        EnemySoldier* s = Spawn<EnemySoldier>("EnemySoliderBat", at);
        // Speed is the duration of the walk in seconds, not a rate: with 20, a soldier ten units
        // away covers half a unit a second.
        s->speed = speed;
        s->health = 10;
        // A chance of 0 would not switch a variant off, since a roll of 0 still passes; -1 lies
        // below every roll.
        s->EnlargedAppearProbability = -1;
        s->HastenedAppearProbability = -1;
        return s;
    }
    test::KeyedRandom* random = nullptr;
};

// Two chances, the two rolls drawn against them, and the variant that should result. With chances
// 10 and 15, rolls 11 and 15 fail the first test and pass the second, giving a hastened soldier; a
// second roll of 16 gives a plain one.
struct VariantCase {
    const char* name;
    int32_t enlargedChance, hastenedChance;
    int32_t rollA, rollB;
    bool enlarged, hastened;
};

// Rolls of 0..99 pass when at most the chance: 0 still passes on a 0, and an enlarged soldier
// is never also slowed.
const VariantCase kVariants[] = {
    {"ZeroChanceStillEnlargesOnZero", 0, 0, 0, 0, true, false},
    {"ZeroChancesOtherwiseHastenOnZero", 0, 0, 1, 0, false, true},
    {"PlainSoldier", 0, 0, 1, 1, false, false},
    {"FullChanceAlwaysEnlarged", 100, 100, 99, 0, true, false},
    {"HastenedAtItsChance", 10, 15, 11, 15, false, true},
    {"NotHastenedAboveIt", 10, 15, 11, 16, false, false},
};

void PrintTo(const VariantCase& c, std::ostream* os) { *os << c.name; }

class SoldierVariant : public EnemyKindsTest, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(SoldierVariant, RollsEnlargedOrElseHastened) {
    const VariantCase& c = GetParam();
    // Queued before the first frame, in which the rolls are drawn. When the first one passes, the
    // second has no effect, as in the row with rolls 99 and 0.
    random->Ints(0, 100, {c.rollA, c.rollB});
    EnemySoldier* s = Soldier({0, 10, 0});
    s->EnlargedAppearProbability = c.enlargedChance;
    s->HastenedAppearProbability = c.hastenedChance;
    Frames(1);
    EXPECT_EQ(s->IsEnlarged(), c.enlarged);
    EXPECT_EQ(s->IsHastened(), c.hastened);
    // Enlarging triples the health, from 10 to 30.
    EXPECT_EQ(s->Health(), c.enlarged ? 30 : 10);
    // The hastened variant doubles the duration of the walk from 20 to 40 s, so it really moves at
    // half the pace.
    EXPECT_EQ(s->Speed(), c.hastened ? 40.0f : 20.0f);
    // The y scale shows the size alone, as the sign of the x scale also carries the facing.
    EXPECT_EQ(std::fabs(s->monster->transform()->localScale().y), c.enlarged ? 1.5f : 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SoldierVariant, ::testing::ValuesIn(kVariants),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyKindsTest, EnlargedSoldiersGaugeStaysFullThroughItsExtraHealth) {
    random->Ints(0, 100, {0});
    EnemySoldier* s = Soldier({0, 10, 0});
    s->EnlargedAppearProbability = 50;
    Frames(1);
    ASSERT_TRUE(s->IsEnlarged());
    // Takes the 30 health down to 10, which still fills the gauge because its range stays at the
    // normal health of 10.
    s->Damage(false, 20);
    EXPECT_EQ(s->Health(), 10);
    EXPECT_FLOAT_EQ(s->healthGauge->normalizedValue(), 1.0f);
    // At 9 of 10 the gauge drops for the first time.
    s->Damage(false, 1);
    EXPECT_LT(s->healthGauge->normalizedValue(), 1.0f);
}

TEST_F(EnemyKindsTest, SoldierWalksStraightAtThePlayerOverItsSpeed) {
    EnemySoldier* s = Soldier({0, 10, 0});
    Seconds(10);
    // Ten of the 20 s have passed, so half of the ten units are left.
    EXPECT_NEAR(s->Position().y, 5.0f, kWalkTolerance);
    Seconds(10.5);
    EXPECT_NEAR(s->Position().y, 0.0f, 1e-4f);
    EXPECT_EQ(s->Position().x, 0.0f);
}

TEST_F(EnemyKindsTest, SoldierWalksToTheAimHeight) {
    // A draw of 3 means 3 x 0.5 = 1.5 units above the player.
    random->Ints(0, 4, {3, 3});  // 1.5 units above the player, both reads
    // The soldier starts level with the aim point and needs 1 s, so after 1.5 s it has arrived;
    // had it aimed at the player itself, it would have sunk to 0.
    EnemySoldier* s = Soldier({4, 1.5f, 0}, 1);
    Seconds(1.5);
    EXPECT_NEAR(s->Position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(s->Position().y, 1.5f, 1e-4f);
}

TEST_F(EnemyKindsTest, AHitPausesTheWalkForHalfASecond) {
    EnemySoldier* s = Soldier({0, 10, 0});
    Seconds(1);
    s->Damage(false, 1);
    eng::Vec3 at = s->Position();
    // One frame short of the half second, the soldier has not moved yet; three frames later it is
    // walking again.
    Frames(29);
    EXPECT_EQ(s->Position(), at);
    Frames(3);
    EXPECT_LT(s->Position().y, at.y);
}

TEST_F(EnemyKindsTest, SoldierFacesThePlayer) {
    EnemySoldier* right = Soldier({5, 0, 0});   // the player is to its left
    EnemySoldier* left = Soldier({-5, 0, 0});   // the player is to its right
    Frames(1);
    // A negative x scale means that the rig faces left.
    EXPECT_LT(right->monster->transform()->localScale().x, 0.0f);
    EXPECT_GT(left->monster->transform()->localScale().x, 0.0f);
}

TEST_F(EnemyKindsTest, MoveStopAndTheContactAttackStopTheWalk) {
    EnemySoldier* stopped = Soldier({0, 10, 0});
    EnemySoldier* attacking = Soldier({3, 10, 0});
    Seconds(1);
    stopped->MoveStop();
    attacking->Attack();
    // Both positions are taken after the stop, so any remaining movement in the next second would
    // show.
    eng::Vec3 a = stopped->Position(), b = attacking->Position();
    Seconds(1);
    EXPECT_TRUE(stopped->StopFlag());
    EXPECT_EQ(stopped->Position(), a);
    EXPECT_EQ(attacking->Position(), b);
}

TEST_F(EnemyKindsTest, GroupChildHaltsForGoodNearThePlayer) {
    EnemyGroupChild* c = Spawn<EnemyGroupChild>("EnemyGroupChild", {0, 3, 0});
    c->speed = 3;
    c->health = 100;
    // The child moves one unit a second and comes within one unit of the player after 2 s, so by
    // now it has halted.
    Seconds(3);
    ASSERT_TRUE(c->IsMoveStop());
    eng::Vec3 at = c->Position();
    EXPECT_LE(at.y, 1.0f + kWalkTolerance);
    EXPECT_GT(at.y, 1.0f - kWalkTolerance);
    c->Damage(false, 1);
    // A hit pause lasts half a second; these 2 s show that the end of the pause does not start the
    // walk again.
    Seconds(2);
    EXPECT_EQ(c->Position(), at);
}

TEST_F(EnemyKindsTest, CovertWithoutWordCanvasWalksLikeASoldier) {
    auto* covert = Spawn<game::EnemyCovert>("EnemyCovertBrownStomp", {0, 10, 0});
    // Without its word canvas the covert enemy has to fall back on the plain walk, and reaches the
    // same midpoint as a soldier after 10 s.
    covert->wordCanvas.Reset();
    covert->speed = 20;
    Seconds(10);
    EXPECT_NEAR(covert->Position().y, 5.0f, kWalkTolerance);
}

TEST_F(EnemyKindsTest, ASoldierThatReachesThePlayerAttacksIt) {
    // Gives the soldier's hit area something to touch; the attack starts on this contact.
    player->gameObject()->AddComponent<eng::CircleCollider2D>()->radius = 0.5f;
    int32_t health = player->NowHealth();
    EnemySoldier* s = Soldier({0, 4, 0}, 4);
    s->damage = 3;
    eng::Ref<EnemySoldier> ref = s;
    // Its hit circle reaches the player's about 3.65 s into the 4 s walk.
    Seconds(3.9);
    ASSERT_TRUE(ref);
    EXPECT_TRUE(s->IsAttacking());
    // Walking one unit a second, the soldier would be at about 0.1 by now if the contact had not
    // stopped it near 0.35.
    EXPECT_GT(s->Position().y, 0.2f);  // it stopped where it touched the player
    Seconds(1.6);
    // The attack runs its course about a second and a half after contact at the latest in this
    // span, after which the soldier is gone and the player has lost its 3 damage.
    EXPECT_FALSE(ref);
    EXPECT_EQ(player->NowHealth(), health - 3);
}

// Like the other cases, the name is both template and test label; masked tells which of the two
// word displays the kind uses.
struct TemplateCase {
    const char* name;
    EnemyType type;
    const char* look;
    bool masked;
};

void PrintTo(const TemplateCase& c, std::ostream* os) { *os << c.name; }

class EnemyTemplate : public EnemyKindsTest, public ::testing::WithParamInterface<TemplateCase> {};

// Every kind is built whole: body and hit colliders by tag, its own look, a gauge and a word.
TEST_P(EnemyTemplate, BuildsAWholeEnemyOfItsKind) {
    const TemplateCase& c = GetParam();
    EXPECT_EQ(game::TemplateKinds::EnemyTypeOf(c.name), c.type);
    EnemyBase* e = Spawn(c.name);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Type(), c.type);
    EXPECT_TRUE(e->gameObject()->CompareTag("EnemyFull"));
    EXPECT_NE(e->GetComponent<eng::Collider2D>(), nullptr);
    ASSERT_TRUE(e->hitAreaCollider);
    EXPECT_TRUE(e->hitAreaCollider->gameObject()->CompareTag("Enemy"));
    // The hit area has to be a direct child of the enemy so that it moves along with the body.
    EXPECT_EQ(e->hitAreaCollider->transform()->parent(), e->transform());
    ASSERT_TRUE(e->monster);
    EXPECT_EQ(e->monster->drawing(), game::Looks::Get(c.look));
    ASSERT_TRUE(e->canvas);
    EXPECT_EQ(e->canvas->renderMode, eng::RenderMode::WorldSpace);
    EXPECT_TRUE(e->healthGauge);
    ASSERT_NE(e->WordControl(), nullptr);
    EXPECT_EQ(e->WordControl()->useWordMask, c.masked);
    // A masked word needs the GUI text and a plain one the other text. Both references are cast to
    // bool because the two branches of the conditional need a common type.
    EXPECT_TRUE(c.masked ? static_cast<bool>(e->WordControl()->wordTextGUI) : static_cast<bool>(e->WordControl()->wordText));
    ASSERT_NE(e->baseParam, nullptr);  // the values came from the data files
    EXPECT_EQ(e->health, e->baseParam->Health);
    EXPECT_EQ(e->level, e->baseParam->WordLevel);

    // The word is absent until it has been set up and two frames have run, so HasWord is checked
    // last.
    e->WordControl()->Setup();
    Frames(2);
    EXPECT_TRUE(e->WordControl()->HasWord());
    EXPECT_FALSE(eng::logging::CapturedContains("アタッチされていません", eng::LogLevel::Error));
}

INSTANTIATE_TEST_SUITE_P(Kinds, EnemyTemplate,
                         ::testing::Values(TemplateCase{"EnemySoliderBat", EnemyType::soldier, "bat", false},
                                           TemplateCase{"EnemyCovertBrownStomp", EnemyType::covert, "stump_brown", true},
                                           TemplateCase{"EnemyGroupChild", EnemyType::groupChild,
                                                        "eyeling", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
