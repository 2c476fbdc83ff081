#include "core/TypescriptEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "typing/TextUnits.h"

namespace game {

void TypescriptEffect::OnEnable() {
    _textUI = GetComponent<eng::Text>();
    if (!_textUI) eng::LogError("TypescriptEffect: \"{}\" has no text element", name());
    // Disabling only the component leaves its routine running; a new enabling restarts the reveal
    // instead of letting two reveals write the same text.
    StopCoroutine(reveal_);
    reveal_ = StartCoroutine(Typescript());
}

eng::Routine TypescriptEffect::Typescript() {
    std::u16string shown;
    if (eng::Text* t = _textUI.Get()) t->SetText("");
    for (char16_t unit : TextUnits::ToUtf16(_text)) {
        shown.push_back(unit);
        if (eng::Text* t = _textUI.Get()) t->SetText(TextUnits::ToUtf8(shown));
        co_await eng::WaitForSeconds(_typescriptWaitingTime);
    }
    co_await eng::WaitForSeconds(_typescriptWaitingTime);
    if (endAction.HasSubscribers()) endAction.Invoke();
}

}  // namespace game
