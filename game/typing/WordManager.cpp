#include "typing/WordManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "typing/TextUnits.h"

namespace game {

void WordManager::Awake() {
    if (!SingletonAwake()) return;
    wordData = WordData{};
    auto text = eng::Resources::LoadText(kWordListResource);
    if (!text) {
        // Play goes on: every draw then fails and the targets stay without words.
        eng::LogError("WordManager: the word list \"{}\" could not be loaded; no words to hand out",
                      kWordListResource);
        return;
    }
    ReadWordList(*text, wordData);
}

void WordManager::OnDestroy() { SingletonOnDestroy(); }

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
            std::string piece = line.substr(begin, comma == std::string::npos ? std::string::npos : comma - begin);
            size_t length = TextUnits::Length(piece);
            if (length >= 3 && length <= 8) {
                std::vector<std::string>& list = *byLength[length - 3];
                // A draw picks an index as a 32-bit number: the list stays well inside that.
                if (list.size() < kMaxWordsPerLength) {
                    list.push_back(std::move(piece));
                } else if (!reported[length - 3]) {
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
        eng::LogError("WordManager: no word of {} letters in \"{}\" for word level {}", letterLevel + 2,
                      kWordListResource, wordLevel);
        return {};
    }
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
