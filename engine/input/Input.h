// Pointer, hardware keys and the software keyboard, fed by a backend once per frame.
//
// Screen coordinates are pixels of the window's drawable area with the origin at the bottom-left
// and y pointing up. The SDL backend fills these from events; headless runs script them.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// Hardware key codes (the values match SDL's key codes for the keys the game looks at).
enum class KeyCode : int32_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    BackQuote = 96,
    A = 'a', D = 'd', P = 'p', S = 's', W = 'w',
    F1 = 0x4000003A, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;  // screen pixels, origin bottom-left
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Whether the key went down during this frame.
    static bool GetKeyDown(KeyCode key);
    // Whether the key is held.
    static bool GetKey(KeyCode key);
    // Active touches this frame (the mouse's left button counts as finger 0).
    static int touchCount();
    static Touch GetTouch(int index);
    // With multi-touch off only the first touch is reported.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool on);
    // Pointer position in screen pixels (last known).
    static Vec2 mousePosition();
    // Whether the primary pointer went down / up this frame.
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static bool GetMouseButton(int button = 0);

    // Size of the screen (drawable area) in pixels.
    static int screenWidth();
    static int screenHeight();
    static void SetScreenSize(int w, int h);

    // ---- fed by backends ------------------------------------------------------------------
    // Clears the per-frame edges; called first in every frame's input step.
    static void BeginFrame();
    static void FeedKey(KeyCode key, bool down);
    static void FeedPointer(int fingerId, Vec2 screenPos, bool down, bool up);
    static void FeedPointerMove(int fingerId, Vec2 screenPos);
    static void FeedText(const std::string& utf8);
    static void FeedFocusLost();
    // Forgets every key, touch and keyboard (tests, fresh start).
    static void Reset();
};

// Settings a software keyboard opens with.
struct KeyboardSettings {
    std::string text;
    int keyboardType = 0;  // platform default
    bool autocorrection = false;
    bool multiline = false;
    bool secure = false;
    bool alert = false;
    std::string placeholder;
    int characterLimit = 0;  // 0: none
};

// The on-screen (software) keyboard. On desktop it is SDL text input: text events fill `text`,
// Escape dismisses it (Canceled) and losing window focus is LostFocus.
class TouchScreenKeyboard {
public:
    enum class Status { Visible, Done, Canceled, LostFocus };

    // Opens a keyboard and returns a new handle; older handles stop receiving text.
    static std::shared_ptr<TouchScreenKeyboard> Open(const KeyboardSettings& settings);
    // The newest keyboard handle, or null before the first Open.
    static std::shared_ptr<TouchScreenKeyboard> Current();
    // Hides the keyboard's own input line (platform-wide option).
    static bool hideInput();
    static void SetHideInput(bool on);
    static bool isSupported() { return true; }
    // Number of keyboards opened so far (tests watch reopening).
    static int openCount();

    bool active() const { return active_; }
    void SetActive(bool on);
    const std::string& text() const { return text_; }
    void SetText(const std::string& t) { text_ = t; }
    Status status() const { return status_; }
    const KeyboardSettings& settings() const { return settings_; }

    // Platform side: a dismissal by the system (Escape, focus loss).
    void Dismiss(Status why);
    void AppendText(const std::string& utf8);

private:
    KeyboardSettings settings_;
    std::string text_;
    Status status_ = Status::Visible;
    bool active_ = true;
};

// Scripted input for headless runs and tests: queued events are delivered in the next input step.
class ScriptedInput {
public:
    // Text arriving as one text event in the next frame.
    static void TypeText(const std::string& utf8);
    // A key going down (and up) in the next frame.
    static void PressKey(KeyCode key);
    // A tap at a screen point: down in the next frame, up in the one after.
    static void Tap(Vec2 screenPos);
    // The system dismissing the keyboard in the next frame.
    static void DismissKeyboard(TouchScreenKeyboard::Status why = TouchScreenKeyboard::Status::Canceled);
    // Delivers the queued events (the headless backend's input step).
    static void Deliver();
    static void Clear();
};

}  // namespace eng
