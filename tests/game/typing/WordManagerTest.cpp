/*
 * Checks how a word list is parsed and how words are then drawn from it by level. The format tests
 * hand text straight to ReadWordList and need no engine, file or manager. The manager tests put a
 * list in a temporary assets folder first and then call Instance(), because the manager reads its
 * list once, when it is created. Several of them also look at the captured log, since a bad list
 * is reported at load while a failed draw just returns an empty string.
 */
#include "typing/WordManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "WordListDir.h"
#include "engine/core/Log.h"
#include "support/EngineFixture.h"

namespace {

using game::WordManager;
using Words = std::vector<std::string>;

// Parses into a new WordData each time, so words from one call can't show up in the next.
WordManager::WordData Read(const std::string& text) {
    WordManager::WordData d;
    WordManager::ReadWordList(text, d);
    return d;
}

// ---- reading the list ---------------------------------------------------------------------------

TEST(WordListFormat, EmptyPiecesDropAndWordsKeepOrderByLength) {
    // The two commas in a row enclose an empty piece, which is dropped without disturbing its
    // neighbours.
    auto d = Read("cat,dog,,bird");
    EXPECT_EQ(d.letter3Word, (Words{"cat", "dog"}));
    EXPECT_EQ(d.letter4Word, (Words{"bird"}));
}

TEST(WordListFormat, PiecesAreNeitherTrimmedNorCaseFolded) {
    // Commas and line breaks both end a piece. The blank and the tab count as characters, so "
    // cat" and "tab\t" are four long, and the second "Cat" is kept because duplicates stay.
    auto d = Read(" cat,Cat\ncat\nCat,tab\t");
    EXPECT_EQ(d.letter3Word, (Words{"Cat", "cat", "Cat"}));
    EXPECT_EQ(d.letter4Word, (Words{" cat", "tab\t"}));
}

TEST(WordListFormat, OnlyThreeToEightCharactersAreKept) {
    // The pieces are 1 to 10 characters long with a gap at 10 and 11, ending in one of 12. Lengths
    // 1, 2, 9 and 12 belong to no list and vanish.
    auto d = Read("a,ab,abc,abcd,abcde,abcdef,abcdefg,abcdefgh,abcdefghi,abcdefghijkl");
    EXPECT_EQ(d.letter3Word, (Words{"abc"}));
    EXPECT_EQ(d.letter4Word, (Words{"abcd"}));
    EXPECT_EQ(d.letter5Word, (Words{"abcde"}));
    EXPECT_EQ(d.letter6Word, (Words{"abcdef"}));
    EXPECT_EQ(d.letter7Word, (Words{"abcdefg"}));
    EXPECT_EQ(d.letter8Word, (Words{"abcdefgh"}));
}

TEST(WordListFormat, LengthCountsSixteenBitUnitsNotBytes) {
    // "café" is five bytes but four units; the musical G clef takes two units.
    auto d = Read("caf\xC3\xA9,\xF0\x9D\x84\x9E" "ab");
    // Counted in bytes these would be five and six long and land in other lists. The second
    // literal is split in two because the letters a and b would otherwise be read as part of the
    // hex escape.
    EXPECT_EQ(d.letter4Word, (Words{"caf\xC3\xA9", "\xF0\x9D\x84\x9E" "ab"}));
}

// A draw indexes a list with a 32-bit number; a huge list is cut where it is read, and said so.
TEST(WordListFormat, AListTooLongForOneLengthIsCutWithAWarning) {
    // Capturing starts before the list is built so that the warning from reading it can be looked
    // up below.
    eng::logging::BeginCapture();
    std::string text;
    // Five words over the limit, so a list that simply kept everything would fail the size check.
    const size_t n = WordManager::kMaxWordsPerLength + 5;
    // Each word takes four bytes, three letters and a separator; the extra 16 leave room for the
    // last line.
    text.reserve(n * 4 + 16);
    for (size_t i = 0; i < n; ++i) {
        // The three letters count up in base 26 and start again after 17576 words, so the text
        // holds many duplicates, and these count towards the limit too.
        text += static_cast<char>('a' + i % 26);
        text += static_cast<char>('a' + i / 26 % 26);
        text += static_cast<char>('a' + i / 676 % 26);
        text += i % 1000 == 999 ? '\n' : ',';
    }
    // Comes after the cut, to show that a full list of one length doesn't stop the reading of
    // others.
    text += "\nbird";
    auto d = Read(text);
    EXPECT_EQ(d.letter3Word.size(), WordManager::kMaxWordsPerLength);
    EXPECT_EQ(d.letter4Word, (Words{"bird"}));
    EXPECT_TRUE(eng::logging::CapturedContains("english_wordlist: line 101: more than 100000 words of 3 letters",
                                               eng::LogLevel::Warning));
    eng::logging::EndCapture();
}

TEST(WordListFormat, EveryLineEndingReadsAlike) {
    // A carriage return left on a word would make it one longer: "dog" would turn up among the
    // four-letter words and "bird" would leave them.
    const std::map<std::string, std::string> endings = {
        {"LF", "cat,dog\nbird\nfrog"}, {"CR", "cat,dog\rbird\rfrog"},
        {"CRLF", "cat,dog\r\nbird\r\nfrog\r\n"}, {"mixed", "cat,dog\r\nbird\rfrog\n"}};
    for (const auto& [name, text] : endings) {
        auto d = Read(text);
        EXPECT_EQ(d.letter3Word, (Words{"cat", "dog"})) << name;
        EXPECT_EQ(d.letter4Word, (Words{"bird", "frog"})) << name;
    }
}

TEST(WordListFormat, EmptyTextGivesEmptyLists) {
    // Separators alone, in whatever mix, yield no words and no empty strings.
    for (const char* text : {"", "\n\n", ",,,", "\r\n,\r\n"}) {
        auto d = Read(text);
        EXPECT_TRUE(d.letter3Word.empty() && d.letter4Word.empty() && d.letter8Word.empty()) << text;
    }
}

// ---- loading and drawing ------------------------------------------------------------------------

class WordManagerTest : public test::EngineFixture {};

TEST_F(WordManagerTest, LoadsTheResourceOnceAtCreationWithoutItsByteOrderMark) {
    // Left in place, the mark would count as one more unit and make "cat" a four-letter word. The
    // folder has to exist before the first Instance() call, which does the loading.
    test::WordListDir dir(std::string("\xEF\xBB\xBF" "cat,bird\r\nhorse\r\n"));
    WordManager* wm = WordManager::Instance();
    EXPECT_EQ(wm->GetWordData().letter3Word, (Words{"cat"}));
    EXPECT_EQ(wm->GetWordData().letter4Word, (Words{"bird"}));
    EXPECT_EQ(wm->GetWordData().letter5Word, (Words{"horse"}));
    // "zebra" has five letters like "horse", so a second load would show in the very list checked
    // below.
    dir.Write("zebra");
    EXPECT_EQ(WordManager::Instance(), wm);
    EXPECT_EQ(wm->GetWordData().letter5Word, (Words{"horse"}));
}

TEST_F(WordManagerTest, MissingResourceIsLoggedAndDrawsFailWithoutStoppingPlay) {
    test::WordListDir dir;  // no word list written
    WordManager* wm = WordManager::Instance();
    EXPECT_TRUE(eng::logging::CapturedContains("english_wordlist", eng::LogLevel::Error));
    // Level 1 could draw from two lengths and level 6 from one; with no words both give an empty
    // string.
    EXPECT_EQ(wm->GetWord(1), "");
    EXPECT_EQ(wm->GetWord(6), "");
    // The frames run to show that the failed load leaves the manager alive in the running game.
    Frames(2);
    EXPECT_TRUE(eng::IsAlive(wm));
}

TEST_F(WordManagerTest, DrawFromAnEmptyListEndsWithNoWordAndTheLoadSaidWhy) {
    eng::logging::BeginCapture();
    test::WordListDir dir(std::string("cat,dog,owl"));
    WordManager* wm = WordManager::Instance();
    EXPECT_TRUE(eng::logging::CapturedContains("text/english_wordlist.txt: no word of 4, 5, 6, 7, 8 letters",
                                               eng::LogLevel::Error));
    // Starts a new capture, so that the error from the load isn't counted against the draws.
    eng::logging::BeginCapture();
    EXPECT_EQ(wm->GetWord(6), "");
    EXPECT_EQ(wm->GetWord(6), "");
    // The text after the check is evaluated just when the check fails, and then there is at least
    // one entry to index.
    EXPECT_TRUE(eng::logging::Captured().empty()) << eng::logging::Captured()[0].text;
    // The three-letter list still serves the levels that can reach it.
    EXPECT_EQ(wm->GetWord(0).size(), 3u);
}

// A broken list is reported once, at load, with the file and the cause; draws add nothing.
TEST_F(WordManagerTest, ABrokenListIsNamedOnceAtLoad) {
    using namespace std::string_literals;
    // The text is a std::string because some cases contain zero bytes. Their literals carry the s
    // suffix, without which the text would end at the first zero.
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"empty", "", "text/english_wordlist.txt: holds no word of 3 to 8 letters; no words to hand out"},
        {"binary", "cat,dog\nbi\x01rd,\x00\x00\x07\x03"s,
         "text/english_wordlist.txt: line 2: binary data (byte 0x01)"},
        {"broken UTF-8", "cat,\xC3(x,horse", "text/english_wordlist.txt: line 1: binary data (byte 0xc3)"},
        {"UTF-16", "\xFF\xFE" "c\0a\0t\0,\0b\0i\0r\0d\0"s,
         "text/english_wordlist.txt: the word list is UTF-16 text"},
        {"UTF-16 without a mark", "c\0a\0t\0,\0b\0i\0r\0d\0"s,
         "text/english_wordlist.txt: the word list is UTF-16 text"},
        {"non-ASCII", "cat,caf\xC3\xA9,horse,turtle,giraffe,elephant",
         "text/english_wordlist.txt: 1 word hold letters outside ASCII (the first: \"caf\xC3\xA9\")"},
        {"one word", "horse", "text/english_wordlist.txt: no word of 3, 4, 6, 7, 8 letters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::logging::BeginCapture();
        {
            test::WordListDir dir(c.text);
            WordManager* wm = WordManager::Instance();
            EXPECT_TRUE(eng::logging::CapturedContains(c.message, eng::LogLevel::Error));
            // Counted after the load, so the comparison below sees just what the draws add.
            const size_t lines = eng::logging::Captured().size();
            for (int level = 0; level <= 6; ++level) wm->GetWord(level);
            EXPECT_EQ(eng::logging::Captured().size(), lines);
            // The next case needs a new manager, since this one won't read another file. It is
            // destroyed and a frame is run before the folder is taken away.
            eng::Destroy(wm->gameObject());
            Frames(1);
        }
    }
    // What a binary line holds besides the broken word is still read.
    WordManager::WordData d;
    // The broken piece and "frog" share a line, so this fails if the reader gives up on the whole
    // line.
    WordManager::ReadWordList("cat,dog\nbi\x01rd,frog"s, d);
    EXPECT_EQ(d.letter4Word, (Words{"frog"}));
}

// Shortest and longest word a level may draw, both included.
struct LevelRange {
    int32_t level;
    size_t minLength, maxLength;
};

TEST_F(WordManagerTest, EachWordLevelDrawsEveryLengthOfItsRangeAndNoOther) {
    // Two words for each length from 3 to 8, so no draw can fail for want of a word.
    test::WordListDir dir(std::string("cat,dog,bird,lamp,horse,zebra,turtle,parrot,giraffe,dolphin,elephant,kangaroo"));
    WordManager* wm = WordManager::Instance();
    // Levels 1 to 4 start at three letters and reach one letter further each time. Levels outside
    // 1 to 6, negative ones included, fall back to three letters.
    const LevelRange table[] = {{1, 3, 4}, {2, 3, 5}, {3, 3, 6}, {4, 3, 7}, {5, 5, 7},
                                {6, 8, 8}, {0, 3, 3}, {-3, 3, 3}, {7, 3, 3}, {9, 3, 3}};
    for (const auto& row : table) {
        std::map<size_t, int> seen;
        // With five equally likely lengths, the most in this table, the chance that 400 draws miss
        // a given one is 0.8 to the power 400, which is practically zero.
        for (int i = 0; i < 400; ++i) ++seen[wm->GetWord(row.level).size()];
        EXPECT_EQ(seen.begin()->first, row.minLength) << "level " << row.level;
        EXPECT_EQ(seen.rbegin()->first, row.maxLength) << "level " << row.level;
        // The map is sorted, so its ends give the shortest and longest length, and its size shows
        // there is no gap: level 4 must have seen 7 - 3 + 1 = 5 lengths.
        EXPECT_EQ(seen.size(), row.maxLength - row.minLength + 1) << "level " << row.level;
    }
}

TEST_F(WordManagerTest, LengthIsChosenBeforeTheWordWhateverTheListSizes) {
    std::string text;
    // Drawn evenly over the 1001 words, "bird" would come about twice in 2000 draws. With the
    // length chosen first it comes about 1000 times.
    for (int i = 0; i < 1000; ++i) text += "cat,";
    text += "bird";
    test::WordListDir dir(text);
    WordManager* wm = WordManager::Instance();
    int fourLetters = 0;
    const int draws = 2000;
    for (int i = 0; i < draws; ++i) fourLetters += wm->GetWord(1) == "bird";
    // The bounds are 800 and 1200, about nine standard deviations from the expected 1000, so
    // chance alone won't fail the test.
    EXPECT_GT(fourLetters, draws * 2 / 5);
    EXPECT_LT(fourLetters, draws * 3 / 5);
}

TEST_F(WordManagerTest, DuplicateManagerRemovesItsOwnObjectAndLoadsNothing) {
    test::WordListDir dir(std::string("cat"));
    WordManager* first = WordManager::Instance();
    auto* other = eng::GameObject::Create("Second");
    auto* second = other->AddComponent<WordManager>();
    // No frame runs in between: the second object counts as dead as soon as AddComponent returns.
    EXPECT_FALSE(eng::IsAlive(other));
    EXPECT_TRUE(second->GetWordData().letter3Word.empty());
    EXPECT_EQ(WordManager::Instance(), first);
}

}  // namespace
