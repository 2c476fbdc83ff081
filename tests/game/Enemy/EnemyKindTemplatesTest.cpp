/*
 * Checks that the enemy templates for the special kinds produce complete objects whose values come
 * from their data. The parameterized test builds one kind at a time and inspects its tags,
 * colliders, look, gauge and word, then runs frames and looks for logged errors. The remaining
 * tests compare the extra fields of each kind with its data and resolve the template names those
 * fields hold, without building the named templates.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Enemy/EnemyGroupHead.h"
#include "look/Looks.h"
#include "Enemy/EnemyShatter.h"
#include "Enemy/EnemySniper.h"
#include "Enemy/EnemySupporter.h"
#include "Enemy/EnemySupporterLinkArea.h"
#include "Enemy/EnemyTank.h"
#include "EnemyKindFixture.h"
#include "core/TemplateKinds.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/CharacterRig.h"
#include "engine/ui/Slider.h"
#include "typing/InputWordControl.h"

namespace {

using game::EnemyBase;
using game::EnemyType;

// The name serves both as the template to build and as the label of the test; the look is the key
// of the drawing the rig must use.
struct KindCase {
    const char* name;
    EnemyType type;
    const char* look;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class EnemyKindTemplate : public test::EnemyKindFixture, public ::testing::WithParamInterface<KindCase> {};

// Every kind is built whole from its data: body and hit colliders, its own look, gauge and word.
TEST_P(EnemyKindTemplate, BuildsAWholeEnemyOfItsKind) {
    const KindCase& c = GetParam();
    EXPECT_EQ(game::TemplateKinds::EnemyTypeOf(c.name), c.type);
    // Thirty units from the player at the origin, so the frames below do not bring the enemy into
    // contact.
    EnemyBase* e = Spawn(c.name, {0, 30, 0});
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Type(), c.type);
    EXPECT_TRUE(e->gameObject()->CompareTag("EnemyFull"));
    ASSERT_TRUE(e->hitAreaCollider);
    // Its tag differs from that of the enemy's own object, so the hit area has to sit on an object
    // of its own.
    EXPECT_TRUE(e->hitAreaCollider->gameObject()->CompareTag("Enemy"));
    ASSERT_TRUE(e->monster);
    EXPECT_EQ(e->monster->drawing(), game::Looks::Get(c.look));
    EXPECT_TRUE(e->canvas);
    EXPECT_TRUE(e->healthGauge);
    ASSERT_NE(e->baseParam, nullptr);
    EXPECT_EQ(e->baseParam->EnemyType, c.type);
    // Compared before any frame has run: the template itself must fill in the health and level,
    // not the start step.
    EXPECT_EQ(e->health, e->baseParam->Health);
    EXPECT_EQ(e->level, e->baseParam->WordLevel);
    ASSERT_NE(e->WordControl(), nullptr);
    // The word is set up by hand here and is expected after two frames.
    e->WordControl()->Setup();
    Frames(2);
    EXPECT_TRUE(e->WordControl()->HasWord());
    // This text means "is not attached" and is the common ending of the missing-part errors, so
    // one search covers the monster, canvas and gauge.
    EXPECT_FALSE(eng::logging::CapturedContains("アタッチされていません", eng::LogLevel::Error));
    EXPECT_FALSE(eng::logging::CapturedContains("no enemy values", eng::LogLevel::Error));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EnemyKindTemplate,
    ::testing::Values(KindCase{"EnemyTankRedCrab", EnemyType::tank, "crab_red"},
                      KindCase{"EnemyGroupHeadBeholder", EnemyType::groupHead, "beholder"},
                      KindCase{"EnemyShutterBloodJelly", EnemyType::shatter, "slime_red"},
                      KindCase{"EnemyShatterChild", EnemyType::shatterChild, "jelly_drop"},
                      KindCase{"EnemySniperPurpleSpider", EnemyType::sniper, "spider_purple"},
                      KindCase{"EnemySpiderAttack", EnemyType::sniperBullet, "spiderling"},
                      KindCase{"EnemySupporterIceGolem", EnemyType::supporter, "ice_golem"}),
    [](const auto& info) { return std::string(info.param.name); });

class EnemyKindParts : public test::EnemyKindFixture {};

TEST_F(EnemyKindParts, KindValuesComeFromTheirDataAndNameRegisteredTemplates) {
    auto* tank = Spawn<game::EnemyTank>("EnemyTankRedCrab");
    ASSERT_TRUE(tank->shieldGuage);
    // The tank needs two separate sliders; if both fields led to the same one, shield and health
    // would overwrite each other.
    EXPECT_NE(tank->shieldGuage.Get(), tank->healthGauge.Get());
    EXPECT_EQ(tank->shieldRecoveryWaitTime, tank->baseParam->ExtendParam1);
    // The recovery value is a whole number while the data holds a float, so the equality also
    // requires a whole number in the data.
    EXPECT_EQ(static_cast<float>(tank->shieldRecoveryValue), tank->baseParam->ExtendParam2);
    EXPECT_EQ(tank->shieldRecoveryInterval, tank->baseParam->ExtendParam3);

    auto* head = Spawn<game::EnemyGroupHead>("EnemyGroupHeadBeholder");
    EXPECT_EQ(head->spawnInterval, head->baseParam->ExtendParam1);
    // A misspelt child name would not resolve to the child kind, so the mistake shows here before
    // any head tries to call one.
    EXPECT_EQ(game::TemplateKinds::EnemyTypeOf(head->child), EnemyType::groupChild);

    auto* shatter = Spawn<game::EnemyShatter>("EnemyShutterBloodJelly");
    EXPECT_EQ(static_cast<float>(shatter->shuttedCount), shatter->baseParam->ExtendParam1);
    EXPECT_EQ(game::TemplateKinds::EnemyTypeOf(shatter->child), EnemyType::shatterChild);

    auto* sniper = Spawn<game::EnemySniper>("EnemySniperPurpleSpider");
    ASSERT_TRUE(sniper->chargePoint);
    EXPECT_EQ(game::TemplateKinds::EnemyTypeOf(sniper->bullet), EnemyType::sniperBullet);
    // The charge effect is no enemy and has no kind to resolve, so it is enough that a template of
    // this name is registered.
    EXPECT_TRUE(eng::Templates::Exists(sniper->chargeEffect));

    auto* supporter = Spawn<game::EnemySupporter>("EnemySupporterIceGolem");
    EXPECT_TRUE(eng::Templates::Exists(supporter->line));
    auto* area = supporter->GetComponentInChildren<game::EnemySupporterLinkArea>();
    ASSERT_NE(area, nullptr);
    // The link area finds its owner through this reference, which has to lead back to the same
    // supporter.
    EXPECT_EQ(area->supporter.Get(), supporter);
    EXPECT_NE(area->GetComponent<eng::CircleCollider2D>(), nullptr);
    // The link circle carries neither enemy tag, so code that picks out enemies by tag does not
    // mistake this area for a body or a hit area.
    EXPECT_FALSE(area->gameObject()->CompareTag("Enemy"));
    EXPECT_FALSE(area->gameObject()->CompareTag("EnemyFull"));
}

TEST_F(EnemyKindParts, TheMuzzleTurnsWithTheSniper) {
    // The first frame makes the sniper face the player at x = 0, and the muzzle has to move to
    // that side too, ending at an x below the sniper's 5.
    auto* sniper = Spawn<game::EnemySniper>("EnemySniperPurpleSpider", {5, 10, 0});  // the player is to its left
    Frames(1);
    EXPECT_LT(sniper->chargePoint->position().x, sniper->Position().x);
}

}  // namespace
