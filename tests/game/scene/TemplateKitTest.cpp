// What every object template builds from: its file read into its definition (broken values
// reported with file and field, defaults used), the common weapon values, and the one-shot burst
// that removes itself.
#include "scene/TemplateKit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Player/TimedEffect.h"
#include "Player/Weapon/WeaponBase.h"
#include "engine/core/DataReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineFixture.h"

namespace {

using nlohmann::json;
using game::ElementType;
using game::WeaponType;

class TemplateKitTest : public test::EngineFixture {};

// A definition with a few typed, ranged fields, as the game's template definitions have.
struct ThingDef {
    // The starting values are the fallbacks: a field that is absent or rejected keeps what stands
    // here, which is why the tests below expect a speed of 2 and a count of 3 after a bad read.
    float speed = 2.0f;
    int32_t count = 3;
    eng::Color tint = eng::Color::White();
    std::string child = "Child";
    static void Read(eng::DataReader& r, ThingDef& out) {
        r.Optional("speed", out.speed);
        // A count below 1 is refused, not raised to the limit: a file that says 0 ends up with 3,
        // the default, and not with 1.
        r.Optional("count", out.count, eng::AtLeast(1));
        r.Optional("tint", out.tint);
        r.Optional("child", out.child);
    }
};

class TemplateFileTest : public test::EngineFixture {
protected:
    std::filesystem::path dir;
    std::filesystem::path oldRoot;
    // A copy of the last definition handed to the builder. The tests look at this, not at the
    // object that was created.
    ThingDef built;

    void SetUp() override {
        EngineFixture::SetUp();
        // The root is saved before it is replaced, so that TearDown can put back what was in
        // force.
        oldRoot = eng::Resources::Root();
        // The running test's name is part of the path, so tests of this fixture do not share a
        // directory. What an aborted run left behind is deleted before the tree is made.
        dir = std::filesystem::temp_directory_path() /
              ("ks_templates_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "templates" / "test");
        eng::Resources::SetRoot(dir);
    }
    void TearDown() override {
        // The root goes back first, so it does not point at a directory that has just been
        // deleted.
        eng::Resources::SetRoot(oldRoot);
        std::filesystem::remove_all(dir);
        EngineFixture::TearDown();
    }
    // The stream is a temporary, so the file is flushed and closed when the statement ends, before
    // anything reads it. Opening it truncates, so a second call replaces the earlier text.
    void Write(const std::string& text) { std::ofstream(dir / "templates" / "test" / "TestThing.json") << text; }
    // Registers the test template from its file and builds it once.
    void RegisterAndBuild() {
        // Some tests call this several times under the same name and expect the values of the file
        // as it is then, so a repeated registration has to take the place of the earlier one.
        game::RegisterTemplate<ThingDef>("test", "TestThing", [this](const eng::TemplateInfo& info, const ThingDef& def) {
            built = def;
            return eng::GameObject::Create(info.name);
        });
        // A failed ASSERT leaves only this helper; the calling test carries on with its own
        // checks.
        ASSERT_NE(eng::Templates::Instantiate("TestThing"), nullptr);
    }
};

TEST_F(TemplateFileTest, TheBuilderGetsTheFilesValues) {
    // The field "extra" is one that Read does not ask for, and the last check requires that it
    // causes no warning. In the tint, ff gives a red of 1 and the final 80 is hexadecimal for 128,
    // hence an alpha of 128/255.
    Write(R"({"speed": 4.5, "count": 7, "tint": "#ff000080", "child": "Other", "extra": 1})");
    RegisterAndBuild();
    EXPECT_EQ(built.speed, 4.5f);
    EXPECT_EQ(built.count, 7);
    EXPECT_EQ(built.tint, eng::Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(built.child, "Other");
    EXPECT_EQ(eng::Templates::Info("TestThing")->values.at("count"), 7);  // readable without building
    EXPECT_FALSE(eng::logging::CapturedContains("TestThing", eng::LogLevel::Warning));
}

TEST_F(TemplateFileTest, ABrokenValueIsReportedWithFileAndFieldAndItsDefaultUsed) {
    struct Case {
        const char* file;
        const char* warning;
    };
    // The speeds fail by type or by size. The count 4294967297 is 2^32 + 1: cut down to 32 bits it
    // would become 1 and pass the lower limit, so the range has to be checked before the value is
    // narrowed.
    const Case cases[] = {
        {R"({"speed": "fast", "count": 5})",
         R"(templates/test/TestThing.json: field "speed": expected a number within the range of a float)"},
        {R"({"speed": 1e300, "count": 5})", R"(templates/test/TestThing.json: field "speed")"},
        // Too large even for a double: only its own field falls back.
        {R"({"speed": 1e400, "count": 5})", R"(templates/test/TestThing.json: field "speed")"},
        {R"({"speed": 4, "count": 0})",
         R"(templates/test/TestThing.json: field "count": expected an integer of at least 1, got 0; using 3)"},
        {R"({"speed": 4, "count": 2.5})", R"(field "count": expected an integer of at least 1, got 2.5; using 3)"},
        {R"({"speed": 4, "count": 4294967297})", R"(field "count": expected an integer of at least 1, got 4294967297)"},
        {R"({"speed": 4, "tint": "sky", "count": 5})", R"(templates/test/TestThing.json: field "tint")"},
        {R"({"speed": 4, "child": 3, "count": 5})",
         R"(templates/test/TestThing.json: field "child": expected a string, got 3; using "Child")"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.file);
        // Capture begins anew for each case, so that a warning from an earlier case does not
        // satisfy this one's check.
        eng::logging::BeginCapture();
        Write(k.file);
        RegisterAndBuild();
        EXPECT_TRUE(eng::logging::CapturedContains(k.warning, eng::LogLevel::Warning));
        // The broken field keeps its default; the good ones are read.
        const bool speedBroken = std::string(k.file).find("\"speed\": 4") == std::string::npos;
        // Cases with a good speed all write it as 4, and the text search above tells them from the
        // rest. A new case has to keep to that, or the wrong speed is expected here.
        EXPECT_EQ(built.speed, speedBroken ? 2.0f : 4.0f);
    }
}

TEST_F(TemplateFileTest, AMissingOrUnreadableFileLeavesTheDefaults) {
    // The empty string stands for no file at all: the previous one is removed and nothing is
    // written. The other two are JSON that breaks off and valid JSON that is not an object.
    for (const char* text : {"", "{\"speed\": ", "[1, 2]"}) {
        SCOPED_TRACE(text);
        eng::logging::BeginCapture();
        std::filesystem::remove(dir / "templates" / "test" / "TestThing.json");
        if (*text) Write(text);
        RegisterAndBuild();
        EXPECT_EQ(built.speed, 2.0f);
        EXPECT_EQ(built.count, 3);
        EXPECT_TRUE(eng::logging::CapturedContains("templates/test/TestThing.json", eng::LogLevel::Warning));
        EXPECT_TRUE(eng::logging::CapturedContains("the template's defaults are used", eng::LogLevel::Warning));
    }
}

TEST_F(TemplateFileTest, ADirectoryInPlaceOfTheFileIsNamedAsSuch) {
    std::filesystem::create_directory(dir / "templates" / "test" / "TestThing.json");
    RegisterAndBuild();
    EXPECT_EQ(built.speed, 2.0f);
    EXPECT_TRUE(eng::logging::CapturedContains("templates/test/TestThing.json: a directory", eng::LogLevel::Warning));
}

TEST_F(TemplateKitTest, WeaponValuesGoOntoTheWeapon) {
    const json values = {{"type", "fireball"},
                         {"weaponName", "Test"},
                         {"weaponIcon", "icon"},
                         {"magicEffect", "Effect"},
                         {"conditionType", "include"},
                         {"conditionChars", "ab"},
                         {"multiLaunchCount", 3},
                         {"attackInterval", 0.7f},
                         {"damages", json::array({{{"value", 4.0f}}, {{"elementType", "heat"}, {"value", 2.0f}}})},
                         {"addEffects", json::array({{{"effectType", "bleeding"}, {"effect", "Bleed"}, {"chanceValue", 10.0f}}})}};
    game::WeaponDef def;
    // The name given here is the one that warnings carry, and the last check of this test searches
    // the log for it.
    eng::DataReader r(values, "test.json", eng::ReadMode::Lenient);
    game::WeaponDef::Read(r, def);
    auto* weapon = eng::GameObject::Create("w")->AddComponent<game::WeaponBase>();
    def.ApplyTo(*weapon, "TestWeapon");
    EXPECT_EQ(weapon->type, WeaponType::fireball);
    EXPECT_EQ(weapon->weaponName, "Test");
    EXPECT_EQ(weapon->magicEffect, "Effect");
    EXPECT_EQ(weapon->conditionType, game::ConditionType::include);
    // The string "ab" is split into its single characters.
    EXPECT_EQ(weapon->conditionChars, (std::vector<char>{'a', 'b'}));
    EXPECT_EQ(weapon->attackInterval, 0.7f);
    EXPECT_EQ(weapon->multiLaunchCount, 3);
    ASSERT_EQ(weapon->damages.size(), 2u);
    // The first damage entry names no element, so this is the default; the second one sets heat.
    EXPECT_EQ(weapon->damages[0].elementType, ElementType::kinetic);
    EXPECT_EQ(weapon->damages[1].elementType, ElementType::heat);
    ASSERT_EQ(weapon->addEffects.size(), 1u);
    EXPECT_EQ(weapon->addEffects[0].effectType, game::AddEffectType::bleeding);
    EXPECT_EQ(weapon->addEffects[0].chanceValue, 10.0f);
    EXPECT_FALSE(eng::logging::CapturedContains("test.json", eng::LogLevel::Warning));
}

TEST_F(TemplateKitTest, AMissingWeaponParameterIsLoggedNamingTheTemplate) {
    game::WeaponDef def;
    // The name is looked up only when the definition is applied, so the error can carry the
    // template's name passed to ApplyTo. The weapon's parameter pointer is left null.
    def.param = "no_such_weapon";
    auto* weapon = eng::GameObject::Create("w")->AddComponent<game::WeaponBase>();
    def.ApplyTo(*weapon, "TestWeapon");
    EXPECT_EQ(weapon->weaponParam, nullptr);
    EXPECT_TRUE(
        eng::logging::CapturedContains("TestWeapon: no weapon values \"no_such_weapon\"", eng::LogLevel::Error));
}

TEST_F(TemplateKitTest, ABurstPlaysOnceAndRemovesItsObjectASecondLater) {
    game::RegisterTemplate("TestBurst", [](const eng::TemplateInfo& info) {
        // No definition type is given, so the builder receives only the template's info and the
        // values are fixed here. The checks below find the 9, 0.45 and 0.15 again as burst count,
        // lifetime and radius.
        return game::BuildBurst(info, {eng::Color::White(), 9, 2.0f, 0.1f, 0.45f, 0.15f});
    });
    // The reference turns false once its object is destroyed, which the last check depends on. The
    // raw component pointer below is used only before time moves on.
    eng::Ref<eng::GameObject> burst = eng::Templates::Instantiate("TestBurst");
    ASSERT_TRUE(burst);
    auto* ps = burst->GetComponent<eng::ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    EXPECT_FALSE(ps->loop);
    ASSERT_EQ(ps->bursts.size(), 1u);
    EXPECT_EQ(ps->bursts[0].count, 9);
    EXPECT_EQ(ps->startLifetime, 0.45f);
    EXPECT_EQ(ps->radius, 0.15f);
    ASSERT_NE(burst->GetComponent<game::TimedEffect>(), nullptr);
    // The two waits sit either side of the one-second mark: at 0.9 s the object must still exist,
    // at 1.1 s it must be gone.
    Seconds(0.9);
    EXPECT_TRUE(burst);
    Seconds(0.2);
    EXPECT_FALSE(burst);
}

}  // namespace
