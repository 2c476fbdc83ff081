// The word state of one typing target: draws its word, matches typed characters, colours the
// typed part and reports the finished word.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "typing/WordoutEffect.h"
#include "typing/WordoutEffectUI.h"

namespace game {

class InputWordControl : public eng::Component {
public:
    // How a typed letter is shown; {0} is the letter.
    static constexpr const char* kTypedLetterFormat = "<color=\"black\">{0}</color>";

    // ---- scene values ----------------------------------------------------------------------
    // The world-space word display, used while the mask is off.
    eng::Ref<WordoutEffect> wordText;
    // Draws a new word after each finished one.
    bool useReEntryFlag = false;
    // Fired each time a new word is set, before it is shown.
    eng::Action<> OnSetupAction;
    // Fired when the last letter is typed.
    eng::Action<> OnCompleteAction;
    // Shows the word on a canvas with only the typed letters and the next two readable.
    bool useWordMask = false;
    // マスク使用時の情報 (used with the mask on)
    // The canvas word display.
    eng::Ref<WordoutEffectUI> wordTextGUI;
    // The readable part of the word.
    eng::Ref<eng::Text> openWordText;
    // The cover over the part that cannot be read yet.
    eng::Ref<eng::Image> wordCover;

    // Every target starts perfect, not begun and not complete.
    void Start() override;
    // Re-colours the typed letters when the typed count changed since the last redraw.
    void Update() override;

    // Begins this target's word; the word is drawn one frame later.
    void Setup();
    // Makes `newWord` the current word and shows it.
    void SetWord(const std::string& newWord);
    // Offers one typed character; true when it was this word's next letter. Ignored while a new
    // word is being drawn.
    bool SetChara(char16_t chara);

    // The word level the target draws its words with.
    int32_t WordLevel() const { return wordLevel; }
    // Sets the word level for the next words drawn.
    void SetWordLevel(int32_t level) { wordLevel = level; }
    // The last finished word (empty until one is finished).
    const std::string& LastWord() const { return lastWord; }
    // No wrong character since typing of this target began.
    bool IsPerfect() const { return isPerfect; }

    // Stops the word display's tweens.
    void TweenKill();
    // Shows or hides the word display.
    void SetActive(bool on);
    // Dims the word display behind other words.
    void HalfAlpha();
    // Restores the word display to full alpha.
    void NoAlpla();

    // The current word (empty before the first one).
    const std::string& Word() const { return word; }
    // Whether a word has been set yet.
    bool HasWord() const { return splitWord.has_value(); }
    // Letters of the current word typed so far.
    int32_t CurrentInputCount() const { return currentInputCount; }
    // Whether the current word has been typed to its end.
    bool IsComplete() const { return isComplete; }
    // Whether a correct letter other than the last has been typed.
    bool StartInput() const { return startInput; }

private:
    eng::Routine SetupAction();
    // Follows the fade-out: a re-entry target begins its next word.
    void ChangeWord();
    // Sizes the cover to the whole word and fills it over the part not yet readable.
    void SetCoverFilled();
    // Rebuilds the shown text from the typed count.
    void Redraw();
    // The readable part in mask mode: the first `count` letters, cut at the word's end.
    std::string WordHead(size_t count) const;
    void ResetDisplay();
    void SetDisplayText(const std::string& text);
    void ExecDisplay();
    // Runs `f` on the display in use (the canvas one with the mask, else the world one), if set.
    template <class F>
    void WithDisplay(F&& f) {
        if (useWordMask) {
            if (WordoutEffectUI* d = wordTextGUI.Get()) f(*d);
        } else if (WordoutEffect* d = wordText.Get()) {
            f(*d);
        }
    }

    std::string word;
    std::optional<std::u16string> splitWord;
    std::string lastWord;
    int32_t wordLevel = 0;
    bool isComplete = false;
    int32_t currentInputCount = 0;
    int32_t buffInputCount = 0;
    bool isPerfect = true;
    bool startInput = false;
    // The set-up routine; while it waits for its word, characters belong to no word.
    eng::RoutineHandle settingUp;
};

}  // namespace game
