// The template files the game ships, read as the game reads them: they register without a word,
// and any value of theirs made wrong is reported naming the file and the field, with the default
// used in its place (a broken entry of a list is left out of it).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/DataAssets.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "scene/PlayerTemplates.h"
#include "scene/ScreenLook.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Who reads each family folder under assets/templates: the template families register their
// templates; the screens' look is read when the screens are built.
const std::map<std::string, std::function<void()>>& Families() {
    static const std::map<std::string, std::function<void()>> families{
        {"player", game::RegisterPlayerTemplates},         {"comet", game::RegisterCometTemplates},
        {"familiar", game::RegisterFamiliarTemplates},     {"jacks_field", game::RegisterJacksFieldTemplates},
        {"orbit_pulse", game::RegisterOrbitPulseTemplates}, {"trap", game::RegisterTrapTemplates},
        {"screens", [] { game::ScreenLook::Load(); }},
    };
    return families;
}

// A value of another type than `v`, so no reader of v's field can take it.
json WrongFor(const json& v) {
    if (v.is_number() || v.is_array()) return "wrong";
    if (v.is_string()) return 12345;
    if (v.is_boolean()) return 7;
    return 5;  // an object
}

// Every field path below `v` whose value is no object or list of objects: "glow.color", "damages[0].elementType".
void Leaves(const json& v, const std::string& path, std::vector<std::string>& out) {
    if (v.is_object()) {
        for (const auto& [key, value] : v.items()) Leaves(value, path.empty() ? key : path + "." + key, out);
        if (!path.empty()) out.push_back(path);  // the object as a whole
    } else if (v.is_array() && !v.empty() && v.front().is_object()) {
        for (size_t i = 0; i < v.size(); ++i) Leaves(v[i], path + "[" + std::to_string(i) + "]", out);
    } else {
        out.push_back(path);
    }
}

// The JSON pointer of a field path.
json::json_pointer Pointer(const std::string& path) {
    std::string p;
    std::string part;
    for (char c : path + ".") {
        if (c == '.' || c == '[' || c == ']') {
            if (!part.empty()) p += "/" + part;
            part.clear();
        } else {
            part += c;
        }
    }
    return json::json_pointer(p);
}

class ShippedTemplateFilesTest : public test::EngineFixture {
protected:
    fs::path shipped;
    fs::path dir;

    void SetUp() override {
        EngineFixture::SetUp();
        shipped = eng::Resources::Root();
        dir = fs::temp_directory_path() /
              ("ks_shipped_templates_" + std::to_string(::getpid()) + "_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Everything as shipped; the template files are copies the test may break.
        for (const fs::directory_entry& e : fs::directory_iterator(shipped))
            if (e.path().filename() != "templates") fs::create_directory_symlink(fs::absolute(e.path()), dir / e.path().filename());
        fs::copy(shipped / "templates", dir / "templates", fs::copy_options::recursive);
        eng::Resources::SetRoot(dir);
        eng::DataAssets::Clear();
    }
    void TearDown() override {
        eng::DataAssets::Clear();
        eng::Resources::SetRoot(shipped);
        fs::remove_all(dir);
        EngineFixture::TearDown();
    }
    // The lines logged as warnings that name a template file.
    static std::vector<std::string> TemplateWarnings() {
        std::vector<std::string> lines;
        for (const eng::LogLine& l : eng::logging::Captured())
            if (l.level == eng::LogLevel::Warning && l.text.find("templates/") != std::string::npos) lines.push_back(l.text);
        return lines;
    }
    static json Load(const fs::path& file) { return json::parse(std::ifstream(file)); }
    static void Save(const fs::path& file, const json& v) { std::ofstream(file) << v.dump(2); }
};

TEST_F(ShippedTemplateFilesTest, EveryFamilyFolderIsRegisteredAndEveryFileReadsWithoutAWord) {
    for (const fs::directory_entry& family : fs::directory_iterator(dir / "templates")) {
        if (!family.is_directory()) continue;
        const std::string name = family.path().filename().string();
        if (name == "enemies") continue;  // read by the enemy templates
        ASSERT_TRUE(Families().count(name)) << "no registration for templates/" << name;
        eng::logging::BeginCapture();
        Families().at(name)();
        EXPECT_EQ(TemplateWarnings(), std::vector<std::string>{}) << name;
        // Each template family's file stands for one registered template of its name.
        if (name == "screens") continue;
        for (const fs::directory_entry& file : fs::directory_iterator(family.path()))
            EXPECT_TRUE(eng::Templates::Exists(file.path().stem().string())) << file.path();
    }
}

TEST_F(ShippedTemplateFilesTest, AnyValueMadeWrongIsReportedWithFileAndFieldAndTheDefaultUsed) {
    int checked = 0;
    for (const auto& [family, registerFamily] : Families()) {
        for (const fs::directory_entry& file : fs::directory_iterator(dir / "templates" / family)) {
            const json original = Load(file.path());
            const std::string shown = "templates/" + family + "/" + file.path().filename().string();
            std::vector<std::string> paths;
            Leaves(original, "", paths);
            for (const std::string& path : paths) {
                SCOPED_TRACE(shown + " " + path);
                json broken = original;
                broken[Pointer(path)] = WrongFor(original[Pointer(path)]);
                Save(file.path(), broken);
                eng::logging::BeginCapture();
                registerFamily();
                const std::string expected = shown + ": field \"" + path + "\": expected ";
                bool reported = false;
                for (const std::string& line : TemplateWarnings())
                    reported |= line.rfind(expected, 0) == 0 && (line.find("; using ") != std::string::npos ||
                                                                 line.find("; left out") != std::string::npos);
                EXPECT_TRUE(reported) << "logged: " << ::testing::PrintToString(TemplateWarnings());
                ++checked;
            }
            Save(file.path(), original);
        }
    }
    EXPECT_GT(checked, 0);
}

TEST_F(ShippedTemplateFilesTest, OutOfRangeValuesAreReportedWithTheirRange) {
    struct Case {
        const char* file;
        const char* field;
        json value;
        const char* expected;
    };
    const Case cases[] = {
        {"player/Player.json", "maxHealth", 0,
         R"(templates/player/Player.json: field "maxHealth": expected an integer of at least 1, got 0; using 1)"},
        {"player/Player.json", "maxHealth", 4294967297LL, R"(field "maxHealth": expected an integer of at least 1, got 4294967297)"},
        {"player/Player.json", "maxHealth", 2.5, R"(field "maxHealth": expected an integer of at least 1, got 2.5)"},
        {"trap/WeaponWindCutter.json", "range", -1.0, R"(field "range": expected a number of at least 0, got -1)"},
        {"comet/WeaponComet.json", "spawnRate", 1e300, R"(templates/comet/WeaponComet.json: field "spawnRate": expected)"},
        {"jacks_field/WeaponJacksField.json", "addEffects", json::parse(R"([{"effectType": "stan", "effect": "X", "chanceValue": 150}])"),
         R"(field "addEffects[0].chanceValue": expected a number from 0 to 100, got 150)"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.expected);
        const fs::path file = dir / "templates" / k.file;
        const json original = Load(file);
        json broken = original;
        broken[k.field] = k.value;
        Save(file, broken);
        eng::logging::BeginCapture();
        Families().at(fs::path(k.file).parent_path().string())();
        EXPECT_TRUE(eng::logging::CapturedContains(k.expected, eng::LogLevel::Warning))
            << ::testing::PrintToString(TemplateWarnings());
        Save(file, original);
    }
}

}  // namespace
