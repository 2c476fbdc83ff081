// The value reader: every type's checks, one wording for every broken value, strict and lenient.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/DataAssets.h"
#include "engine/core/DataReader.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace readertest {

// The values follow the order of the names: circle 0, square 1, star 2. The tests below rely on
// this both for numbers given in place of names and for the "0 to 2" in the messages.
ENG_ENUM(Shape, int32_t, circle, square, star);

struct Holder {
    ENG_MEMBER_ENUM(Mode, int32_t, idle, busy);
};

struct Point {
    int32_t x = 0;
    float weight = 1;
    // The reader calls this for each object read as a Point. A missing x is an error, while a
    // missing weight quietly keeps its 1; a weight that is present must still be at least 0. The
    // member initialisers are therefore the defaults a lenient read falls back on.
    static void Read(eng::DataReader& r, Point& out) {
        r.Field("x", out.x);
        r.Optional("weight", out.weight, eng::AtLeast(0.0f));
    }
};

}  // namespace readertest

namespace {

using nlohmann::json;
using readertest::Shape;

// Reads `key` from `text` in strict mode and returns the error's message (empty when none).
template <class T, class... Range>
std::string StrictError(const std::string& text, Range... range) {
    json j = json::parse(text);
    // No mode is given, so the reader is strict and the first broken value throws.
    eng::DataReader r(j, "data/x/y.json");
    T out{};
    try {
        // The pack holds one range or none. With none, the function has the plain string-to-string
        // signature that the table in the next test stores.
        r.Field("v", out, range...);
    } catch (const eng::DataError& e) {
        return e.what();
    }
    return "";
}

TEST(DataReaderTest, BrokenValuesAreWordedOneWay) {
    struct Case {
        const char* json;
        std::function<std::string(const std::string&)> read;
        const char* message;
    };
    // The rows share this beginning and hold just what follows it, so a change of wording in one
    // type's check shows up in its own row.
    const std::string head = "data/x/y.json: field \"v\": expected ";
    // Several values are picked to catch a careless conversion. 4294967297 is 2^32 + 1 and would
    // turn into 1 if cut to 32 bits; -1 would turn into 4294967295 as an unsigned number; 1e300
    // fits a double but not a float. The checks must therefore look at the JSON number before it
    // is narrowed. The shape number 3 is the first one past star, and [1, 0, 2] has the right
    // length for a colour but a part above 1.
    const Case cases[] = {
        {R"({"v": 2.5})", StrictError<int32_t>, "an integer from -2147483648 to 2147483647, got 2.5"},
        {R"({"v": true})", StrictError<int32_t>, "an integer from -2147483648 to 2147483647, got true"},
        {R"({"v": 4294967297})", StrictError<int32_t>, "an integer from -2147483648 to 2147483647, got 4294967297"},
        {R"({"v": -1e12})", StrictError<int32_t>, "an integer from -2147483648 to 2147483647, got -1000000000000.0"},
        {R"({"v": -1})", StrictError<uint32_t>, "an integer from 0 to 4294967295, got -1"},
        {R"({"v": "3"})", StrictError<int32_t>, "an integer from -2147483648 to 2147483647, got \"3\""},
        {R"({"v": 1e300})", StrictError<float>, "a number within the range of a float (about 3.4e38 either way), got 1e+300"},
        {R"({"v": null})", StrictError<double>, "a finite number, got null"},
        {R"({"v": 1})", StrictError<bool>, "true or false, got 1"},
        {R"({"v": 7})", StrictError<std::string>, "a string, got 7"},
        {R"({"v": "hexagon"})", StrictError<Shape>, "one of circle, square, star (or 0 to 2), got \"hexagon\""},
        {R"({"v": 3})", StrictError<Shape>, "one of circle, square, star (or 0 to 2), got 3"},
        {R"({"v": [1]})", StrictError<eng::Vec2>, "[x, y], got [1]"},
        {R"({"v": [1, 2, 3]})", StrictError<eng::Vec2>, "[x, y], got [1,2,3]"},
        {R"({"v": [1, "2"]})", StrictError<eng::Vec3>, "[x, y] or [x, y, z], got [1,\"2\"]"},
        {R"({"v": "#12345"})", StrictError<eng::Color>, "a colour (\"#rrggbb\", \"#rrggbbaa\", a colour name, or [r, g, b] or [r, g, b, a] from 0 to 1), got \"#12345\""},
        {R"({"v": [1, 0, 2]})", StrictError<eng::Color>, "a colour (\"#rrggbb\", \"#rrggbbaa\", a colour name, or [r, g, b] or [r, g, b, a] from 0 to 1), got [1,0,2]"},
        {R"({"v": {}})", StrictError<std::vector<int32_t>>, "an array, got {}"},
        {R"({"v": 1})", StrictError<readertest::Point>, "an object, got 1"},
        {R"({})", StrictError<int32_t>, "an integer from -2147483648 to 2147483647, got nothing (field missing)"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.read(c.json), head + c.message) << c.json;
}

TEST(DataReaderTest, RangesAreChecked) {
    const std::string head = "data/x/y.json: field \"v\": expected ";
    // 1e30 fits a float, so it is the range that refuses it here and not the type's own limit.
    EXPECT_EQ(StrictError<float>(R"({"v": 1e30})", eng::Between(0.0f, 100.0f)), head + "a number from 0 to 100, got 1e+30");
    EXPECT_EQ(StrictError<float>(R"({"v": -0.5})", eng::AtLeast(0)), head + "a number of at least 0, got -0.5");
    // Above leaves its bound out, so 0 fails here, while AtLeast(0) accepts the same value at the
    // end of this test.
    EXPECT_EQ(StrictError<float>(R"({"v": 0})", eng::Above(0.0f)), head + "a number above 0, got 0");
    EXPECT_EQ(StrictError<float>(R"({"v": 5})", eng::AtMost(4.5f)), head + "a number of at most 4.5, got 5");
    EXPECT_EQ(StrictError<int32_t>(R"({"v": 7})", eng::Between(0, 6)), head + "an integer from 0 to 6, got 7");
    // A range given for a list applies to each element, and the message then names the element.
    // Counting starts at 0, so the third value, 300, is v[2], and the shared beginning does not
    // fit.
    EXPECT_EQ(StrictError<std::vector<float>>(R"({"v": [1, 2, 300]})", eng::Between(0, 100)),
              "data/x/y.json: field \"v[2]\": expected a number from 0 to 100, got 300");
    // For a vector the range applies to each coordinate, but the error names the field and shows
    // the whole value, unlike the list above.
    EXPECT_EQ(StrictError<eng::Vec2>(R"({"v": [0, 20]})", eng::Between(-10.0f, 10.0f)),
              head + "[x, y] with each coordinate from -10 to 10, got [0,20]");
    // The bounds themselves are inside.
    EXPECT_EQ(StrictError<float>(R"({"v": 100})", eng::Between(0, 100)), "");
    EXPECT_EQ(StrictError<int32_t>(R"({"v": 0})", eng::AtLeast(0)), "");
}

TEST(DataReaderTest, GoodValuesOfEveryTypeAreRead) {
    // Some entries sit at the edge of what a type takes: 10.0 is a whole number and is read as an
    // integer, where 2.5 is refused, and 4294967296 is 2^32, one more than 32 bits can hold.
    json j = json::parse(R"({
        "i": 10.0, "big": 4294967296, "f": 0.25, "b": true, "s": "word", "shape": "star", "shapeNo": 1,
        "mode": "busy", "v2": [1, 2], "v3": [1, 2, 3], "v3short": [4, 5], "hex": "#ff000080", "rgb": [0, 1, 0],
        "named": "black", "list": [1, 2, 3], "points": [{"x": 1}, {"x": 2, "weight": 3}],
        "nested": {"deep": {"x": 9}}})");
    eng::DataReader r(j, "f.json");
    int32_t i = 0;
    int64_t big = 0;
    float f = 0;
    bool b = false;
    std::string s;
    Shape shape{}, shapeNo{};
    readertest::Holder::Mode mode{};
    eng::Vec2 v2;
    // The depth of 7 is there to be kept: `v3short` gets just two numbers from the file.
    eng::Vec3 v3, v3short{0, 0, 7};
    eng::Color hex, rgb, named;
    std::vector<int32_t> list;
    std::vector<readertest::Point> points;
    r.Field("i", i);
    r.Field("big", big);
    r.Field("f", f, eng::Between(0, 1));
    r.Field("b", b);
    r.Field("s", s);
    r.Field("shape", shape);
    r.Field("shapeNo", shapeNo);
    r.Field("mode", mode);
    r.Field("v2", v2);
    r.Field("v3", v3);
    r.Field("v3short", v3short);
    r.Field("hex", hex);
    r.Field("rgb", rgb);
    r.Field("named", named);
    r.Field("list", list, eng::AtLeast(1));
    r.Field("points", points);
    readertest::Point deep;
    // The child reader starts at the object under "nested", so its field names are looked up
    // there.
    r.Child("nested").Field("deep", deep);
    EXPECT_EQ(i, 10);
    EXPECT_EQ(big, 4294967296LL);
    EXPECT_EQ(f, 0.25f);
    EXPECT_TRUE(b);
    EXPECT_EQ(s, "word");
    EXPECT_EQ(shape, Shape::star);
    // The file gives the number 1, which is the second name.
    EXPECT_EQ(shapeNo, Shape::square);
    EXPECT_EQ(mode, readertest::Holder::Mode::busy);
    EXPECT_EQ(eng::EnumName(readertest::Holder::Mode::idle), "idle");
    EXPECT_EQ(v2.y, 2);
    EXPECT_EQ(v3.z, 3);
    EXPECT_EQ(v3short.z, 7);  // an [x, y] keeps the default depth
    // The last two hex digits are the alpha: 80 is 128 of 255, about 0.502.
    EXPECT_EQ(hex, eng::Color(1, 0, 0, 128 / 255.0f));
    // Three parts leave the alpha out, and it comes back as 1.
    EXPECT_EQ(rgb, eng::Color(0, 1, 0, 1));
    EXPECT_EQ(named, eng::Color::Black());
    EXPECT_EQ(list, (std::vector<int32_t>{1, 2, 3}));
    ASSERT_EQ(points.size(), 2u);
    // The first point has no weight and the second gives 3, so this also shows that entries are
    // read apart from each other.
    EXPECT_EQ(points[1].weight, 3);
    EXPECT_EQ(deep.x, 9);
}

TEST(DataReaderTest, ALongValueIsCutBetweenCharacters) {
    // As JSON text this is 64 bytes: a quote, 58 letters, two characters of two bytes each and a
    // quote. The cut falls after byte 59, just before the first two-byte character; one byte later
    // would split it and leave invalid UTF-8 in the message.
    std::string text = "\"" + std::string(58, 'a') + "\xC3\xA9\xC3\xA9\"";
    const std::string shown = eng::detail::Shown(json::parse(text));
    EXPECT_EQ(shown, "\"" + std::string(58, 'a') + "...");
    // The JSON library's dump throws on invalid UTF-8 unless told to replace it, so building an
    // error message from such a value could itself fail.
    EXPECT_EQ(eng::detail::Shown(json("\xFF")), "\"\xEF\xBF\xBD\"");  // a broken byte shows as U+FFFD
}

TEST(DataReaderTest, EnumerationNamesFollowTheirValues) {
    // Names are matched to values by position. A written value is accepted when it equals the
    // position, as with a = 0 and c = 2; spaces, line breaks and a trailing comma are dropped.
    EXPECT_EQ(eng::detail::SplitEnumNames("a = 0, b,\n c = 2,"), (std::vector<std::string_view>{"a", "b", "c"}));
    // Here b stands at position 1 but claims 5, so every lookup by position would be wrong; the
    // split throws rather than return such a list.
    EXPECT_THROW(eng::detail::SplitEnumNames("a, b = 5"), std::logic_error);
}

TEST(DataReaderTest, NestedFieldsNameTheirWholePath) {
    json j = json::parse(R"({"weapons": [{"x": 1}, {"x": 2}, {"x": 3, "weight": -1}]})");
    eng::DataReader r(j, "data/w.json");
    std::vector<readertest::Point> weapons;
    try {
        r.Field("weapons", weapons);
        // Reached when nothing was thrown; without it a reader that accepted the -1 would pass
        // this test.
        ADD_FAILURE() << "read";
    } catch (const eng::DataError& e) {
        // The error carries the path as a separate member as well as inside its text. The path is
        // built up on the way down: the field, the index from 0, then the member.
        EXPECT_EQ(e.field, "weapons[2].weight");
        EXPECT_EQ(std::string(e.what()), "data/w.json: field \"weapons[2].weight\": expected a number of at least 0, got -1");
    }
}

// Captures the log around each test, so that the tests can compare the complete list of warnings.
// An extra or repeated line fails them just as a missing one does.
class LenientReaderTest : public ::testing::Test {
protected:
    void SetUp() override { eng::logging::BeginCapture(); }
    void TearDown() override { eng::logging::EndCapture(); }
    // Gives the texts of the captured warnings in the order they were logged and leaves out other
    // levels.
    std::vector<std::string> Warnings() const {
        std::vector<std::string> out;
        for (const auto& l : eng::logging::Captured())
            if (l.level == eng::LogLevel::Warning) out.push_back(l.text);
        return out;
    }
};

TEST_F(LenientReaderTest, ABrokenValueWarnsOnceAndKeepsItsDefault) {
    json j = json::parse(R"({"count": 2.5, "speed": 1e30, "shape": "blob", "name": 3, "list": [1, "x", 3],
                             "points": [{"x": 1}, 5, {"x": "y", "weight": 2}], "section": 4,
                             "good": 7})");
    eng::DataReader r(j, "scenes/S.json", eng::ReadMode::Lenient);
    // In lenient mode the value a variable holds before the read is its default, so each starts
    // with something recognisable; the "using ..." part of the warnings quotes it.
    int32_t count = 4, good = 0, missing = 9;
    float speed = 1.5f;
    Shape shape = Shape::square;
    std::string name = "n";
    std::vector<int32_t> list;
    std::vector<readertest::Point> points;
    r.Field("count", count);
    r.Field("speed", speed, eng::Between(0, 100));
    r.Field("shape", shape);
    r.Field("name", name);
    r.Field("list", list);
    r.Field("points", points);
    r.Field("good", good);
    r.Field("missing", missing);
    int32_t inSection = 5;
    // "section" is the number 4, not an object. Child warns about that once and still returns a
    // usable reader, and the read of x through it keeps 5 without adding a second warning.
    r.Child("section").Optional("x", inSection);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(speed, 1.5f);
    EXPECT_EQ(shape, Shape::square);
    EXPECT_EQ(name, "n");
    // A broken list element is dropped and not replaced by a default, so the list closes up: [1,
    // "x", 3] becomes 1 and 3.
    EXPECT_EQ(list, (std::vector<int32_t>{1, 3}));
    ASSERT_EQ(points.size(), 2u);  // the entry that is no object is left out
    EXPECT_EQ(points[1].x, 0);     // a broken field inside an entry keeps its own default
    EXPECT_EQ(points[1].weight, 2);
    EXPECT_EQ(good, 7);
    EXPECT_EQ(missing, 9);
    EXPECT_EQ(inSection, 5);
    // The lines come in the order of the reads. Indexes are those of the file, not of the result:
    // the entry reported as points[2] ends up as points[1], because the 5 before it was left out.
    const std::vector<std::string> expected = {
        "scenes/S.json: field \"count\": expected an integer from -2147483648 to 2147483647, got 2.5; using 4",
        "scenes/S.json: field \"speed\": expected a number from 0 to 100, got 1e+30; using 1.5",
        "scenes/S.json: field \"shape\": expected one of circle, square, star (or 0 to 2), got \"blob\"; using square",
        "scenes/S.json: field \"name\": expected a string, got 3; using \"n\"",
        "scenes/S.json: field \"list[1]\": expected an integer from -2147483648 to 2147483647, got \"x\"; left out",
        "scenes/S.json: field \"points[1]\": expected an object, got 5; left out",
        "scenes/S.json: field \"points[2].x\": expected an integer from -2147483648 to 2147483647, got \"y\"; using 0",
        "scenes/S.json: field \"missing\": expected an integer from -2147483648 to 2147483647, got nothing (field missing); using 9",
        "scenes/S.json: field \"section\": expected an object, got 4; using its defaults",
    };
    EXPECT_EQ(Warnings(), expected);
}

TEST_F(LenientReaderTest, StrictModeIsInheritedAndThrows) {
    json j = json::parse(R"({"section": {"inner": {"x": "no"}}})");
    eng::DataReader strict(j, "f.json");
    readertest::Point p;
    // Strict mode reaches the child reader, so the text given for the integer x throws there too.
    EXPECT_THROW(strict.Child("section").Field("inner", p), eng::DataError);
    // Child itself throws for a missing section; no field has to be read from it first.
    EXPECT_THROW(strict.Child("absent"), eng::DataError);
    eng::DataReader lenient(j, "f.json", eng::ReadMode::Lenient);
    EXPECT_EQ(lenient.Child("section").mode(), eng::ReadMode::Lenient);
    EXPECT_NO_THROW(lenient.Child("section").Field("inner", p));
    EXPECT_EQ(Warnings().size(), 1u);
}

// Sounds are named by their file under audio/; an unknown name is a broken value like any other.
class ClipReaderTest : public LenientReaderTest {
protected:
    // The process id keeps test runs at the same time from writing to, or removing, each other's
    // folder.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("ks_clip_reader_" + std::to_string(getpid()));
    std::filesystem::path oldRoot;
    void SetUp() override {
        LenientReaderTest::SetUp();
        oldRoot = eng::Resources::Root();
        std::filesystem::create_directories(dir / "audio");
        WriteWav(dir / "audio" / "beep.wav");
        eng::Resources::SetRoot(dir);
        // Clips are cached, so one loaded earlier under the old root could otherwise answer for a
        // name in this folder.
        eng::AudioClip::ClearCache();
    }
    void TearDown() override {
        // Clips from the temporary folder leave the cache before the old root returns, so later
        // tests cannot be handed one of them.
        eng::AudioClip::ClearCache();
        eng::Resources::SetRoot(oldRoot);
        std::filesystem::remove_all(dir);
        LenientReaderTest::TearDown();
    }
    // Writes the smallest WAV file the loader needs: the RIFF header, a format chunk and a data
    // chunk, with numbers in little-endian order.
    static void WriteWav(const std::filesystem::path& p) {
        // 8 kHz mono 8-bit PCM, 800 samples: a tenth of a second.
        auto le32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
        // The lengths passed with the byte strings are needed: these strings contain zero bytes,
        // and a string built from the bare literal would stop at the first one. Both 8000s are
        // right, since one byte per sample makes the byte rate equal to the sample rate.
        std::string fmt = std::string("fmt ") + le32(16) + std::string("\x01\x00\x01\x00", 4) + le32(8000) + le32(8000) +
                          std::string("\x01\x00\x08\x00", 4);
        // Unsigned 8-bit samples have their middle at 0x80, so this is silence.
        std::string data = std::string("data") + le32(800) + std::string(800, '\x80');
        // The RIFF size leaves out its own 8 bytes and counts the rest: 4 for "WAVE", 24 for the
        // format chunk and 808 for the data chunk, 836 in all. The stream is a temporary, so the
        // file is flushed and closed when the statement ends.
        std::ofstream(p, std::ios::binary) << "RIFF" << le32(static_cast<uint32_t>(4 + fmt.size() + data.size())) << "WAVE"
                                           << fmt << data;
    }
};

TEST_F(ClipReaderTest, ClipsAreReadByName) {
    json j = json::parse(R"({"hit": "beep", "none": "", "missing": "x", "path": "../audio/beep", "number": 3})");
    eng::DataReader r(j, "scenes/GameMain.json", eng::ReadMode::Lenient);
    // `none` starts with a clip so that the check further down proves the read cleared it;
    // starting without one, it would pass even if the read did nothing. Clearing it this way is no
    // error, and no warning for it is expected.
    std::shared_ptr<eng::AudioClip> hit, none = eng::AudioClip::Create("old", 1), missing, path, number;
    r.Field("hit", hit);
    r.Field("none", none);
    r.Field("missing", missing);
    // The path leads to the beep file that exists, yet it is refused: a clip is given by its name
    // and not by a way through the folders.
    r.Field("path", path);
    r.Field("number", number);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->name, "beep");
    EXPECT_FALSE(none);
    EXPECT_FALSE(missing);
    EXPECT_FALSE(path);
    const std::vector<std::string> expected = {
        "scenes/GameMain.json: field \"missing\": expected the name of a sound in audio/ (.wav or .ogg), got \"x\"; using no sound",
        "scenes/GameMain.json: field \"path\": expected the name of a sound in audio/ (.wav or .ogg), got \"../audio/beep\"; using no sound",
        "scenes/GameMain.json: field \"number\": expected the name of a sound in audio/ (.wav or .ogg), got 3; using no sound",
    };
    EXPECT_EQ(Warnings(), expected);
    // Only the reader's lines: the clip loader said nothing of its own.
    for (const auto& l : eng::logging::Captured()) EXPECT_NE(l.level, eng::LogLevel::Error) << l.text;
}

}  // namespace

namespace {

// Files in place of JSON files: each failure names the file and its cause.
TEST(JsonFileTest, EveryFailureNamesTheFileAndItsCause) {
    // Each case is loaded from its real path but under the label f.json, and the messages must use
    // the label.
    const auto dir = std::filesystem::temp_directory_path() / ("ks_json_file_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "folder.json");
    std::ofstream(dir / "broken.json") << "{\"a\": ";
    // The comma after the first value is missing. The parser notices at the next string, "b",
    // which ends at column 20, the position in the expected message.
    std::ofstream(dir / "secret.json") << "{\"key\": \"s3cr3t\" \"b\": 1}";
    struct Case {
        const char* name;
        bool showText;
        const char* message;
    } cases[] = {
        {"absent.json", true, "f.json: file not found"},
        {"folder.json", true, "f.json: a directory stands where the JSON file should be"},
        {"broken.json", true, "f.json: not valid JSON: [json.exception.parse_error.101]"},
        {"secret.json", false, "f.json: not valid JSON at line 1, column 20"},
    };
    for (const Case& c : cases) {
        try {
            eng::DataAssets::LoadJson(dir / c.name, "f.json", eng::ReadMode::Strict, c.showText);
            ADD_FAILURE() << c.name << " loaded";
        } catch (const eng::DataError& e) {
            // Just the beginning is compared, because the JSON library's own description follows
            // in the case that shows it.
            EXPECT_TRUE(std::string(e.what()).starts_with(c.message)) << e.what();
            // Checked for each case, but it matters for the last: with showText false, the message
            // gives the position and must not quote the file's text, as the library's own error
            // would.
            EXPECT_EQ(std::string(e.what()).find("s3cr3t"), std::string::npos) << e.what();
        }
    }
    std::filesystem::remove_all(dir);
}

// A number too large for a double stops a strict parse; a lenient one reports only its field.
TEST_F(LenientReaderTest, AnOverflowingNumberFallsBackAlone) {
    // A double ends at about 1.8e308, so three of these numbers cannot be held, one of them inside
    // a list.
    const std::string text = R"({"a": 1e400, "list": [1, -1e999, 3], "name": 2e500, "b": 2})";
    // The strict parse throws before any field is read, even if nobody would have asked for the
    // number.
    EXPECT_THROW(eng::DataAssets::ParseJson(text, "s.json"), eng::DataError);
    // The lenient parse keeps the document and leaves a mark with the number's original text where
    // it stood. The reader then treats the mark as a broken value, which is why the warnings can
    // show 1e400 instead of infinity.
    json j = eng::DataAssets::ParseJson(text, "s.json", eng::ReadMode::Lenient);
    eng::DataReader r(j, "s.json", eng::ReadMode::Lenient);
    double a = 5, b = 0;
    std::vector<double> list;
    std::string name = "x";
    r.Field("a", a);
    r.Field("b", b);
    r.Field("list", list);
    r.Field("name", name);  // the mark is no text either
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(list, (std::vector<double>{1, 3}));
    EXPECT_EQ(name, "x");
    const std::vector<std::string> expected = {
        "s.json: field \"a\": expected a finite number, got 1e400; using 5",
        "s.json: field \"list[1]\": expected a finite number, got -1e999; left out",
        "s.json: field \"name\": expected a string, got 2e500; using \"x\"",
    };
    EXPECT_EQ(Warnings(), expected);
}

TEST_F(LenientReaderTest, HiddenValuesNameOnlyTheirType) {
    json j = json::parse(R"({"key": 12345, "inner": {"id": ["s3cr3t"]}})");
    eng::DataReader r(j, "keys.json", eng::ReadMode::Lenient);
    // This has to come before the reads and before Child: the setting passes to the child reader,
    // as the second warning shows. The warnings then give the JSON type in place of the value,
    // though the default in use is still printed.
    r.HideValues();
    std::string key, id;
    r.Field("key", key);
    r.Child("inner").Field("id", id);
    const std::vector<std::string> expected = {
        "keys.json: field \"key\": expected a string, got number (not shown); using \"\"",
        "keys.json: field \"inner.id\": expected a string, got array (not shown); using \"\"",
    };
    EXPECT_EQ(Warnings(), expected);
}

}  // namespace
