/*
 * Exercises the engine's core services through their public calls: multicast actions, captured
 * logging, the shared random source, text helpers, float-to-int conversion, JSON data assets and
 * the search for the assets folder. DataAssetTest lays a temporary asset root over the engine
 * fixture and puts the old root back afterwards, so a test writes its files first and then asks
 * the loader for them by id. AssetSearchTest needs nothing but the file system and one environment
 * variable, which it clears before each case. The asset root, the asset cache and the random
 * source are shared by the whole process, so state set in one step stays in force for the next.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/core/Action.h"
#include "engine/core/DataAssets.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "support/EngineFixture.h"

namespace {

using ServicesTest = test::EngineFixture;

TEST_F(ServicesTest, ActionInvokesSubscribersInOrderAndRemoves) {
    eng::Action<int> a;
    std::vector<int> seen;
    EXPECT_FALSE(a.HasSubscribers());
    a += [&](int v) { seen.push_back(v); };
    // Add returns an id that Remove takes later; += is used where the handler stays for good.
    // Invoke(1) records 1 and then 10, and after the removal Invoke(2) records just 2.
    size_t id = a.Add([&](int v) { seen.push_back(v * 10); });
    a.Invoke(1);
    a.Remove(id);
    a.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 2}));
}

TEST_F(ServicesTest, LogCaptureKeepsJapaneseText) {
    eng::LogError("モンスターオブジェクトがアタッチされていません");
    eng::LogWarning("current : {0} / max : {1}", 3, 5);
    EXPECT_TRUE(eng::logging::CapturedContains("モンスターオブジェクトがアタッチされていません", eng::LogLevel::Error));
    EXPECT_TRUE(eng::logging::CapturedContains("current : 3 / max : 5", eng::LogLevel::Warning));
    int hits = 0;
    // The hook holds a reference to a local, so it has to be cleared before the test returns; a
    // later DebugBreak would otherwise write to a counter that no longer exists.
    eng::logging::SetDebugBreakHook([&] { ++hits; });
    eng::DebugBreak();
    eng::logging::SetDebugBreakHook(nullptr);
    EXPECT_EQ(hits, 1);
}

TEST_F(ServicesTest, RandomRangesAndSeeding) {
    eng::Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(eng::Random::Range(0, 4));
    // Seeding again with the same value must replay the same sequence, so the second loop compares
    // draw by draw with the first.
    eng::Random::InitState(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(eng::Random::Range(0, 4), first[static_cast<size_t>(i)]);
    for (int i = 0; i < 1000; ++i) {
        // The integer form leaves out its upper bound, giving 3, 4 or 5 here, while the float form
        // may return either end.
        int v = eng::Random::Range(3, 6);
        EXPECT_GE(v, 3);
        EXPECT_LT(v, 6);
        float f = eng::Random::Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
        // The small slack is for rounding: a point on the rim can measure a hair over 1.
        EXPECT_LE(eng::Random::insideUnitCircle().Length(), 1.0f + 1e-6f);
    }
    // An empty integer range gives back its lower bound.
    EXPECT_EQ(eng::Random::Range(5, 5), 5);
    // The lists are filled before the move, because SetSource takes the object over. Integer draws
    // come back in list order, and the float draw reads its own list.
    auto scripted = std::make_unique<eng::ScriptedRandom>();
    scripted->ints = {2, 7};
    scripted->floats = {0.25f};
    eng::Random::SetSource(std::move(scripted));
    EXPECT_EQ(eng::Random::Range(0, 10), 2);
    EXPECT_EQ(eng::Random::Range(0, 10), 7);
    EXPECT_EQ(eng::Random::Range(0.0f, 1.0f), 0.25f);
}

TEST_F(ServicesTest, SplitLinesAcceptsEveryLineEnding) {
    // A \r\n pair counts as one break, so no empty line appears between b and c; a lone \r ends a
    // line too.
    EXPECT_EQ(eng::Resources::SplitLines("a\nb\r\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    // The three escaped bytes are the UTF-8 byte order mark. A hex escape runs on through every
    // hex digit, so the text after it must not start with one; the w of "word" ends it.
    EXPECT_EQ(eng::Resources::StripBom("\xEF\xBB\xBFword"), "word");
}

TEST_F(ServicesTest, FloatToIntSaturates) {
    // Casting an out-of-range float to int is undefined in C++, so the limits have to be applied
    // before the cast. NaN gives 0, and fractions are cut toward zero: -2.7 becomes -2, not -3.
    EXPECT_EQ(eng::Mathf::SaturateToInt(1e20f), INT32_MAX);
    EXPECT_EQ(eng::Mathf::SaturateToInt(-1e20f), INT32_MIN);
    EXPECT_EQ(eng::Mathf::SaturateToInt(std::nanf("")), 0);
    EXPECT_EQ(eng::Mathf::SaturateToInt(-2.7f), -2);
}

// A minimal asset type: kFolder names the directory under data that holds its files, and Read
// fills one instance. In JSON, Next is the id of another part, and the reader turns it into a
// pointer to that part.
struct Part {
    static constexpr const char* kFolder = "parts";
    std::string Name;
    int32_t Count = 0;
    std::shared_ptr<Part> Next;
    // Name and Count go through Field, which reports a missing key as an error. Next may be left
    // out, as file b does below.
    static void Read(eng::DataReader& r, Part& p) {
        r.Field("Name", p.Name);
        r.Field("Count", p.Count);
        r.Optional("Next", p.Next);
    }
};

class DataAssetTest : public ServicesTest {
protected:
    std::filesystem::path dir;
    std::filesystem::path oldRoot;
    void SetUp() override {
        // The base fixture comes up first and goes down last, so the engine is there for the whole
        // life of the temporary root.
        ServicesTest::SetUp();
        oldRoot = eng::Resources::Root();
        // One folder per process: ctest runs the cases of this fixture side by side.
        dir = std::filesystem::temp_directory_path() / ("ks_data_test_" + std::to_string(getpid()));
        // A run that stopped early may have left files behind under a process id that is now in
        // use again.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "data" / "parts");
        eng::Resources::SetRoot(dir);
        // Cleared after the root changes, so that no asset cached from another root answers for
        // the same id.
        eng::DataAssets::Clear();
    }
    void TearDown() override {
        eng::DataAssets::Clear();
        eng::Resources::SetRoot(oldRoot);
        std::filesystem::remove_all(dir);
        ServicesTest::TearDown();
    }
    // The temporary stream closes at the end of the statement, which flushes the text, so a Get
    // straight after it reads the complete file.
    void Write(const std::string& id, const std::string& json) {
        std::ofstream(dir / "data" / "parts" / (id + ".json")) << json;
    }
};

TEST_F(DataAssetTest, OneSharedInstancePerIdAndReferencesById) {
    Write("a", R"({"Name": "a", "Count": 1, "Next": "b"})");
    Write("b", R"({"Name": "b", "Count": 2})");
    auto a = eng::DataAssets::Get<Part>("a");
    ASSERT_TRUE(a);
    // Compares pointers, not contents: the reference resolved while reading a and a direct Get
    // must share one object.
    EXPECT_EQ(a->Next, eng::DataAssets::Get<Part>("b"));
    EXPECT_EQ(a, eng::DataAssets::Get<Part>("a"));
}

TEST_F(DataAssetTest, BrokenFilesNameTheFileAndField) {
    struct Case {
        const char* json;
        const char* fragment;
    } cases[] = {
        {R"({"Name": "x"})", "field \"Count\""},
        {R"({"Name": "x", "Count": "three"})", "expected an integer"},
        {R"({"Name": "x", "Count": 1, "Next": "ghost"})", "field \"Next\""},
        {R"({"Name": )", "not valid JSON"},
        // Too large for the field: never wrapped into a small number that passes later checks.
        {R"({"Name": "x", "Count": 4294967297})", "expected an integer from -2147483648 to 2147483647"},
        {R"({"Name": "x", "Count": -2147483649})", "expected an integer from -2147483648 to 2147483647"},
        {R"({"Name": "x", "Count": 18446744073709551615})", "field \"Count\""},
        // Too large for any number: the parse stops, and still names the field.
        {R"({"Name": "x", "Count": 1e400})", "field \"Count\": expected a number within the range of a double"},
    };
    int i = 0;
    for (auto& c : cases) {
        // Each case gets an id of its own (broken0, broken1 and so on), so the path looked for in
        // the log belongs to this case and not to an earlier one.
        std::string id = "broken" + std::to_string(i++);
        Write(id, c.json);
        // A broken file shows up as null plus a logged error; no exception reaches the caller.
        EXPECT_EQ(eng::DataAssets::Get<Part>(id), nullptr) << c.json;
        EXPECT_TRUE(eng::logging::CapturedContains("data/parts/" + id + ".json", eng::LogLevel::Error)) << c.json;
        EXPECT_TRUE(eng::logging::CapturedContains(c.fragment, eng::LogLevel::Error)) << c.json;
    }
    EXPECT_EQ(eng::DataAssets::Get<Part>("absent"), nullptr);
}

// Where the parse stood when a number overflowed a double.
TEST(DataAssetsParseTest, AnOverflowingNumberIsNamedByItsField) {
    // The field path joins object keys with dots and gives array positions from zero in brackets:
    // the third entry of c inside b is b.c[2]. A bare number has no path and is called (root).
    struct Case {
        const char* json;
        const char* field;
    } cases[] = {
        {"1e400", "(root)"},
        {R"({"a": 1e400})", "a"},
        {R"({"a": 1, "b": {"c": [1, 2, -1e400]}})", "b.c[2]"},
        {R"([{"x": 1}, {"y": [], "z": 1e999}])", "[1].z"},
        {R"({"a": [[1], [2, 3], {"k": 1e400}]})", "a[2].k"},
    };
    for (const Case& c : cases) {
        try {
            eng::DataAssets::ParseJson(c.json, "data/x/y.json");
            // Reached when nothing was thrown. It records a failure without leaving the loop, so
            // the other cases still run.
            ADD_FAILURE() << c.json << " parsed";
        } catch (const eng::DataError& e) {
            EXPECT_EQ(e.file, "data/x/y.json");
            EXPECT_EQ(e.field, c.field) << c.json;
        }
    }
    // 1e300 is large but still fits a double, whose limit is about 1.8e308. The byte order mark in
    // front must be skipped.
    EXPECT_EQ(eng::DataAssets::ParseJson("\xEF\xBB\xBF{\"a\": 1e300}", "f")["a"].get<double>(), 1e300);
    // Plain syntax errors keep the JSON library's own exception type, unlike the overflow cases
    // above.
    EXPECT_THROW(eng::DataAssets::ParseJson("{", "f"), nlohmann::json::parse_error);
}

// The assets folder: the command line's choice alone, else the environment, then beside the
// executable, then the source tree; the first holding a data folder wins.
class AssetSearchTest : public ::testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("ks_asset_search_" + std::to_string(getpid()));
    std::optional<std::string> oldEnv;
    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "bin");
        // The text is copied into a string because the pointer from getenv need not stay valid
        // once the variable is removed.
        if (const char* e = std::getenv("KEYSTORM_ASSETS")) oldEnv = e;
        unsetenv("KEYSTORM_ASSETS");
    }
    void TearDown() override {
        if (oldEnv) setenv("KEYSTORM_ASSETS", oldEnv->c_str(), 1);
        std::filesystem::remove_all(dir);
    }
    // A folder counts as an assets folder once it holds data, so this creates that subfolder and
    // returns the path for use in the same expression.
    std::filesystem::path Assets(const std::filesystem::path& at) {
        std::filesystem::create_directories(at / "data");
        return at;
    }
};

TEST_F(AssetSearchTest, BesideTheExecutableComesBeforeTheSourceTree) {
    auto none = eng::Resources::FindRoot({}, dir / "bin");
    ASSERT_EQ(none.searched.size(), 3u);
    EXPECT_EQ(none.searched[0], dir / "bin" / "assets");
    EXPECT_EQ(none.searched[1], dir / "share" / "keystorm" / "assets");
    EXPECT_EQ(none.searched[2], std::filesystem::path(KS_ASSETS_DIR));
    // Neither of the first two folders exists yet, so the search falls through to the last one.
    // This needs a data folder in the source tree's assets.
    EXPECT_EQ(none.found, std::filesystem::path(KS_ASSETS_DIR));

    // Folders are added from the lowest rank up, so each new one has to take over from the one
    // found before.
    Assets(dir / "share" / "keystorm" / "assets");
    EXPECT_EQ(eng::Resources::FindRoot({}, dir / "bin").found, dir / "share" / "keystorm" / "assets");
    Assets(dir / "bin" / "assets");
    EXPECT_EQ(eng::Resources::FindRoot({}, dir / "bin").found, dir / "bin" / "assets");
}

TEST_F(AssetSearchTest, TheEnvironmentComesFirstAndAChosenFolderIsTheOnlyOne) {
    Assets(dir / "bin" / "assets");
    // setenv copies its text, so the temporary path may go away at the end of the statement.
    setenv("KEYSTORM_ASSETS", Assets(dir / "env").c_str(), 1);
    auto r = eng::Resources::FindRoot({}, dir / "bin");
    EXPECT_EQ(r.searched.front(), dir / "env");
    EXPECT_EQ(r.found, dir / "env");

    // A folder without data, named on the command line, is not quietly replaced by another.
    std::filesystem::create_directories(dir / "empty");
    // A chosen folder without data ends the search: found stays empty although bin/assets and the
    // environment's folder would both do.
    auto chosen = eng::Resources::FindRoot(dir / "empty", dir / "bin");
    EXPECT_TRUE(chosen.found.empty());
    EXPECT_EQ(chosen.searched, std::vector<std::filesystem::path>{dir / "empty"});
}

}  // namespace
