/*
 * Runs the fireball, mine, trap and cutter weapons through Attack and Upgrade. An attack leaves
 * its result in the world as effect objects, which the tests collect with All and compare with the
 * weapon's fields, the enemy's position and the scripted random angle. An upgrade is judged by one
 * value read back from the weapon and by whether an error was logged. Since effects stay in the
 * world after an attack, tests that attack repeatedly destroy them before the next count.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Event/WeaponIconView.h"
#include "Player/Weapon/MagicEffect/MagicEffectFireball.h"
#include "Player/Weapon/MagicEffect/MagicEffectMineVolt.h"
#include "Player/Weapon/MagicEffect/MagicEffectTornadeTrap.h"
#include "Player/Weapon/MagicEffect/MagicEffectTornadeTrapBlade.h"
#include "Player/Weapon/MagicEffect/MagicEffectTornadeTrapBladeBody.h"
#include "Player/Weapon/MagicEffect/MagicEffectWindCutter.h"
#include "Player/Weapon/MagicEffect/MagicEffectWindCutterBlade.h"
#include "Player/Weapon/MagicEffect/MagicEffectWindCutterBladeBody.h"
#include "Player/Weapon/WeaponFireball.h"
#include "Player/Weapon/WeaponMineVolt.h"
#include "Player/Weapon/WeaponTornadeTrap.h"
#include "Player/Weapon/WeaponWindCutter.h"
#include "TrapTestSupport.h"
#include "core/LevelUpItem.h"
#include "engine/core/DataAssets.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "scene/PlayerTemplates.h"

namespace {

using game::LevelUpUpgradeType;
using U = game::LevelUpUpgradeType;

// The tests take this text in the error log as the sign that a weapon was given an upgrade kind it
// does not handle. It has to match the logged message exactly, or the checks that expect no error
// would pass without testing anything.
constexpr const char* kError = "エラーアイテム";

class TrapWeaponsTest : public test::TrapFixture {};

// ---- the templates --------------------------------------------------------------------------

TEST_F(TrapWeaponsTest, WeaponTemplatesNameTheirKindNameAndIconForTheCards) {
    struct Case {
        const char* templateName;
        game::WeaponType type;
        const char* weaponName;
        float damage;  // from the weapon's parameter asset
    };
    // The damage column repeats numbers kept in the weapons' parameter assets, so rebalancing an
    // asset means changing its row here too.
    const Case cases[] = {
        {game::kWeaponFireballTemplate, game::WeaponType::fireball, "Fireball", 18},
        {game::kWeaponMineVoltTemplate, game::WeaponType::mineVolt, "Volt Mine", 15},
        {game::kWeaponTornadeTrapTemplate, game::WeaponType::tornadoTrap, "Tornado Trap", 5},
        {game::kWeaponWindCutterTemplate, game::WeaponType::windCutter, "Wind Cutter", 8},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.templateName);
        // The type is checked twice, once in the values read from the template and once on a
        // started weapon, so the cards and the weapon itself cannot disagree about it.
        std::optional<game::WeaponTemplateValues> read = game::ReadWeaponTemplate(k.templateName);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->type, k.type);
        EXPECT_EQ(read->weaponName, k.weaponName);
        EXPECT_EQ(read->weaponIcon, game::WeaponIconView::IconName(k.type));

        auto* weapon = LooseWeapon<game::WeaponBase>(k.templateName);
        ASSERT_NE(weapon, nullptr);
        EXPECT_EQ(weapon->Type(), k.type);
        ASSERT_FALSE(weapon->damages.empty());
        EXPECT_FLOAT_EQ(weapon->damages.front().value, k.damage);
        // Attack builds its effect from this name, so a misspelt one would only show up once the
        // weapon fires.
        EXPECT_TRUE(eng::Templates::Exists(weapon->magicEffect)) << weapon->magicEffect;
    }
    EXPECT_FALSE(eng::logging::CapturedContains("no weapon values", eng::LogLevel::Error));
    EXPECT_FALSE(eng::logging::CapturedContains("template value", eng::LogLevel::Error));
}

// ---- attacks --------------------------------------------------------------------------------

TEST_F(TrapWeaponsTest, AFireballLeavesThePlayerTowardsWhereTheEnemyStands) {
    auto* weapon = Weapon<game::WeaponFireball>(game::kWeaponFireballTemplate);
    struct Case {
        eng::Vec3 enemyAt;
        float facing;
    };
    // Facings run counter-clockwise from straight up, so left is 90, down is 180 and right is 270.
    // The enemy at (-3, -3) lies halfway between left and down, which gives 135.
    const Case cases[] = {{{0, 5, 0}, 0}, {{5, 0, 0}, 270}, {{-3, -3, 0}, 135}};
    for (const Case& k : cases) {
        auto* enemy = Standing(k.enemyAt);
        weapon->Attack({0, 0, 0}, enemy);
        std::vector<game::MagicEffectFireball*> fireballs = All<game::MagicEffectFireball>();
        ASSERT_EQ(fireballs.size(), 1u);
        EXPECT_EQ(fireballs[0]->weapon.Get(), weapon);
        EXPECT_EQ(fireballs[0]->transform()->position(), (eng::Vec3{0, 0, 0}));
        // The gap is folded before comparing, so a facing of 359.9999 still counts as matching 0.
        EXPECT_NEAR(test::AngleGap(Facing(fireballs[0]), k.facing), 0, 1e-3);
        // The next case expects exactly one fireball in the world, so this one has to go first.
        eng::Destroy(fireballs[0]->gameObject());
        eng::Destroy(enemy->gameObject());
        Frames(1);
    }
}

TEST_F(TrapWeaponsTest, MinesStartOnTheEnemyAndFanOutTenDegreesApart) {
    struct Case {
        int32_t count;
        float angle;
        std::vector<float> headings;
    };
    // The first mine takes the scripted angle and each further one adds ten degrees. From 355 the
    // second would be 365, which is the heading 5. A launch count of zero releases nothing.
    const Case cases[] = {
        {3, 100, {100, 110, 120}},
        {1, 0, {0}},
        {2, 355, {355, 5}},
        {0, 100, {}},
    };
    auto* weapon = Weapon<game::WeaponMineVolt>(game::kWeaponMineVoltTemplate);
    auto* enemy = Standing({2, 3, 0});
    Frames(1);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.count);
        weapon->multiLaunchCount = k.count;
        weapon->range = 1.5f;
        // One angle is scripted per attack, however many mines it launches, so the fan hangs on a
        // single draw.
        Script().Floats(0, 360, {k.angle});
        weapon->Attack({0, 0, 0}, enemy);
        std::vector<game::MagicEffectMineVolt*> mines = All<game::MagicEffectMineVolt>();
        ASSERT_EQ(mines.size(), k.headings.size());
        // All returns the mines in creation order, which is what lets mine i be compared with
        // heading i.
        for (size_t i = 0; i < mines.size(); ++i) {
            EXPECT_EQ(mines[i]->weapon.Get(), weapon);
            // Mines appear where the enemy stands, not at the position handed to Attack.
            EXPECT_EQ(mines[i]->transform()->position(), (eng::Vec3{2, 3, 0}));
            EXPECT_NEAR(test::AngleGap(Facing(mines[i]), k.headings[i]), 0, 1e-3);
            // The radius comes from the weapon's range at the moment of the attack, which was
            // changed after the weapon had started.
            EXPECT_FLOAT_EQ(mines[i]->circleCollider->radius, 1.5f);
            eng::Destroy(mines[i]->gameObject());
        }
        Frames(1);
    }
}

TEST_F(TrapWeaponsTest, ATrapIsSetOnTheEnemyWithTheWeaponsSpinAndDuration) {
    auto* weapon = Weapon<game::WeaponTornadeTrap>(game::kWeaponTornadeTrapTemplate);
    // The upgrade table below implies template values of 150 for the spin and 5 for the duration.
    // Setting 80 and 3 shows that the trap takes the weapon's current fields.
    weapon->spinRate = 80;
    weapon->duration = 3;
    auto* enemy = Standing({-1, 4, 0});
    weapon->Attack({0, 0, 0}, enemy);
    std::vector<game::MagicEffectTornadeTrap*> traps = All<game::MagicEffectTornadeTrap>();
    ASSERT_EQ(traps.size(), 1u);
    game::MagicEffectTornadeTrap* trap = traps[0];
    EXPECT_EQ(trap->weapon.Get(), weapon);
    EXPECT_EQ(trap->transform()->position(), (eng::Vec3{-1, 4, 0}));
    EXPECT_FLOAT_EQ(trap->Lifetime(), 3);
    ASSERT_TRUE(trap->blade);
    EXPECT_FLOAT_EQ(trap->blade->spinRate, 80);
    ASSERT_FALSE(trap->body.empty());
    // Each body keeps its own link to the weapon, besides the one on the trap, so both have to be
    // set when the trap is released.
    for (auto& body : trap->body) EXPECT_EQ(body->weapon.Get(), weapon);
}

TEST_F(TrapWeaponsTest, ACutterIsThrownFromThePlayerWithItsArmsLaidOut) {
    auto* weapon = Weapon<game::WeaponWindCutter>(game::kWeaponWindCutterTemplate);
    weapon->spinRate = 0.8f;
    weapon->range = 2;
    auto* enemy = Standing({4, 0, 0});
    // A fresh capture makes sure the "attack" message found below was logged by this attack.
    eng::logging::BeginCapture();
    weapon->Attack({0, 1, 0}, enemy);
    EXPECT_TRUE(eng::logging::CapturedContains("attack", eng::LogLevel::Info));
    std::vector<game::MagicEffectWindCutter*> cutters = All<game::MagicEffectWindCutter>();
    ASSERT_EQ(cutters.size(), 1u);
    game::MagicEffectWindCutter* cutter = cutters[0];
    EXPECT_EQ(cutter->weapon.Get(), weapon);
    EXPECT_EQ(cutter->transform()->position(), (eng::Vec3{0, 1, 0}));
    // The throw goes from (0, 1) to (4, 0), a direction of (4, -1), which lies 14.0362 degrees
    // below the horizontal. Straight right is 270 and turning clockwise lowers the angle, so the
    // facing is about 255.96.
    EXPECT_NEAR(test::AngleGap(Facing(cutter), 270 - 14.0362f), 0, 1e-2);
    EXPECT_FLOAT_EQ(cutter->blade->spinRate, 0.8f);
    ASSERT_EQ(cutter->bladeBodyList.size(), 2u);
    for (auto& arm : cutter->bladeBodyList) {
        EXPECT_EQ(arm->weapon.Get(), weapon);
        EXPECT_EQ(arm->transform()->parent(), cutter->blade->transform());
        // The weapon's range of 2 stretches each arm along its local y axis.
        EXPECT_FLOAT_EQ(arm->transform()->localScale().y, 2);
    }
}

TEST_F(TrapWeaponsTest, AGoneEnemyIsNotAttacked) {
    auto* fireball = Weapon<game::WeaponFireball>(game::kWeaponFireballTemplate);
    auto* mines = Weapon<game::WeaponMineVolt>(game::kWeaponMineVoltTemplate);
    auto* trap = Weapon<game::WeaponTornadeTrap>(game::kWeaponTornadeTrapTemplate);
    auto* cutter = Weapon<game::WeaponWindCutter>(game::kWeaponWindCutterTemplate);
    auto* enemy = Standing({0, 3, 0});
    // No frame runs between the destruction and the attacks, so the weapons are handed an enemy
    // that has only just been destroyed. Null is tried as the second form of a missing target.
    eng::Destroy(enemy->gameObject());
    for (game::WeaponBase* w : std::vector<game::WeaponBase*>{fireball, mines, trap, cutter}) {
        w->Attack({0, 0, 0}, enemy);
        w->Attack({0, 0, 0}, nullptr);
    }
    // The search is for the effects' base class, so one query covers all four weapons.
    EXPECT_TRUE(All<game::MagicEffectBase>().empty());
}

TEST_F(TrapWeaponsTest, AnEffectTemplateOfTheWrongKindIsReportedAndNothingIsLeftBehind) {
    auto* weapon = Weapon<game::WeaponMineVolt>(game::kWeaponMineVoltTemplate);
    // The fireball template exists and can be built, so the attack fails only when the mine
    // component is looked up on the new object.
    weapon->magicEffect = game::kFireballTemplate;
    auto* enemy = Standing({0, 3, 0});
    weapon->Attack({0, 0, 0}, enemy);
    EXPECT_TRUE(eng::logging::CapturedContains("carries no mine", eng::LogLevel::Error));
    // Searching for the base class would also find a stray fireball, so the wrongly built object
    // must be gone as well.
    EXPECT_TRUE(All<game::MagicEffectBase>().empty());
}

// ---- upgrades -------------------------------------------------------------------------------

// What one upgrade of the first entry does to a fresh weapon of a template.
struct UpgradeCase {
    const char* name;
    const char* templateName;
    LevelUpUpgradeType type;
    // The meaning depends on the kind: damage, range, spin and life time take it as a fraction of
    // the current value, while kill count and bleeding chance add it as it stands.
    float p;
    std::function<float(game::WeaponBase*)> read;  // the value the upgrade should change
    float expected;
    // True for kinds the weapon does not act on, whose value must then stay as it was.
    bool logsError;
};

float FirstDamage(game::WeaponBase* w) { return w->damages.front().value; }
// The cast is unchecked, here and in the readers below, so a row must pair each reader with a
// template of the matching weapon class.
float MineRange(game::WeaponBase* w) { return static_cast<game::WeaponMineVolt*>(w)->range; }
// Converted to float so that integer counts fit the same reader signature as the other values.
float MineCount(game::WeaponBase* w) { return static_cast<float>(w->multiLaunchCount); }
float TrapDuration(game::WeaponBase* w) { return static_cast<game::WeaponTornadeTrap*>(w)->duration; }
float TrapSpin(game::WeaponBase* w) { return static_cast<game::WeaponTornadeTrap*>(w)->spinRate; }
float CutterSpin(game::WeaponBase* w) { return static_cast<game::WeaponWindCutter*>(w)->spinRate; }
float CutterRange(game::WeaponBase* w) { return static_cast<game::WeaponWindCutter*>(w)->range; }
// Reads the first added effect without looking at its type, so it relies on the cutter's template
// listing bleeding first.
float CutterBleeding(game::WeaponBase* w) { return w->addEffects.front().chanceValue; }
float Kills(game::WeaponBase* w) { return static_cast<float>(w->KillCount()); }

TEST_F(TrapWeaponsTest, UpgradesChangeTheirValueAndUnhandledKindsAreReported) {
    using namespace game;
    // Expected values follow from the template's own. A fireball damage of 18 raised by 0.5 gives
    // 27, a trap duration of 5 raised by 0.3 gives 6.5, and a cutter spin of 0.5 changed by -0.1
    // gives 0.45. The bleeding chance is a sum, 10 + 10 = 20. Fireball range and unique leave the
    // damage at 18 yet log no error, unlike the rows marked true.
    const UpgradeCase cases[] = {
        {"fireball damage", kWeaponFireballTemplate, U::damage, 0.5f, FirstDamage, 27, false},
        {"fireball kill count", kWeaponFireballTemplate, U::killCount, 7, Kills, 7, false},
        {"fireball range", kWeaponFireballTemplate, U::range, 0.3f, FirstDamage, 18, false},
        {"fireball unique", kWeaponFireballTemplate, U::unique, 1, FirstDamage, 18, false},
        {"mine damage", kWeaponMineVoltTemplate, U::damage, 0.2f, FirstDamage, 18, false},
        {"mine kill count", kWeaponMineVoltTemplate, U::killCount, 5, Kills, 5, false},
        {"mine range", kWeaponMineVoltTemplate, U::range, 0.3f, MineRange, 1.2f * 1.3f, false},
        {"mine unique", kWeaponMineVoltTemplate, U::unique, 0, MineCount, 4, false},
        {"mine spin", kWeaponMineVoltTemplate, U::spinRate, 0.3f, MineRange, 1.2f, true},
        {"trap damage", kWeaponTornadeTrapTemplate, U::damage, 0.4f, FirstDamage, 7, false},
        {"trap life time", kWeaponTornadeTrapTemplate, U::lifeTime, 0.3f, TrapDuration, 6.5f, false},
        {"trap spin", kWeaponTornadeTrapTemplate, U::spinRate, 0.25f, TrapSpin, 187.5f, false},
        {"trap range", kWeaponTornadeTrapTemplate, U::range, 0.3f, TrapDuration, 5, true},
        {"trap unique", kWeaponTornadeTrapTemplate, U::unique, 1, TrapDuration, 5, true},
        {"cutter damage", kWeaponWindCutterTemplate, U::damage, 0.1f, FirstDamage, 8.8f, false},
        {"cutter spin", kWeaponWindCutterTemplate, U::spinRate, -0.1f, CutterSpin, 0.45f, false},
        {"cutter range", kWeaponWindCutterTemplate, U::range, 0.2f, CutterRange, 1.2f, false},
        {"cutter bleeding", kWeaponWindCutterTemplate, U::badStatusRate, 10, CutterBleeding, 20, false},
        {"cutter life time", kWeaponWindCutterTemplate, U::lifeTime, 0.3f, CutterRange, 1, true},
    };
    for (const UpgradeCase& k : cases) {
        SCOPED_TRACE(k.name);
        // Capturing starts anew for each row, otherwise the error of one row would still be found
        // in the next.
        eng::logging::BeginCapture();
        auto* weapon = LooseWeapon<game::WeaponBase>(k.templateName);
        ASSERT_NE(weapon, nullptr);
        weapon->Upgrade(Upgrade(k.type, k.p), Upgrade(U::none, 0));
        // The upgrade is counted even when its kind is reported as unhandled.
        EXPECT_EQ(weapon->UpgradeCount(), 1);
        EXPECT_NEAR(k.read(weapon), k.expected, 1e-4);
        EXPECT_EQ(eng::logging::CapturedContains(kError, eng::LogLevel::Error), k.logsError);
        eng::Destroy(weapon->gameObject());
    }
}

TEST_F(TrapWeaponsTest, TheSecondEntryOfACardIsNotRead) {
    for (const char* name : {game::kWeaponFireballTemplate, game::kWeaponMineVoltTemplate,
                             game::kWeaponTornadeTrapTemplate, game::kWeaponWindCutterTemplate}) {
        SCOPED_TRACE(name);
        eng::logging::BeginCapture();
        auto* weapon = LooseWeapon<game::WeaponBase>(name);
        float critical = weapon->criticalDamage;
        // A damage upgrade of 0 leaves the weapon as it is, so a change in critical damage could
        // only come from the second entry. The hit area entry in the next call is watched through
        // the error log instead.
        weapon->Upgrade(Upgrade(U::damage, 0), Upgrade(U::criticalDamage, 1));
        weapon->Upgrade(Upgrade(U::damage, 0), Upgrade(U::hitArea, 1));
        EXPECT_FLOAT_EQ(weapon->criticalDamage, critical);
        EXPECT_FALSE(eng::logging::CapturedContains(kError, eng::LogLevel::Error));
    }
}

TEST_F(TrapWeaponsTest, BleedingChanceRisesOnlyOnTheFirstBleedingEntry) {
    auto* weapon = Weapon<game::WeaponWindCutter>(game::kWeaponWindCutterTemplate);
    // All three entries name the same effect template, so only the type can tell them apart. The
    // first bleeding entry goes from 10 to 25, while the ignite entry before it and the second
    // bleeding entry keep their chances.
    weapon->addEffects = {{game::AddEffectType::ignite, game::kBleedingTemplate, 5},
                          {game::AddEffectType::bleeding, game::kBleedingTemplate, 10},
                          {game::AddEffectType::bleeding, game::kBleedingTemplate, 30}};
    weapon->Upgrade(Upgrade(U::badStatusRate, 15), Upgrade(U::none, 0));
    EXPECT_FLOAT_EQ(weapon->addEffects[0].chanceValue, 5);
    EXPECT_FLOAT_EQ(weapon->addEffects[1].chanceValue, 25);
    EXPECT_FLOAT_EQ(weapon->addEffects[2].chanceValue, 30);

    // With no bleeding entry to raise, the upgrade changes nothing, appends nothing and logs no
    // error.
    weapon->addEffects = {{game::AddEffectType::stan, game::kBleedingTemplate, 5}};
    weapon->Upgrade(Upgrade(U::badStatusRate, 15), Upgrade(U::none, 0));
    ASSERT_EQ(weapon->addEffects.size(), 1u);
    EXPECT_FLOAT_EQ(weapon->addEffects[0].chanceValue, 5);
    EXPECT_FALSE(eng::logging::CapturedContains(kError, eng::LogLevel::Error));
}

TEST_F(TrapWeaponsTest, SpinUpgradesTurnTheTwoBladesInOppositeSenses) {
    // The same card speeds the trap's blade up and slows the cutter's down.
    auto* trap = Weapon<game::WeaponTornadeTrap>(game::kWeaponTornadeTrapTemplate);
    auto* cutter = Weapon<game::WeaponWindCutter>(game::kWeaponWindCutterTemplate);
    // The two fields have opposite meanings: a larger number makes the trap's blade faster but the
    // cutter's slower, because the cutter stores seconds per turn. The same 0.25 takes the trap
    // from 100 to 125 and the cutter from 2 to 2.5.
    trap->spinRate = 100;
    cutter->spinRate = 2;
    trap->Upgrade(Upgrade(U::spinRate, 0.25f), Upgrade(U::none, 0));
    cutter->Upgrade(Upgrade(U::spinRate, 0.25f), Upgrade(U::none, 0));
    EXPECT_FLOAT_EQ(200 / trap->spinRate, 1.6f);  // seconds per turn, down from 2
    EXPECT_FLOAT_EQ(cutter->spinRate, 2.5f);      // seconds per turn, up from 2
}

TEST_F(TrapWeaponsTest, AnEndlessTrapStaysEndlessThroughLifeTimeUpgrades) {
    auto* weapon = Weapon<game::WeaponTornadeTrap>(game::kWeaponTornadeTrapTemplate);
    // A duration of -1 means no time limit. Scaling it like an ordinary duration would give -1.3,
    // which the check after the upgrade rules out.
    weapon->duration = -1;
    weapon->Upgrade(Upgrade(U::lifeTime, 0.3f), Upgrade(U::none, 0));
    EXPECT_FLOAT_EQ(weapon->duration, -1);
    auto* enemy = Standing({0, 3, 0});
    weapon->Attack({0, 0, 0}, enemy);
    // Ten seconds is twice the template's duration of 5, so a trap that fell back to that value
    // would be gone by now.
    Seconds(10);
    EXPECT_EQ(All<game::MagicEffectTornadeTrap>().size(), 1u);
}

// Every upgrade card of the four weapons is one the weapon acts on.
TEST_F(TrapWeaponsTest, EveryUpgradeCardOfTheseWeaponsApplies) {
    const std::string prefixes[] = {"fireball_", "mine_volt_", "tornado_trap_", "wind_cutter_"};
    int cards = 0;
    // The cards are found by walking the asset folder, so a new card file with one of these
    // prefixes is tested without being listed here.
    for (const auto& entry : std::filesystem::directory_iterator(eng::Resources::Root() / "data" / "levelup_items")) {
        std::string id = entry.path().stem().string();
        bool ours = false;
        // Searching backwards from position 0 can only match at the very start, which makes this a
        // test for the prefix.
        for (const std::string& p : prefixes) ours = ours || id.rfind(p, 0) == 0;
        if (!ours) continue;
        SCOPED_TRACE(id);
        std::shared_ptr<const game::LevelUpItem> card = eng::DataAssets::Get<game::LevelUpItem>(id);
        ASSERT_NE(card, nullptr);
        // A card that grants a weapon has no upgrade to apply, so it only has to name an existing
        // template. It is left out of the count below.
        if (card->IsNewWeapon()) {
            EXPECT_TRUE(eng::Templates::Exists(card->weapon));
            continue;
        }
        eng::logging::BeginCapture();
        auto* weapon = LooseWeapon<game::WeaponBase>(card->weapon);
        ASSERT_NE(weapon, nullptr);
        weapon->Upgrade(card->upgradeData1, card->upgradeData2);
        EXPECT_FALSE(eng::logging::CapturedContains(kError, eng::LogLevel::Error));
        // WeaponAnswers states separately which kinds a weapon handles, so it must agree with what
        // Upgrade has just accepted.
        EXPECT_TRUE(game::LevelUpItem::WeaponAnswers(weapon->Type(), card->upgradeData1.upgradeType, false));
        eng::Destroy(weapon->gameObject());
        ++cards;
    }
    // Guards against a loop that passes because a changed folder or prefix left it few or no
    // cards.
    EXPECT_GT(cards, 20);
}

}  // namespace
