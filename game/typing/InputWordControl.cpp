/*
 * Runs one typing target from word to word. SetupAction asks WordManager for a word a frame after
 * Setup; SetWord keeps it as UTF-8 for display and as UTF-16 units for matching, and SetChara
 * compares an offered character with the unit at currentInputCount. A match moves that count
 * without drawing; Update sees it differ from buffInputCount and has Redraw rebuild the coloured
 * text and the mask. The last letter starts the display's fade-out, whose callback leads through
 * ChangeWord back to Setup.
 */
#include "typing/InputWordControl.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "typing/TextUnits.h"
#include "typing/WordManager.h"

namespace game {

void InputWordControl::Start() {
    isComplete = false;
    // ChangeWord leaves isPerfect and startInput alone, so on a re-entry target both carry over
    // from word to word.
    isPerfect = true;
    lastWord.clear();
    startInput = false;
}

void InputWordControl::Update() {
    if (currentInputCount != buffInputCount) Redraw();
}

void InputWordControl::Setup() {
    // Until the next word stands, a typed character would count against the finished word's
    // letters and then as the new word's first; SetChara ignores it while this routine runs.
    settingUp = StartCoroutine(SetupAction());
}

eng::Routine InputWordControl::SetupAction() {
    currentInputCount = 0;
    // The owner's first-frame code sets the word level and subscribes before the word is drawn.
    co_await eng::NextFrame();
    std::string next = WordManager::Instance()->GetWord(wordLevel);
    // With no word to give, the routine ends before subscribers or the display are touched, so a
    // previous word stays current.
    if (next.empty()) co_return;
    if (OnSetupAction.HasSubscribers()) OnSetupAction.Invoke();
    ResetDisplay();
    SetWord(next);
    // Drawn here because Update redraws only on a changed count, and a fresh target has both
    // counts at 0.
    if (useWordMask) {
        if (openWordText) openWordText->SetText(WordHead(2));
        SetCoverFilled();
    }
}

void InputWordControl::SetWord(const std::string& newWord) {
    word = newWord;
    splitWord = TextUnits::ToUtf16(newWord);
    SetDisplayText(newWord);
}

bool InputWordControl::SetChara(char16_t chara) {
    try {
        if (IsDestroyed() || !eng::IsAlive(gameObject()) || isComplete || settingUp.IsRunning() || !splitWord) return false;
        const std::u16string& letters = *splitWord;
        // The isComplete test above keeps a finished word's count from being used as an index; for
        // an empty word at(0) throws, and the handler below logs it and returns false.
        if (chara != letters.at(static_cast<size_t>(currentInputCount))) {
            // A miss before the first matched letter costs nothing: on a fresh target with "cat",
            // x then c keeps isPerfect, while c then x clears it.
            if (startInput) isPerfect = false;
            return false;
        }
        ++currentInputCount;
        if (static_cast<size_t>(currentInputCount) < letters.size()) {
            startInput = true;
            return true;
        }
        // Both are set before the fade-out and the callback, as ChangeWord tests isComplete and
        // subscribers can already read LastWord.
        lastWord = word;
        isComplete = true;
        // The fade-out starts before the owner hears of the finished word.
        ExecDisplay();
        if (OnCompleteAction.HasSubscribers()) OnCompleteAction.Invoke();
        return true;
    } catch (const std::exception& e) {
        size_t max = splitWord ? splitWord->size() : 0;
        eng::Log(fmt::format("current : {0} / max : {1}", currentInputCount, max));
        eng::Log(fmt::format("chara : {0}", TextUnits::ToUtf8(chara)));
        eng::LogError(e.what());
        eng::DebugBreak();
        return false;
    }
}

void InputWordControl::Redraw() {
    if (!splitWord) {
        // Matching the counts even without a word keeps Update from calling this again each frame.
        buffInputCount = currentInputCount;
        return;
    }
    const std::u16string& letters = *splitWord;
    // SetWord leaves the count alone, so it can exceed the length of a shorter new word; substr
    // below throws on a start past the end.
    size_t typed = std::min(static_cast<size_t>(currentInputCount), letters.size());
    std::string shown;
    // The tags around one letter take 23 bytes. With "cat" and one letter typed, c is wrapped and
    // "at" follows plain.
    shown.reserve(word.size() + typed * 24);
    for (size_t i = 0; i < typed; ++i)
        shown += fmt::format(fmt::runtime(kTypedLetterFormat), TextUnits::ToUtf8(letters[i]));
    shown += TextUnits::ToUtf8(letters.substr(typed));
    SetDisplayText(shown);
    buffInputCount = currentInputCount;
    if (useWordMask) {
        // The typed letters and the next two can be read.
        if (openWordText) openWordText->SetText(WordHead(static_cast<size_t>(currentInputCount) + 2));
        SetCoverFilled();
    }
}

std::string InputWordControl::WordHead(size_t count) const {
    if (!splitWord) return {};
    return TextUnits::ToUtf8(splitWord->substr(0, std::min(count, splitWord->size())));
}

void InputWordControl::SetCoverFilled() {
    if (!useWordMask) return;
    if (!wordTextGUI || !openWordText || !wordCover) {
        eng::LogError("InputWordControl on {}: the word mask needs wordTextGUI, openWordText and wordCover",
                      gameObject()->name);
        return;
    }
    float whole = wordTextGUI->Width();
    float open = openWordText->preferredWidth();
    // A word 200 wide with 50 readable gives (200 - 50) / 200 = 0.75 covered. The zero test avoids
    // a division by zero, and the clamp gives 0 when the readable text measures wider than the
    // whole.
    float fill = whole == 0.0f ? 0.0f : std::clamp((whole - open) / whole, 0.0f, 1.0f);
    if (eng::RectTransform* rect = wordCover->rectTransform())
        rect->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Horizontal, whole);
    // The cover hides the letters beyond the readable part, so it fills from the word's far end.
    wordCover->type = eng::Image::Type::Filled;
    wordCover->fillMethod = eng::Image::FillMethod::Horizontal;
    wordCover->fillOrigin = static_cast<int>(eng::Image::OriginHorizontal::Right);
    wordCover->SetFillAmount(fill);
}

void InputWordControl::ChangeWord() {
    if (useReEntryFlag && isComplete) {
        Setup();
        isComplete = false;
    }
}

// ---- the active display ---------------------------------------------------------------------------

void InputWordControl::ResetDisplay() {
    WithDisplay([](auto& d) { d.Reset(); });
}

void InputWordControl::SetDisplayText(const std::string& text) {
    WithDisplay([&](auto& d) { d.SetText(text); });
}

void InputWordControl::ExecDisplay() {
    bool shown = false;
    // The callback may run after this component is gone, so it holds a Ref and checks it instead
    // of capturing this.
    eng::Ref<InputWordControl> self = this;
    WithDisplay([&](auto& d) {
        shown = true;
        d.Exec([self] {
            if (InputWordControl* me = self.Get()) me->ChangeWord();
        });
    });
    // Without a display no callback is handed over, so ChangeWord does not run and a re-entry
    // target stays on its finished word.
    if (!shown) eng::LogError("InputWordControl on {}: no word display to fade out", gameObject()->name);
}

void InputWordControl::TweenKill() {
    WithDisplay([](auto& d) { d.Kill(); });
}

void InputWordControl::SetActive(bool on) {
    WithDisplay([on](auto& d) { d.SetActive(on); });
}

void InputWordControl::HalfAlpha() {
    WithDisplay([](auto& d) { d.HalfAlpha(); });
}

void InputWordControl::NoAlpla() {
    WithDisplay([](auto& d) { d.FullAlpha(); });
}

}  // namespace game
