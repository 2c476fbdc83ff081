/*
 * Holds one process-wide input state that feed functions write and query functions read. Each
 * frame starts with BeginFrame, which drops the previous frame's edges; feeds then record new
 * edges, held keys, pointer positions and typed text, so a feed made before BeginFrame loses its
 * edge. Typed text goes to the newest software keyboard, which the state shares with whoever
 * opened it. Scripted events wait in a separate queue until Deliver passes them through the same
 * feed functions, so queries read scripted and fed input alike. Nothing here takes a lock.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <set>

namespace eng {
namespace {
struct PointerState {
    int id = 0;
    Vec2 pos;
    // Lasts across frames, whereas down and up are edges that BeginFrame clears. A quick press and
    // release can set both edges within one frame.
    bool held = false;
    bool down = false;
    bool up = false;
};
struct InputState {
    std::set<int32_t> held, downs;
    std::vector<PointerState> pointers;
    Vec2 mouse;
    bool multiTouch = true;
    int screenW = 1080, screenH = 1920;
    std::shared_ptr<TouchScreenKeyboard> keyboard;
    bool hideInput = false;
    int opens = 0;
};
InputState& S() {
    static InputState& s = *new InputState();  // never destroyed, like every engine registry
    return s;
}
// Looks up a pointer and adds an idle entry when the id is new, so even a mouse query can grow the
// list. The reference points into a vector and is good only until another pointer is added or
// erased.
PointerState& Pointer(int id) {
    for (auto& p : S().pointers)
        if (p.id == id) return p;
    PointerState ps;
    ps.id = id;
    S().pointers.push_back(ps);
    return S().pointers.back();
}

// One record serves five kinds of event; Deliver reads just the fields that belong to the kind.
struct ScriptEvent {
    enum Kind { Text, Key, Down, Up, Dismiss } kind = Text;
    std::string text;
    KeyCode key = KeyCode::None;
    Vec2 pos;
    TouchScreenKeyboard::Status why = TouchScreenKeyboard::Status::Canceled;
    int delay = 0;  // frames to wait before delivery
};
std::deque<ScriptEvent>& Script() {
    static auto& q = *new std::deque<ScriptEvent>();  // never destroyed, like every engine registry
    return q;
}
}  // namespace

bool Input::GetKeyDown(KeyCode key) { return S().downs.count(static_cast<int32_t>(key)) > 0; }
bool Input::GetKey(KeyCode key) { return S().held.count(static_cast<int32_t>(key)) > 0; }

int Input::touchCount() {
    int n = 0;
    // Idle entries, left by a mouse query or a plain move, have no flag set and are not counted.
    for (auto& p : S().pointers)
        if (p.held || p.down || p.up) ++n;
    return S().multiTouch ? n : std::min(n, 1);
}

Touch Input::GetTouch(int index) {
    int n = 0;
    for (auto& p : S().pointers) {
        if (!(p.held || p.down || p.up)) continue;
        // The index counts active pointers, not list slots: with pointer 0 idle and pointer 1
        // held, index 0 yields finger 1.
        if (n++ == index) {
            TouchPhase ph = p.down ? TouchPhase::Began : (p.up ? TouchPhase::Ended : TouchPhase::Stationary);
            return Touch{p.id, p.pos, ph};
        }
    }
    // An index past the active pointers gives a default Touch, whose phase reads Began, so callers
    // need to stay below the count.
    return {};
}

bool Input::multiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool on) { S().multiTouch = on; }
Vec2 Input::mousePosition() { return S().mouse; }
bool Input::GetMouseButtonDown(int b) { return b == 0 && Pointer(0).down; }
bool Input::GetMouseButtonUp(int b) { return b == 0 && Pointer(0).up; }
bool Input::GetMouseButton(int b) { return b == 0 && Pointer(0).held; }
int Input::screenWidth() { return S().screenW; }
int Input::screenHeight() { return S().screenH; }
void Input::SetScreenSize(int w, int h) {
    S().screenW = w;
    S().screenH = h;
}

void Input::BeginFrame() {
    S().downs.clear();
    auto& ps = S().pointers;
    // Must run before the flags are cleared, since it relies on last frame's up. A released
    // pointer thus stays listed for the frame in which its end is reported.
    std::erase_if(ps, [](const PointerState& p) { return p.up && !p.held && !p.down; });
    for (auto& p : ps) {
        p.down = false;
        p.up = false;
    }
}

void Input::FeedKey(KeyCode key, bool down) {
    auto k = static_cast<int32_t>(key);
    if (down) {
        // A repeated down for a key already held adds no new edge, so key repeat does not look
        // like a fresh press.
        if (!S().held.count(k)) S().downs.insert(k);
        S().held.insert(k);
    } else {
        S().held.erase(k);
    }
}

void Input::FeedPointer(int id, Vec2 pos, bool down, bool up) {
    auto& p = Pointer(id);
    p.pos = pos;
    if (id == 0) S().mouse = pos;
    if (down) {
        p.down = true;
        p.held = true;
    }
    if (up) {
        p.up = true;
        p.held = false;
    }
}

void Input::FeedPointerMove(int id, Vec2 pos) {
    Pointer(id).pos = pos;
    if (id == 0) S().mouse = pos;
}

void Input::FeedText(const std::string& utf8) {
    if (auto& k = S().keyboard) k->AppendText(utf8);
}

void Input::FeedFocusLost() {
    // The active check keeps an earlier dismissal reason, such as Canceled, from being replaced by
    // LostFocus.
    if (auto& k = S().keyboard; k && k->active()) k->Dismiss(TouchScreenKeyboard::Status::LostFocus);
}

void Input::Reset() {
    auto& s = S();
    s.held.clear();
    s.downs.clear();
    s.pointers.clear();
    s.mouse = {};
    s.multiTouch = true;
    s.screenW = 1080;
    s.screenH = 1920;
    // Drops just this reference; a handle kept elsewhere survives but no longer receives text.
    s.keyboard.reset();
    s.hideInput = false;
    s.opens = 0;
    ScriptedInput::Clear();
}

// ---- software keyboard -------------------------------------------------------------------------

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(const KeyboardSettings& settings) {
    auto k = std::make_shared<TouchScreenKeyboard>();
    k->settings_ = settings;
    k->text_ = settings.text;
    // Replacing the current handle is what cuts off older ones, because AppendText compares
    // against it. Their own status stays unchanged.
    S().keyboard = k;
    ++S().opens;
    return k;
}

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Current() { return S().keyboard; }
bool TouchScreenKeyboard::hideInput() { return S().hideInput; }
void TouchScreenKeyboard::SetHideInput(bool on) { S().hideInput = on; }
int TouchScreenKeyboard::openCount() { return S().opens; }

void TouchScreenKeyboard::SetActive(bool on) {
    active_ = on;
    // Reactivating clears an earlier dismissal status; deactivating leaves the status as it was.
    if (on) status_ = Status::Visible;
}

void TouchScreenKeyboard::Dismiss(Status why) {
    status_ = why;
    active_ = false;
}

void TouchScreenKeyboard::AppendText(const std::string& utf8) {
    // Only the newest, shown keyboard receives what is typed.
    if (!active_ || status_ != Status::Visible || S().keyboard.get() != this) return;
    text_ += utf8;
}

// ---- scripted input ----------------------------------------------------------------------------

void ScriptedInput::TypeText(const std::string& utf8) { ScriptEvent e;
    e.kind = ScriptEvent::Text;
    e.text = utf8;
    Script().push_back(e); }

void ScriptedInput::PressKey(KeyCode key) {
    ScriptEvent e;
    e.kind = ScriptEvent::Key;
    e.key = key;
    Script().push_back(e);
}

void ScriptedInput::Tap(Vec2 pos) {
    ScriptEvent d;
    d.kind = ScriptEvent::Down;
    d.pos = pos;
    Script().push_back(d);
    ScriptEvent u;
    u.kind = ScriptEvent::Up;
    u.pos = pos;
    // Deliver stops at this event once, taking the delay from 1 to 0, and sends it on the
    // following call. Press and release therefore land in different frames, and anything queued
    // after the tap waits too.
    u.delay = 1;
    Script().push_back(u);
}

void ScriptedInput::DismissKeyboard(TouchScreenKeyboard::Status why) {
    ScriptEvent e;
    e.kind = ScriptEvent::Dismiss;
    e.why = why;
    Script().push_back(e);
}

void ScriptedInput::Deliver() {
    auto& q = Script();
    std::vector<int32_t> released;
    while (!q.empty()) {
        auto& e = q.front();
        if (e.delay > 0) {
            --e.delay;
            break;  // later events keep their order behind it
        }
        switch (e.kind) {
            case ScriptEvent::Text: Input::FeedText(e.text); break;
            case ScriptEvent::Key:
                Input::FeedKey(e.key, true);
                released.push_back(static_cast<int32_t>(e.key));
                break;
            case ScriptEvent::Down: Input::FeedPointer(0, e.pos, true, false); break;
            case ScriptEvent::Up: Input::FeedPointer(0, e.pos, false, true); break;
            case ScriptEvent::Dismiss:
                if (auto k = TouchScreenKeyboard::Current()) k->Dismiss(e.why);
                break;
        }
        q.pop_front();
    }
    // Scripted keys are released right away; GetKeyDown still sees them this frame.
    for (auto k : released) S().held.erase(k);
}

void ScriptedInput::Clear() { Script().clear(); }

}  // namespace eng
