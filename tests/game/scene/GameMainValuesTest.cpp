// The GameMain scene file: every broken value falls back to its default with a warning naming
// the file and key, and the scene still builds whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/GameManager.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "scene/GameMainScene.h"
#include "scene/GameScenes.h"
#include "support/EngineFixture.h"

namespace {

// Runs game::GameMainValues::Load against a temporary asset root and checks both the values it
// returns and the warnings it leaves in the captured log. The fixture links the committed data,
// text and audio folders into that root and leaves the scenes folder empty, so each test decides
// what stands at kFile. The asset root is shared state: a test that wants the committed file
// points the root back at it before loading, and TearDown restores it for whatever runs next. The
// parameterised cases go on to build the GameMain scene from the same broken file, so a bad value
// has to survive both the reader and the scene.
constexpr const char* kFile = "scenes/GameMain.json";

// The committed assets, except for a scene file of the test's own.
class GameMainValuesTest : public test::EngineFixture {
protected:
    // The process id keeps test processes running side by side out of each other's folder. Tests
    // within one process share the path, which is why SetUp empties it first.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("ks_scene_values_" + std::to_string(getpid()));
    // The asset root in force before the test. It is the target of the links and the root that
    // TearDown restores.
    std::filesystem::path committed;

    void SetUp() override {
        EngineFixture::SetUp();
        // Must be read before SetRoot(dir) below, or the committed root would be lost.
        committed = eng::Resources::Root();
        // Clears what an aborted run may have left; creating a link that already exists would
        // throw.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "scenes");
        for (const char* folder : {"data", "text", "audio"})
            std::filesystem::create_directory_symlink(committed / folder, dir / folder);
        eng::Resources::SetRoot(dir);
    }
    void TearDown() override {
        // The root moves back before the folder goes, so it never names a deleted directory.
        // remove_all deletes the links themselves and does not follow them into the committed
        // assets.
        eng::Resources::SetRoot(committed);
        std::filesystem::remove_all(dir);
        EngineFixture::TearDown();
    }
    // The temporary stream closes at the end of the statement, so a Load on the next line reads
    // the complete text.
    void WriteScene(const std::string& text) { std::ofstream(dir / kFile) << text; }
    static bool Warned(const std::string& fragment) {
        return eng::logging::CapturedContains(fragment, eng::LogLevel::Warning);
    }
    // Counts each captured line whose level is not Info, so an error raises the count as well as a
    // warning.
    static size_t Warnings() {
        size_t n = 0;
        for (const auto& l : eng::logging::Captured()) n += l.level != eng::LogLevel::Info;
        return n;
    }
};

TEST_F(GameMainValuesTest, TheCommittedSceneFileReadsWithoutAWarning) {
    eng::Resources::SetRoot(committed);
    game::GameMainValues v = game::GameMainValues::Load();
    EXPECT_EQ(Warnings(), 0u);
    // These figures mirror the committed scene file; a change to its layout has to be repeated
    // here.
    EXPECT_FLOAT_EQ(v.orthographicSize, 9.6f);
    EXPECT_EQ(v.gameTimeMinutes, 10);
    EXPECT_EQ(v.spawnPoints.size(), 7u);
    EXPECT_EQ(v.killZones.size(), 4u);
    EXPECT_EQ(v.noEntryAreas.size(), 1u);
}

struct BrokenScene {
    const char* name;
    const char* text;  // null: no scene file at all; empty: a directory in its place
    const char* warning;
};

class BrokenSceneTest : public GameMainValuesTest, public ::testing::WithParamInterface<BrokenScene> {};

TEST_P(BrokenSceneTest, FallsBackToDefaultsAndStillBuildsTheScene) {
    const BrokenScene& c = GetParam();
    // The null test comes first because the text is dereferenced next. A null text matches neither
    // branch and leaves the scenes folder empty.
    if (c.text && !*c.text)
        std::filesystem::create_directories(dir / kFile);
    else if (c.text)
        WriteScene(c.text);
    game::GameMainValues v = game::GameMainValues::Load();
    EXPECT_TRUE(Warned(c.warning)) << c.name;
    // Most fragments in the table hold only the field part, so the file name is looked for
    // separately.
    EXPECT_TRUE(Warned("scenes/GameMain.json")) << c.name;
    EXPECT_GE(v.orthographicSize, 1.0f);
    EXPECT_LE(v.orthographicSize, 40.0f);
    EXPECT_GE(v.gameTimeMinutes, 1);
    EXPECT_LE(v.gameTimeMinutes, 1440);

    game::RegisterGameScenes();
    ASSERT_TRUE(eng::SceneManager::LoadSceneImmediate("GameMain")) << c.name;
    EXPECT_FALSE(eng::logging::CapturedContains("failed to build", eng::LogLevel::Error)) << c.name;
    // Checked with ASSERT because the next line dereferences the manager.
    ASSERT_TRUE(game::GameManager::Existing()) << c.name;
    EXPECT_EQ(game::GameManager::Instance()->gameTime, v.gameTimeMinutes);
    EXPECT_NE(eng::World::Get().FindObjectOfType<eng::Camera>(), nullptr);
    Frames(5);
}

// A warning here is a fragment, so it may stop before the value or the default. The
// minutes_wrapping number is 2^32 + 1: cut to 32 bits it would become 1, which lies within 1 to
// 1440, so the case passes only if the range is judged before narrowing. In the overflow case
// 1e400 is beyond the largest double, about 1.8e308, and the warning still has to quote it as
// written.
const BrokenScene kBrokenScenes[] = {
    {"no_file", nullptr, "scenes/GameMain.json: file not found; the scene uses its defaults"},
    {"root_array", "[1, 2]", "field \"(root)\": expected an object, got [1,2]; the scene uses its defaults"},
    {"root_null", "null", "field \"(root)\": expected an object, got null"},
    {"root_number", "7", "field \"(root)\": expected an object, got 7"},
    {"not_json", "{\"camera\": ", "not valid JSON"},
    {"camera", R"({"camera": 3})", "\"camera\": expected an object"},
    {"player", R"({"player": [0, 1]})", "\"player\": expected an object"},
    {"sound", R"({"sound": "loud"})", "\"sound\": expected an object"},
    {"sound_mainBGM", R"({"sound": {"mainBGM": {"name": "x"}}})", "\"sound.mainBGM\": expected the name of a sound in audio/"},
    {"sound_mainBGM_unknown", R"({"sound": {"mainBGM": "x"}})",
     "field \"sound.mainBGM\": expected the name of a sound in audio/ (.wav or .ogg), got \"x\"; using \"bgm_main\""},
    {"spawn_points_empty", R"({"spawnPoints": []})",
     "field \"spawnPoints\": expected at least 1 point [x, y] with each coordinate from -1000 to 1000, got []; using the default list"},
    {"directory", "", "scenes/GameMain.json: a directory stands where the JSON file should be; the scene uses its defaults"},
    {"noEntryAreas_0", R"({"noEntryAreas": [5, {"position": [0, 1], "size": [2, 2]}]})",
     "\"noEntryAreas[0]\": expected an object"},
    {"killZones_0", R"({"killZones": ["x"]})", "\"killZones[0]\": expected an object"},
    {"killZones_list", R"({"killZones": {"position": [0, 1]}})", "\"killZones\": expected an array"},
    {"spawn_point", R"({"spawnPoints": [[0, 12], "top", [1e30, 0]]})", "field \"spawnPoints[1]\": expected [x, y] with each coordinate from -1000 to 1000, got \"top\"; left out"},
    {"camera_size_type", R"({"camera": {"orthographicSize": "big"}})", "\"camera.orthographicSize\": expected a number"},
    {"colour", R"({"camera": {"backgroundColor": 7}})", "\"camera.backgroundColor\": expected a colour"},
    {"player_position", R"({"player": {"position": [0]}})", "\"player.position\": expected [x, y] with each coordinate from -1000 to 1000, got [0]; using [0, -4]"},
    // Out of range: the ground grid follows the camera size, the run timer the minutes.
    {"camera_size_huge", R"({"camera": {"orthographicSize": 1000}})", "\"camera.orthographicSize\": expected a number from 1 to 40"},
    {"camera_size_zero", R"({"camera": {"orthographicSize": 0}})", "\"camera.orthographicSize\""},
    {"intro_size", R"({"camera": {"introSize": 50}})", "\"camera.introSize\""},
    {"minutes_huge", R"({"gameTimeMinutes": 1e30})", "\"gameTimeMinutes\": expected an integer from 1 to 1440, got 1e+30; using 10"},
    {"minutes_wrapping", R"({"gameTimeMinutes": 4294967297})", "\"gameTimeMinutes\""},
    {"minutes_fraction", R"({"gameTimeMinutes": 2.5})", "\"gameTimeMinutes\""},
    {"speakers", R"({"sound": {"effectSpeakers": 4294967297}})", "\"sound.effectSpeakers\""},
    {"volume", R"({"sound": {"bgmVolume": 3}})", "\"sound.bgmVolume\": expected a number from 0 to 1"},
    {"tile", R"({"ground": {"tileSize": 0.001}})", "\"ground.tileSize\""},
    {"area_size", R"({"killZones": [{"position": [0, 1], "size": [-2, 1e9]}]})", "\"killZones[0].size\""},
    {"overflow", R"({"camera": {"orthographicSize": 1e400}})", "field \"camera.orthographicSize\": expected a number from 1 to 40, got 1e400; using 9.6"},
};

// The name becomes part of the test's name, so each must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenSceneTest, ::testing::ValuesIn(kBrokenScenes),
                         [](const auto& info) { return std::string(info.param.name); });

// Without its file the scene still has the standard field: spawn points, kill zones, the band.
TEST_F(GameMainValuesTest, TheDefaultsAreTheCommittedLayout) {
    game::GameMainValues defaults = game::GameMainValues::Load();  // no scene file here
    eng::Resources::SetRoot(committed);
    game::GameMainValues file = game::GameMainValues::Load();
    // Compares x and y exactly and ignores z.
    auto same = [](eng::Vec3 a, eng::Vec3 b) { return a.x == b.x && a.y == b.y; };
    // ASSERT rather than EXPECT, since the loop indexes both lists by the file's size.
    ASSERT_EQ(defaults.spawnPoints.size(), file.spawnPoints.size());
    for (size_t i = 0; i < file.spawnPoints.size(); ++i)
        EXPECT_TRUE(same(defaults.spawnPoints[i], file.spawnPoints[i])) << i;
    // The pairs hold pointers, so neither list is copied.
    for (auto [d, f] : {std::pair{&defaults.killZones, &file.killZones}, std::pair{&defaults.noEntryAreas, &file.noEntryAreas}}) {
        ASSERT_EQ(d->size(), f->size());
        for (size_t i = 0; i < f->size(); ++i)
            EXPECT_TRUE(same((*d)[i].position, (*f)[i].position) && same((*d)[i].size, (*f)[i].size)) << i;
    }
    EXPECT_EQ(defaults.gameTimeMinutes, file.gameTimeMinutes);
    EXPECT_FLOAT_EQ(defaults.orthographicSize, file.orthographicSize);
    EXPECT_FLOAT_EQ(defaults.bgmVolume, file.bgmVolume);
    EXPECT_FLOAT_EQ(defaults.seVolume, file.seVolume);
    EXPECT_FLOAT_EQ(defaults.tileSize, file.tileSize);
}

TEST_F(GameMainValuesTest, OnlyTheBrokenValueFallsBack) {
    // Three values are broken: the camera size, the second spawn point and the first kill zone.
    // Their neighbours are valid and must come through unchanged.
    WriteScene(R"({"camera": {"orthographicSize": "big", "introSize": 3}, "gameTimeMinutes": 4,
                   "spawnPoints": [[1, 2], null, [3, 4]], "killZones": [7, {"position": [0, 5], "size": [3, 1]}]})");
    game::GameMainValues v = game::GameMainValues::Load();
    EXPECT_FLOAT_EQ(v.orthographicSize, 9.6f);
    EXPECT_FLOAT_EQ(v.introSize, 3.0f);
    EXPECT_EQ(v.gameTimeMinutes, 4);
    ASSERT_EQ(v.spawnPoints.size(), 2u);
    // The null entry is dropped, so [3, 4] moves from index 2 to index 1.
    EXPECT_FLOAT_EQ(v.spawnPoints[1].x, 3.0f);
    ASSERT_EQ(v.killZones.size(), 1u);
    EXPECT_FLOAT_EQ(v.killZones[0].size.x, 3.0f);
    // One warning for each broken value; keys that are simply absent, such as player and sound,
    // add none.
    EXPECT_EQ(Warnings(), 3u);
}

}  // namespace
