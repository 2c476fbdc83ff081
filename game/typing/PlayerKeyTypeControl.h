// The software keyboard for the whole run: hands one typed character per frame to every
// registered typing target, queueing the rest of a burst for the following frames.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "engine/core/Action.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace game {

class InputWordControl;

class PlayerKeyTypeControl : public SceneSingleton<PlayerKeyTypeControl> {
public:
    // Invoked after every KeyboardOpen and KeyboardClose.
    eng::Action<> ChangeDispCollback;

    // Registers a duplicate-free manager (a duplicate removes its own object).
    void Awake() override;
    // Creates the keyboard, hidden, and empties the registry.
    void Start() override;
    // Queues what was typed, hands the oldest character to the targets and reopens a keyboard the
    // system dismissed.
    void Update() override;
    // Forgets the registered manager when it is this one.
    void OnDestroy() override;

    // Shows the keyboard and starts reading it (nothing before the keyboard exists).
    void KeyboardOpen();
    // Hides the keyboard and stops reading it, dropping what is still queued (nothing before the
    // keyboard exists).
    void KeyboardClose();
    // Adds a typing target; the same object may be added more than once.
    void AddCheckTarget(eng::GameObject* target);
    // Removes the first registration of this object; unknown objects are ignored.
    void RemoveCheckTarget(eng::GameObject* target);

    // Whether a text is non-empty and made only of ASCII letters and digits.
    static bool IsOnlyAlphanumeric(const std::string& text);
    // The settings every keyboard of the run opens with.
    static eng::KeyboardSettings OpenSettings();

    // Whether the keyboard is treated as open.
    bool IsKeyboardOpen() const { return isOpened; }
    // Screen height in pixels not covered by the main camera's view.
    float Height() const;

    // The keyboard handle (null before the first frame).
    const std::shared_ptr<eng::TouchScreenKeyboard>& Keyboard() const { return keyboard; }
    // Typed characters waiting for their frame, oldest first.
    const std::u16string& Pending() const { return pending; }
    // The registered targets in registration order, destroyed ones included.
    const std::vector<eng::Ref<eng::GameObject>>& CheckTargets() const { return checkTargetList; }

private:
    // Moves the keyboard's text into the queue: letters and digits in order, anything else dropped.
    void TakeTyped();
    // Offers one character to every target.
    void InputForTarget(char16_t chara);

    // A registration change asked for while a character is handed out: applied, in order, once
    // the hand-out is over.
    struct PendingChange {
        bool add = false;
        eng::Ref<eng::GameObject> added;       // taken at once, like a registration
        eng::GameObject* removed = nullptr;   // never dereferenced
    };
    void AddNow(const eng::Ref<eng::GameObject>& target);
    void RemoveNow(eng::GameObject* target);

    std::shared_ptr<eng::TouchScreenKeyboard> keyboard;
    bool isOpened = false;
    std::u16string pending;
    std::vector<eng::Ref<eng::GameObject>> checkTargetList;
    // The word state of each registered target, found when it registered (same order).
    std::vector<eng::Ref<InputWordControl>> checkTargetWords;
    bool handingOut = false;
    std::vector<PendingChange> pendingChanges;
};

}  // namespace game
