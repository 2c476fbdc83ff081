/*
 * Checks that the shipped enemy templates, their looks, their value records and the spawn tables
 * agree with one another, and that broken template data is reported without stopping the read. The
 * roster tests walk EnemyRoster(), map each entry's family string to an EnemyType and compare the
 * spawned enemy or the tables with it. The two reader tests at the end parse JSON held in memory
 * and need no fixture. Many problems show up as log messages and not as failures, so several tests
 * end by searching the captured log.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Enemy/EnemyGroupPack.h"
#include "Enemy/EnemyParameter.h"
#include "Enemy/EnemyShatter.h"
#include "Enemy/EnemySniper.h"
#include "EnemyKindFixture.h"
#include "core/TemplateKinds.h"
#include "engine/core/DataAssets.h"
#include "engine/core/DataReader.h"
#include "engine/core/Log.h"
#include "engine/render/CharacterRig.h"
#include "look/Looks.h"
#include "scene/EnemyTemplateDefs.h"

namespace {

using game::EnemyType;

// The enemy templates the debug console names, kind by kind, in its order.
const std::vector<std::string> kRoster = {
    "EnemySoliderBat",        "EnemySoldierScorpion",    "EnemySoldierWolf",       "EnemySoldierRat",
    "EnemySoldierPig",        "EnemySoldierFrog",        "EnemySoldierDuck",       "EnemyTankRedCrab",
    "EnemyTankBlueCrab",      "EnemyTankTortoise",       "EnemyTankBear",          "EnemyTankEarthGolem",
    "EnemyCovertBrownStomp",  "EnemyCovertDarkStomp",    "EnemyCovertBlueSpirit",  "EnemyCovertBrownSprit",
    "EnemySniperPurpleSpider", "EnemySniperRedSpider",   "EnemySniperBlackSpider", "EnemyShutterBloodJelly",
    "EnemyShutterGreenJelly", "EnemyShutterCube",        "EnemySupporterIceGolem", "EnemyGroupHeadBeholder"};

// Keys are the family strings found in RosterEntry::kind. Lookups use at(), which throws on an
// unknown string, so a new family needs an entry here before the tests below can handle it.
const std::map<std::string, EnemyType> kFamilyKind = {
    {"soldier", EnemyType::soldier}, {"tank", EnemyType::tank},           {"covert", EnemyType::covert},
    {"sniper", EnemyType::sniper},   {"shatter", EnemyType::shatter},     {"supporter", EnemyType::supporter},
    {"group_head", EnemyType::groupHead}};

class EnemyRosterTest : public test::EnemyKindFixture {};

TEST_F(EnemyRosterTest, TheRosterHoldsTheConsolesTemplatesInItsOrder) {
    std::vector<std::string> names;
    for (const game::RosterEntry& r : game::EnemyRoster()) names.push_back(r.entry.name);
    // The vectors are compared in order: a template added, removed or moved in the data needs the
    // same change in kRoster.
    EXPECT_EQ(names, kRoster);
    // Every shipped file reads as its family's definition without a word.
    game::ReadEnemyTemplateFile<game::EnemyPartsDef>("parts");
    game::ReadEnemyTemplateFile<game::TankFamilyDef>("tank");
    game::ReadEnemyTemplateFile<game::ParentFamilyDef>("group_head");
    game::ReadEnemyTemplateFile<game::ParentFamilyDef>("shatter");
    // These two results are kept because their ring shapes are checked below; the other files are
    // read for the warnings they might raise.
    auto snipers = game::ReadEnemyTemplateFile<game::SniperFamilyDef>("sniper");
    auto supporters = game::ReadEnemyTemplateFile<game::SupporterFamilyDef>("supporter");
    EXPECT_EQ(snipers.chargeRim.kind, eng::ShapeKind::Ring);
    EXPECT_EQ(supporters.ring.kind, eng::ShapeKind::Ring);
    // A lenient read keeps going after a bad value and leaves a warning naming the file, so the
    // log is what reveals a faulty file.
    EXPECT_FALSE(eng::logging::CapturedContains("templates/enemies", eng::LogLevel::Warning));
}

// Every template is built whole as its family's kind, drawn with its own look and carrying its
// own values; no two share a look or a record.
TEST_F(EnemyRosterTest, EveryTemplateIsAnEnemyOfItsKindWithItsOwnLookAndValues) {
    // Duplicates collapse in a set, so the sizes at the end match the roster's 24 entries only if
    // no two templates share a look or a record.
    std::set<std::string> looks, params;
    for (const game::RosterEntry& r : game::EnemyRoster()) {
        SCOPED_TRACE(r.entry.name);
        EnemyType kind = kFamilyKind.at(r.kind);
        EXPECT_EQ(game::TemplateKinds::EnemyTypeOf(r.entry.name), kind);
        game::EnemyBase* e = Spawn(r.entry.name, {0, 40, 0});
        // A null enemy ends the whole test, since the lines below dereference it; the trace above
        // names the template at fault.
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Type(), kind);
        EXPECT_EQ(e->templateName, r.entry.name);
        ASSERT_TRUE(e->monster);
        // The enemy must hold the very drawing that Looks returns for its entry, not merely one
        // that resembles it.
        EXPECT_EQ(e->monster->drawing(), game::Looks::Get(r.entry.look));
        ASSERT_NE(e->baseParam, nullptr);
        EXPECT_EQ(e->baseParam->EnemyType, kind);
        // The live fields must equal the record right after the spawn, before any frame or hit
        // could change them.
        EXPECT_EQ(e->level, e->baseParam->WordLevel);
        EXPECT_EQ(e->health, e->baseParam->Health);
        EXPECT_EQ(e->exp, e->baseParam->Exp);
        EXPECT_EQ(e->damage, e->baseParam->Damage);
        EXPECT_FLOAT_EQ(e->speed, e->baseParam->Speed);
        if (kind == EnemyType::tank) {
            EXPECT_GT(e->shield, 0);
        }
        looks.insert(r.entry.look);
        params.insert(r.entry.param);
    }
    EXPECT_EQ(looks.size(), kRoster.size());
    EXPECT_EQ(params.size(), kRoster.size());
    // A missing record or look may be logged without failing a check above, so the log is searched
    // for both.
    EXPECT_FALSE(eng::logging::CapturedContains("no enemy values", eng::LogLevel::Error));
    EXPECT_FALSE(eng::logging::CapturedContains("looks/", eng::LogLevel::Warning));
}

// A green jelly bursts into small green jellies, a red spider fires small red spiders: children
// take their parent's look at the size of their own template.
TEST_F(EnemyRosterTest, ChildrenTakeTheirParentsLookAtTheirOwnSize) {
    auto* jelly = Spawn<game::EnemyShatter>("EnemyShutterGreenJelly", {0, 40, 0});
    ASSERT_NE(jelly, nullptr);
    Frames(1);
    // The hit is meant to kill at once; the drops are then collected by their own type, which
    // keeps the dying parent out of the list.
    jelly->Damage(false, 1000);
    Frames(1);
    std::vector<game::EnemyBase*> drops = LiveOfType(EnemyType::shatterChild);
    ASSERT_FALSE(drops.empty());
    // The size comes from the drop's own look, although the drop is drawn with its parent's.
    const float own = game::Looks::Get("jelly_drop")->height();
    for (game::EnemyBase* d : drops) {
        ASSERT_TRUE(d->monster);
        EXPECT_EQ(d->monster->drawing(), jelly->monster->drawing());
        // The drawn height times the vertical scale must give the drop's own height. If the
        // parent's drawing were 2 high and the drop 0.5, the scale would have to be 0.25.
        EXPECT_NEAR(d->monster->height() * d->monster->transform()->localScale().y, own, 1e-4f);
    }
}

// Each spawn table offers every template of its kind in some window; from the level at which a
// table first applies, every level has a window open (else the spawner would stall there), and
// a run meets more templates as the player levels.
TEST_F(EnemyRosterTest, SpawnTablesOpenEveryTemplateAsThePlayerLevels) {
    // Filled from all tables first and compared with the roster afterwards, because a template may
    // stand in several windows or tables; the sets count it once.
    std::map<EnemyType, std::set<std::string>> tabled;
    std::set<std::string> atLevel1, atLevel20;
    for (const auto& pack : eng::DataAssets::All<game::EnemyGroupPack>()) {
        SCOPED_TRACE(pack->name);
        ASSERT_FALSE(pack->conditions.empty());
        // Starting from the highest level lets the loop find the smallest condition level in
        // whatever order the conditions are listed.
        int32_t first = game::EnemyGroupPack::kMaxLevel;
        for (const auto& c : pack->conditions) first = std::min(first, c.level);
        // The loop stops short of kMaxLevel because windows exclude their upper level: one that
        // ends at kMaxLevel is last open at kMaxLevel - 1.
        for (int32_t level = first; level < game::EnemyGroupPack::kMaxLevel; ++level) {
            bool open = false;
            for (const auto& g : pack->groups) open = open || g.InWindow(level);
            EXPECT_TRUE(open) << "level " << level;
        }
        for (const auto& g : pack->groups) {
            tabled[pack->EnemyType].insert(g.enemy);
            // This looks at the entry's window alone. An entry open at level 1 counts even if its
            // table first applies at a higher level.
            if (g.InWindow(1)) atLevel1.insert(g.enemy);
            if (g.InWindow(20)) atLevel20.insert(g.enemy);
        }
    }
    // Indexing the map with a kind that has no table creates an empty set, so the count is 0 and
    // the check fails with the template's name instead of throwing.
    for (const game::RosterEntry& r : game::EnemyRoster())
        EXPECT_EQ(tabled[kFamilyKind.at(r.kind)].count(r.entry.name), 1u) << r.entry.name << " is in no spawn table";
    EXPECT_LT(atLevel1.size(), 5u);
    EXPECT_GT(atLevel20.size(), 18u);
}

// The template files are read leniently: a broken value is reported with its file and field,
// and the default stands while the rest of the file is read.
TEST(EnemyTemplateDefsTest, ABrokenValueIsReportedWithFileAndFieldAndTheDefaultUsed) {
    eng::logging::BeginCapture();
    // Four values are broken in different ways: text for a number, a color with five digits, a
    // negative font size and a fractional count. The word gap and the gauge size are valid.
    const nlohmann::json j = nlohmann::json::parse(R"({
        "bodyRadius": "wide",
        "wordGap": 0.5,
        "healthGauge": {"color": "#12345", "size": [80, 10]},
        "damagePopup": {"fontSize": -3},
        "hitEffect": {"count": 2.5}
    })");
    // The reader works on the parsed JSON; the path serves as the label that its warnings must
    // begin with.
    eng::DataReader r(j, "templates/enemies/parts.json", eng::ReadMode::Lenient);
    game::EnemyPartsDef parts;
    game::EnemyPartsDef::Read(r, parts);
    // A default-built definition supplies the expected values, so changing a default does not
    // require changing this test.
    const game::EnemyPartsDef defaults;
    EXPECT_FLOAT_EQ(parts.bodyRadius, defaults.bodyRadius);
    EXPECT_FLOAT_EQ(parts.wordGap, 0.5f);
    EXPECT_EQ(parts.healthGauge.color.r, defaults.healthGauge.color.r);
    // The size sits in the same object as the broken color and is still read: the fallback applies
    // to the single field, not to the object around it.
    EXPECT_FLOAT_EQ(parts.healthGauge.size.x, 80.0f);
    EXPECT_FLOAT_EQ(parts.damagePopup.fontSize, defaults.damagePopup.fontSize);
    EXPECT_EQ(parts.hitEffect.count, defaults.hitEffect.count);
    for (const char* field : {"field \"bodyRadius\"", "field \"healthGauge.color\"", "field \"damagePopup.fontSize\"",
                              "field \"hitEffect.count\""})
        EXPECT_TRUE(eng::logging::CapturedContains(std::string("templates/enemies/parts.json: ") + field,
                                                   eng::LogLevel::Warning))
            << field;
    eng::logging::EndCapture();
}

TEST(EnemyTemplateDefsTest, AFamilyEntryWithoutANameOrLookIsLeftOutAndTheRestStay) {
    eng::logging::BeginCapture();
    // The middle entry lacks a look. It is dropped whole, so the third entry moves up to index 1
    // of the result.
    const nlohmann::json j = nlohmann::json::parse(R"({"templates": [
        {"name": "EnemyTestA", "look": "bat", "param": "bat"},
        {"name": "EnemyTestB", "param": "rat"},
        {"name": "EnemyTestC", "look": "rat", "param": "rat"}]})");
    eng::DataReader r(j, "templates/enemies/soldier.json", eng::ReadMode::Lenient);
    game::EnemyFamilyDef family;
    game::EnemyFamilyDef::Read(r, family);
    ASSERT_EQ(family.templates.size(), 2u);
    EXPECT_EQ(family.templates[0].name, "EnemyTestA");
    EXPECT_EQ(family.templates[1].name, "EnemyTestC");
    // The warning uses the index in the source array, which still is 1 for the dropped entry. The
    // searched text stops after the bracket, so a message that goes on to name a field inside the
    // entry matches too.
    EXPECT_TRUE(eng::logging::CapturedContains("templates/enemies/soldier.json: field \"templates[1]",
                                               eng::LogLevel::Warning));
    eng::logging::EndCapture();
}

}  // namespace
