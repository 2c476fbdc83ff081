#include "typing/PlayerKeyTypeControl.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "typing/InputWordControl.h"
#include "typing/TextUnits.h"

namespace game {

namespace {

bool IsAsciiLetterOrDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

}  // namespace

void PlayerKeyTypeControl::Awake() { SingletonAwake(); }

void PlayerKeyTypeControl::OnDestroy() { SingletonOnDestroy(); }

eng::KeyboardSettings PlayerKeyTypeControl::OpenSettings() {
    eng::KeyboardSettings s;
    s.text = "";
    s.keyboardType = 0;
    s.autocorrection = false;
    s.multiline = false;
    s.secure = false;
    s.alert = false;
    s.placeholder = "";
    s.characterLimit = 0;
    return s;
}

void PlayerKeyTypeControl::Start() {
    keyboard = eng::TouchScreenKeyboard::Open(OpenSettings());
    eng::TouchScreenKeyboard::SetHideInput(true);
    isOpened = true;
    checkTargetList.clear();
    checkTargetWords.clear();
    pendingChanges.clear();
    // The keyboard exists from now on but stays hidden until play begins.
    KeyboardClose();
}

void PlayerKeyTypeControl::Update() {
    if (!keyboard || !isOpened) return;
    TakeTyped();
    // One character per frame reaches the words; a fast burst or a slow frame waits in the queue
    // instead of being lost.
    if (!pending.empty()) {
        const char16_t chara = pending.front();
        pending.erase(0, 1);
        InputForTarget(chara);
    }
    if (keyboard->status() != eng::TouchScreenKeyboard::Status::Visible) {
        // A keyboard the system dismissed takes what was still waiting with it.
        pending.clear();
        keyboard = eng::TouchScreenKeyboard::Open(OpenSettings());
    }
}

void PlayerKeyTypeControl::TakeTyped() {
    if (keyboard->text().empty()) return;
    // Anything but an ASCII letter or digit can match no word; dropping it alone keeps the letters
    // typed around it.
    for (char16_t unit : TextUnits::ToUtf16(keyboard->text()))
        if (IsAsciiLetterOrDigit(unit)) pending.push_back(unit);
    keyboard->SetText("");
}

void PlayerKeyTypeControl::KeyboardOpen() {
    if (!keyboard) return;
    keyboard->SetActive(true);
    isOpened = true;
    if (ChangeDispCollback.HasSubscribers()) ChangeDispCollback.Invoke();
}

void PlayerKeyTypeControl::KeyboardClose() {
    if (!keyboard) return;
    keyboard->SetActive(false);
    isOpened = false;
    pending.clear();
    if (ChangeDispCollback.HasSubscribers()) ChangeDispCollback.Invoke();
}

void PlayerKeyTypeControl::AddCheckTarget(eng::GameObject* target) {
    if (handingOut) pendingChanges.push_back({true, eng::Ref<eng::GameObject>(target), nullptr});
    else AddNow(eng::Ref<eng::GameObject>(target));
}

void PlayerKeyTypeControl::RemoveCheckTarget(eng::GameObject* target) {
    if (handingOut) pendingChanges.push_back({false, {}, target});
    else RemoveNow(target);
}

void PlayerKeyTypeControl::AddNow(const eng::Ref<eng::GameObject>& target) {
    checkTargetList.push_back(target);
    eng::GameObject* go = target.Get();
    checkTargetWords.emplace_back(eng::IsAlive(go) ? go->GetComponent<InputWordControl>() : nullptr);
}

void PlayerKeyTypeControl::RemoveNow(eng::GameObject* target) {
    // A destroyed entry that was never removed may share its address with a newer object once
    // its memory is reused; a live entry for that address is the registration meant. The target
    // itself is never dereferenced, since callers may hold a destroyed one.
    auto same = [target](const eng::Ref<eng::GameObject>& e) { return e.Unchecked() == target; };
    auto it = std::find_if(checkTargetList.begin(), checkTargetList.end(),
                           [&](const eng::Ref<eng::GameObject>& e) { return same(e) && e.Get() == target; });
    if (it == checkTargetList.end()) it = std::find_if(checkTargetList.begin(), checkTargetList.end(), same);
    if (it == checkTargetList.end()) return;
    checkTargetWords.erase(checkTargetWords.begin() + (it - checkTargetList.begin()));
    checkTargetList.erase(it);
}

bool PlayerKeyTypeControl::IsOnlyAlphanumeric(const std::string& text) {
    if (text.empty()) return false;
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return IsAsciiLetterOrDigit(static_cast<unsigned char>(c)); });
}

float PlayerKeyTypeControl::Height() const {
    const eng::Camera* cam = eng::Camera::main();
    if (!cam) return 0.0f;
    return static_cast<float>(eng::Input::screenHeight()) - cam->pixelRect().height;
}

void PlayerKeyTypeControl::InputForTarget(char16_t chara) {
    // Targets may register or unregister while the character is handed out (a comet marker
    // removes itself when its word completes): the walk sees the registry as it was when it
    // began, and the changes apply, in order, when it is over.
    handingOut = true;
    const size_t count = checkTargetList.size();
    for (size_t i = 0; i < count; ++i) {
        // A live word state stands for its object (it was found on it).
        InputWordControl* word = checkTargetWords[i].Get();
        if (!word) {
            // An object that had no word state when it registered may have gained one since.
            eng::GameObject* go = checkTargetList[i].Get();
            if (!go) continue;
            checkTargetWords[i] = word = go->GetComponent<InputWordControl>();
        }
        // The word state skips itself once it or its object is destroyed.
        if (word) word->SetChara(chara);
    }
    handingOut = false;
    // A change may itself be made from a callback of another: take them one at a time.
    for (size_t i = 0; i < pendingChanges.size(); ++i) {
        PendingChange c = pendingChanges[i];
        if (c.add) AddNow(c.added);
        else RemoveNow(c.removed);
    }
    pendingChanges.clear();
}

}  // namespace game
