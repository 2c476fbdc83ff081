/*
 * Loads the comma-separated word list into one list per word length, from three to eight letters,
 * and hands out random words from it. Awake reads the text, turns down UTF-16, fills the lists
 * with ReadWordList and logs what CheckWordList finds in text and lists. GetWord then turns a word
 * level into a letter level, picks that level's list and draws one word from it. A letter level is
 * the word length minus two, while list and flag arrays are indexed by the length minus three. The
 * reportedEmpty flags, shared by loading and drawing, keep an empty list from being logged at
 * every draw.
 */
#include "typing/WordManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "typing/TextUnits.h"

namespace game {

namespace {
// A byte no word holds: C0 controls but the tab, and DEL.
bool IsBinaryByte(unsigned char c) { return (c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7f; }

// The length of the valid UTF-8 sequence at `at`, or 0.
size_t Utf8Length(const std::string& s, size_t at) {
    // The top bits of the lead byte give the length: 0xC3 shifted right by 5 is 0x6, so two bytes
    // are expected. A continuation byte such as 0x80 matches no pattern and gives 0. The caller
    // must pass a position inside the text.
    const unsigned char c = static_cast<unsigned char>(s[at]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
    // A sequence cut off by the end of the text counts as broken, which also keeps the loop below
    // inside the string.
    if (n == 0 || at + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[at + k]) & 0xc0) != 0x80) return 0;
    return n;
}

// Indexed by word length minus three, in the same order as the list arrays below.
const char* const kLengthNames[6] = {"3", "4", "5", "6", "7", "8"};
}  // namespace

void WordManager::Awake() {
    // A manager that is not the registered one stops here, before it reads the word list.
    if (!SingletonAwake()) return;
    wordData = WordData{};
    auto text = eng::Resources::LoadText(kWordListResource);
    if (!text) {
        // Play goes on: every draw then fails and the targets stay without words.
        eng::LogError("WordManager: the word list \"{}\" could not be loaded; no words to hand out",
                      kWordListResource);
        // The flags stay clear on this path, so each length is still reported once, at its first
        // failed draw.
        return;
    }
    const std::string file = std::string("text/") + kWordListResource + ".txt";
    if (IsUtf16(*text)) {
        eng::LogError("{}: the word list is UTF-16 text; expected ASCII or UTF-8 words separated by commas; "
                      "no words to hand out",
                      file);
        // The message above covers all six lengths, so later draws return an empty word without
        // logging again.
        for (bool& r : reportedEmpty) r = true;
        return;
    }
    // Must run before CheckWordList, which counts the words in the filled lists.
    ReadWordList(*text, wordData);
    // Said once here, not at every draw that meets an empty list.
    for (const std::string& line : CheckWordList(*text, wordData, file)) eng::LogError("{}", line);
    const std::vector<std::string>* lists[] = {&wordData.letter3Word, &wordData.letter4Word, &wordData.letter5Word,
                                               &wordData.letter6Word, &wordData.letter7Word, &wordData.letter8Word};
    for (size_t i = 0; i < 6; ++i) reportedEmpty[i] = lists[i]->empty();
}

bool WordManager::IsUtf16(const std::string& text) {
    if (text.size() >= 2 && ((text[0] == '\xFF' && text[1] == '\xFE') || (text[0] == '\xFE' && text[1] == '\xFF')))
        return true;
    // ASCII in 16-bit units: every other byte is zero.
    size_t zeros = 0, n = std::min<size_t>(text.size(), 64);
    for (size_t i = 0; i < n; ++i) zeros += text[i] == '\0';
    // At least a third of the first 64 bytes must be zero: 22 zeros pass (66 >= 64), 21 do not
    // (63). ASCII in 16-bit units has 32. Texts under four bytes are too short to judge.
    return n >= 4 && zeros * 3 >= n;
}

std::vector<std::string> WordManager::CheckWordList(const std::string& text, const WordData& words,
                                                    const std::string& file) {
    std::vector<std::string> out;
    // Binary bytes and broken UTF-8 (the pieces holding them are left out when read).
    size_t line = 1;
    std::string firstNonAscii;
    size_t nonAscii = 0;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // A CR directly before an LF is skipped, so CR LF counts as one line end, and a lone CR or
        // LF as one too.
        if (c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) ++line;
        const size_t n = Utf8Length(text, i);
        if (IsBinaryByte(c) || n == 0) {
            out.push_back(fmt::format("{}: line {}: binary data (byte 0x{:02x}); expected words separated by commas; "
                                      "the words holding such bytes are left out",
                                      file, line, c));
            // Only the first bad byte is reported, so a wholly binary file gives one message
            // instead of thousands.
            break;
        }
        // Steps over the whole sequence, so its continuation bytes are never tested as lead bytes.
        i += n;
    }
    // Words a keyboard of plain letters may not type.
    for (const auto* list : {&words.letter3Word, &words.letter4Word, &words.letter5Word, &words.letter6Word,
                             &words.letter7Word, &words.letter8Word})
        for (const std::string& w : *list)
            if (std::any_of(w.begin(), w.end(), [](char ch) { return static_cast<unsigned char>(ch) >= 0x80; })) {
                if (nonAscii++ == 0) firstNonAscii = w;
            }
    if (nonAscii > 0)
        out.push_back(fmt::format("{}: {} word{} hold letters outside ASCII (the first: \"{}\"); they are kept, "
                                  "but a player's keyboard may not type them",
                                  file, nonAscii, nonAscii == 1 ? "" : "s", firstNonAscii));
    // Lengths without a word: the levels that draw them would get none.
    const std::vector<std::string>* lists[] = {&words.letter3Word, &words.letter4Word, &words.letter5Word,
                                               &words.letter6Word, &words.letter7Word, &words.letter8Word};
    std::string missing;
    size_t total = 0;
    for (size_t i = 0; i < 6; ++i) {
        total += lists[i]->size();
        // Builds a list such as "4, 8"; the separator is left out before the first entry.
        if (lists[i]->empty()) missing += std::string(missing.empty() ? "" : ", ") + kLengthNames[i];
    }
    // An entirely empty vocabulary gets this one message in place of a list of all six lengths.
    if (total == 0)
        out.push_back(fmt::format("{}: holds no word of 3 to 8 letters; no words to hand out", file));
    else if (!missing.empty())
        out.push_back(fmt::format("{}: no word of {} letters; enemies drawing such a word get none", file, missing));
    return out;
}

void WordManager::OnDestroy() { SingletonOnDestroy(); }

// Appends to `out` without clearing it, so the caller passes empty lists for a fresh load.
// Repeated words are kept, and each copy raises that word's chance in a draw.
void WordManager::ReadWordList(const std::string& text, WordData& out) {
    std::vector<std::string>* byLength[] = {&out.letter3Word, &out.letter4Word, &out.letter5Word,
                                            &out.letter6Word, &out.letter7Word, &out.letter8Word};
    bool reported[6] = {};
    const std::vector<std::string> lines = eng::Resources::SplitLines(text);
    for (size_t lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
        const std::string& line = lines[lineIndex];
        size_t begin = 0;
        while (true) {
            size_t comma = line.find(',', begin);
            // For "cat,,horse" the pieces are "cat", an empty one and "horse". The empty piece has
            // length 0 and is dropped by the range test below, as is the one after a trailing
            // comma.
            std::string piece = line.substr(begin, comma == std::string::npos ? std::string::npos : comma - begin);
            // Counts 16-bit units, not bytes: "über" takes five bytes in UTF-8 but counts as four
            // letters.
            size_t length = TextUnits::Length(piece);
            bool clean = true;
            for (size_t i = 0; clean && i < piece.size();) {
                const size_t n = Utf8Length(piece, i);
                clean = n > 0 && !IsBinaryByte(static_cast<unsigned char>(piece[i]));
                i += n == 0 ? 1 : n;
            }
            if (clean && length >= 3 && length <= 8) {
                std::vector<std::string>& list = *byLength[length - 3];
                // A draw picks an index as a 32-bit number: the list stays well inside that.
                if (list.size() < kMaxWordsPerLength) {
                    list.push_back(std::move(piece));
                } else if (!reported[length - 3]) {
                    // One warning for each length, at the first word over the limit; shorter and
                    // longer words go on being collected.
                    reported[length - 3] = true;
                    eng::LogWarning("{}: line {}: more than {} words of {} letters; the rest are left out",
                                    kWordListResource, lineIndex + 1, kMaxWordsPerLength, length);
                }
            }
            if (comma == std::string::npos) break;
            begin = comma + 1;
        }
    }
}

std::string WordManager::GetWord(int32_t wordLevel) {
    int32_t letterLevel = 1;
    // The upper bound is left out of a draw, as the index draw below also needs. Level 1 thus
    // gives 3 or 4 letters, level 2 gives 3 to 5, level 3 gives 3 to 6, level 4 gives 3 to 7,
    // level 5 gives 5 to 7, level 6 gives 8, and any other level gives 3. The length is drawn
    // before the word, so the size of a list does not change how often its length comes up.
    switch (wordLevel) {
        case 1: letterLevel = eng::Random::Range(1, 3); break;
        case 2: letterLevel = eng::Random::Range(1, 4); break;
        case 3: letterLevel = eng::Random::Range(1, 5); break;
        case 4: letterLevel = eng::Random::Range(1, 6); break;
        case 5: letterLevel = eng::Random::Range(3, 6); break;
        case 6: letterLevel = 6; break;
        default: letterLevel = eng::Random::Range(1, 2); break;
    }
    const std::vector<std::string>& list = GetWordToLetterLevel(letterLevel);
    // The lists never hold an empty word, so one draw is enough; an empty list ends the draw.
    if (list.empty()) {
        // An empty length is reported once (at load, where the list is checked), not at every draw.
        bool& reported = reportedEmpty[std::clamp(letterLevel, 1, 6) - 1];
        if (!reported)
            eng::LogError("WordManager: no word of {} letters in \"{}\" for word level {}", letterLevel + 2,
                          kWordListResource, wordLevel);
        reported = true;
        return {};
    }
    // The size itself is never drawn, so the index stays inside the list; the list must not be
    // empty here.
    int32_t index = eng::Random::Range(0, static_cast<int32_t>(list.size()));
    return list[static_cast<size_t>(index)];
}

std::vector<std::string>& WordManager::GetWordToLetterLevel(int32_t letterLevel) {
    switch (letterLevel) {
        case 2: return wordData.letter4Word;
        case 3: return wordData.letter5Word;
        case 4: return wordData.letter6Word;
        case 5: return wordData.letter7Word;
        case 6: return wordData.letter8Word;
        default: return wordData.letter3Word;
    }
}

}  // namespace game
