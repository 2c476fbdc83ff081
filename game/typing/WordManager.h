// The game's English vocabulary: loads the word list once and hands out a random word by level.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"

namespace game {

class WordManager : public SceneSingleton<WordManager> {
public:
    // The words sorted by length, each list in the order the words stand in the word list.
    struct WordData {
        std::vector<std::string> letter3Word;
        std::vector<std::string> letter4Word;
        std::vector<std::string> letter5Word;
        std::vector<std::string> letter6Word;
        std::vector<std::string> letter7Word;
        std::vector<std::string> letter8Word;
    };

    // Name of the text resource the words come from.
    static constexpr const char* kWordListResource = "english_wordlist";
    // Most words kept of one length (further ones are reported and left out).
    static constexpr size_t kMaxWordsPerLength = 100000;

    // Loads the word list (a duplicate manager removes its own object instead).
    void Awake() override;
    // Forgets the registered manager when it is this one.
    void OnDestroy() override;

    // A random word for a target of this word level; empty when no word of the chosen length exists.
    std::string GetWord(int32_t wordLevel);

    // Sorts the words of a word-list text (lines of comma-separated words) into `out` by length,
    // at most kMaxWordsPerLength of each length.
    static void ReadWordList(const std::string& text, WordData& out);

    // What is wrong with a word list, one line each, naming `file` and the line: text that is
    // UTF-16 or binary, words outside ASCII, and lengths without a word (whose draws would fail).
    // Empty for a sound list.
    static std::vector<std::string> CheckWordList(const std::string& text, const WordData& words,
                                                  const std::string& file);
    // Whether the text is UTF-16 (a byte-order mark, or the zero bytes of ASCII in 16-bit units).
    static bool IsUtf16(const std::string& text);

    // The loaded lists.
    const WordData& GetWordData() const { return wordData; }

private:
    // The list for a letter level 1..6 (3..8 letters); any other level gives the three-letter list.
    std::vector<std::string>& GetWordToLetterLevel(int32_t letterLevel);

    WordData wordData;
    // Lengths whose empty list was already reported (at load or at a first draw).
    bool reportedEmpty[6] = {};
};

}  // namespace game
