/*
 * Checks the parser that splits text with colour tags into runs, each with its colour and a flag
 * for whether a tag set it. One table drives the parsing test, and its rule is that whatever is
 * not a well-formed colour tag stays in the text as typed. Tag stripping and colour parsing are
 * then checked on their own.
 */
#include <gtest/gtest.h>

#include "engine/render/RichText.h"

namespace {

using eng::Color;

struct ExpectedRun {
    std::string text;
    Color color;
    bool overridden;
};
struct ParseCase {
    // Used only as the trace label, so a failure inside the shared loop names its case.
    const char* name;
    std::string input;
    std::vector<ExpectedRun> runs;
};

// No tag in the table asks for white, so a run that wrongly fell back to the base colour cannot
// pass for a tagged one.
const Color kBase = Color::White();
const Color kBlack = Color::Black();
const Color kRed = Color::Hex(0xff0000);

TEST(RichText, ParsesTagsIntoColouredRuns) {
    // In the nested case each closing tag returns to the colour around it: red, black, red, then
    // the base. A refused opening tag opens nothing, so its closing tag is a stray one and stays
    // too, which is why the plaid input comes back as a single run.
    const ParseCase cases[] = {
        {"plain", "hello", {{"hello", kBase, false}}},
        {"typed prefix", "<color=\"black\">ab</color>cde", {{"ab", kBlack, true}, {"cde", kBase, false}}},
        {"unquoted name", "<color=red>x</color>", {{"x", kRed, true}}},
        {"hex", "a<color=#00ff00>b</color>", {{"a", kBase, false}, {"b", Color::Hex(0x00ff00), true}}},
        {"quoted hex with alpha", "<color=\"#ff000080\">z</color>", {{"z", Color(1, 0, 0, 128 / 255.0f), true}}},
        {"nested", "<color=red>r<color=black>k</color>r</color>w",
         {{"r", kRed, true}, {"k", kBlack, true}, {"r", kRed, true}, {"w", kBase, false}}},
        {"unclosed runs to the end", "<color=red>abc", {{"abc", kRed, true}}},
        {"unknown colour kept as text", "<color=plaid>x</color>", {{"<color=plaid>x</color>", kBase, false}}},
        {"stray close kept", "a</color>b", {{"a</color>b", kBase, false}}},
        {"unknown tag kept", "<b>x</b>", {{"<b>x</b>", kBase, false}}},
        {"no closing bracket", "<color=red", {{"<color=red", kBase, false}}},
        {"less-than in text", "1 < 2 <color=red>x</color>", {{"1 < 2 ", kBase, false}, {"x", kRed, true}}},
        {"mismatched quotes", "<color=\"red'>x", {{"<color=\"red'>x", kBase, false}}},
        {"case-insensitive", "<COLOR=Black>x</Color>", {{"x", kBlack, true}}},
        {"empty", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto runs = eng::RichText::Parse(c.input, kBase);
        // This has to stop the test on a mismatch, because the loop below indexes both lists with
        // the same i.
        ASSERT_EQ(runs.size(), c.runs.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text);
            EXPECT_EQ(runs[i].color, c.runs[i].color);
            EXPECT_EQ(runs[i].colorOverridden, c.runs[i].overridden);
        }
    }
}

TEST(RichText, StripTagsKeepsMalformedOnes) {
    EXPECT_EQ(eng::RichText::StripTags("<color=\"black\">ab</color>cde"), "abcde");
    EXPECT_EQ(eng::RichText::StripTags("a</color>b"), "a</color>b");
}

TEST(RichText, ParseColorNamesAndHex) {
    Color c;
    EXPECT_TRUE(eng::RichText::ParseColor("black", c));
    EXPECT_EQ(c, Color::Black());
    // In the short form each digit stands for a doubled one, so #fff equals #ffffff.
    EXPECT_TRUE(eng::RichText::ParseColor("#fff", c));
    EXPECT_EQ(c, Color::White());
    EXPECT_TRUE(eng::RichText::ParseColor("#FF8000", c));
    EXPECT_EQ(c, Color::Hex(0xff8000));
    // Five digits fit none of the accepted lengths, which in these tests are 3, 6 and, with alpha,
    // 8.
    EXPECT_FALSE(eng::RichText::ParseColor("#12345", c));
    EXPECT_FALSE(eng::RichText::ParseColor("#gg0000", c));
    EXPECT_FALSE(eng::RichText::ParseColor("", c));
}

}  // namespace
