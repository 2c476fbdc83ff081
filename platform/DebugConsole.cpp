/*
 * Gathers the options of registered containers into one sorted list, remembers the value last read
 * from each, and passes writes and presses back to them. Each frame the input hook handles the F1
 * key and the long press in the corner, re-reads the values at intervals while the panel is
 * visible, and then runs the view if a window is attached. A change announced by a container or a
 * successful write refreshes its entry at once. The end-of-frame hook runs the functions that wait
 * for the first scene load.
 */
#include "platform/DebugConsole.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "platform/DebugConsoleView.h"

namespace platform {
namespace {

// The sole owner of the console. Get returns null before Create and after Destroy.
std::unique_ptr<DebugConsole>& Service() {
    static std::unique_ptr<DebugConsole> s;
    return s;
}

// The value converted to the option's kind (numbers cross between whole and fractional, a switch
// reads 0 or 1); empty when it cannot be.
std::optional<DebugValue> Convert(const DebugOption& o, const DebugValue& v) {
    // Reads whole, fractional and switch values as a number. Text gives nothing: it is not parsed,
    // so "5" is refused for a numeric option.
    auto number = [&]() -> std::optional<double> {
        if (auto* i = std::get_if<int32_t>(&v)) return *i;
        if (auto* f = std::get_if<float>(&v)) return *f;
        if (auto* b = std::get_if<bool>(&v)) return *b ? 1.0 : 0.0;
        return std::nullopt;
    };
    switch (o.kind) {
        case DebugOptionKind::Bool:
            // A switch accepts only a switch value; the number 1 is refused.
            if (auto* b = std::get_if<bool>(&v)) return *b;
            return std::nullopt;
        case DebugOptionKind::Int: {
            auto n = number();
            if (!n || !std::isfinite(*n)) return std::nullopt;
            // Halves round away from zero, so 2.5 becomes 3 and -2.5 becomes -3. The range is
            // applied afterwards.
            double x = std::round(*n);
            if (o.hasRange) x = std::clamp(x, o.min, o.max);
            // Needed even without a range, because casting a double outside the int32 limits is
            // undefined. An input of 3000000000 ends as 2147483647.
            x = std::clamp(x, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX));
            return static_cast<int32_t>(x);
        }
        case DebugOptionKind::Float: {
            auto n = number();
            // Only NaN is refused. An infinite value goes to the end of the range, or stays
            // infinite when the option has none.
            if (!n || std::isnan(*n)) return std::nullopt;
            double x = o.hasRange ? std::clamp(*n, o.min, o.max) : *n;
            return static_cast<float>(x);
        }
        case DebugOptionKind::Text:
            if (std::holds_alternative<std::string>(v)) return v;
            return std::nullopt;
        case DebugOptionKind::Action:
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

DebugConsole::DebugConsole() {
    // The engine's own input step must come first, so this one sees the frame's keys and touches.
    eng::Engine::backend();
    eng::World::Get().AddHook(eng::FramePhase::Input, this, [this] { Frame(); });
    // The first scene's objects have all started by the end of its first frame.
    eng::World::Get().AddHook(eng::FramePhase::EndOfFrame, this, [this] { RunAfterFirstLoad(); });
}

DebugConsole::~DebugConsole() {
    // The hooks and subscriptions call back into this object, so they are removed before it goes.
    // Containers still registered must be alive at this point, since they are held as plain
    // pointers.
    eng::World::Get().RemoveHooks(this);
    for (auto& [container, id] : subscriptions_) container->PropertyChanged.Remove(id);
    // The view was given a reference to this console, so it is destroyed while the console's
    // members still exist.
    view_.reset();
}

void DebugConsole::Create() {
    // A second call keeps the existing console with its options and view.
    if (!Service()) Service().reset(new DebugConsole());
}

void DebugConsole::Destroy() { Service().reset(); }

bool DebugConsole::Exists() { return Service() != nullptr; }

DebugConsole* DebugConsole::Get() { return Service().get(); }

void DebugConsole::AttachWindow(eng::SdlBackend& window) {
    // The old view is destroyed before the new one is made, so two of them never exist together.
    view_.reset();
    view_ = DebugConsoleView::Create(window, *this);
}

// A function added after the first load is not lost: it runs at the next end-of-frame step.
void DebugConsole::AfterFirstSceneLoad(std::function<void()> fn) { afterFirstLoad_.push_back(std::move(fn)); }

// Adding null or a container that is already registered changes nothing, which keeps its options
// from being listed twice.
void DebugConsole::AddOptionContainer(DebugOptionContainer* container) {
    if (!container) return;
    for (auto& s : subscriptions_)
        if (s.first == container) return;
    size_t id = container->PropertyChanged.Add([this](const std::string& member) {
        if (Entry* e = FindMutable(member)) Refresh(*e);
    });
    subscriptions_.push_back({container, id});
    for (DebugOption& o : container->Options()) {
        // Categories rank in the order they are first seen. Removing a container does not remove
        // its categories here, so one added again gets its old place back.
        if (std::find(categoryOrder_.begin(), categoryOrder_.end(), o.category) == categoryOrder_.end())
            categoryOrder_.push_back(o.category);
        Entry e;
        // The option is moved out of the container's list, so its category has to be copied to the
        // order list before this line.
        e.option = std::move(o);
        e.owner = container;
        // While the panel is hidden the value is left unread; ShowPanel reads them all.
        if (visible_) Refresh(e);
        entries_.push_back(std::move(e));
    }
    SortEntries();
    ++listVersion_;
}

// Call this before destroying a container, because its entries hold a pointer to it and the
// functions it supplied.
void DebugConsole::RemoveOptionContainer(DebugOptionContainer* container) {
    for (auto it = subscriptions_.begin(); it != subscriptions_.end(); ++it) {
        if (it->first != container) continue;
        container->PropertyChanged.Remove(it->second);
        subscriptions_.erase(it);
        break;
    }
    std::erase_if(entries_, [&](const Entry& e) { return e.owner == container; });
    ++listVersion_;
}

// Sorts by category rank first and by sortOrder within a category. If "Ads" was seen before
// "Player", an "Ads" option with order 9 still precedes a "Player" option with order 1. The stable
// sort leaves equal options in the order they were added.
void DebugConsole::SortEntries() {
    auto rank = [this](const std::string& category) {
        return std::find(categoryOrder_.begin(), categoryOrder_.end(), category) - categoryOrder_.begin();
    };
    std::stable_sort(entries_.begin(), entries_.end(), [&](const Entry& a, const Entry& b) {
        auto ra = rank(a.option.category), rb = rank(b.option.category);
        if (ra != rb) return ra < rb;
        return a.option.sortOrder < b.option.sortOrder;
    });
}

void DebugConsole::ShowPanel() {
    if (visible_) return;
    visible_ = true;
    // Values may have changed unread while the panel was hidden, so all are read again on opening.
    RefreshAll();
}

void DebugConsole::HidePanel() { visible_ = false; }

void DebugConsole::TogglePanel() {
    if (visible_)
        HidePanel();
    else
        ShowPanel();
}

// If two options share a member name, the first in sorted order is found, and the other cannot be
// reached by name.
const DebugConsole::Entry* DebugConsole::Find(const std::string& member) const {
    for (const Entry& e : entries_)
        if (e.option.member == member) return &e;
    return nullptr;
}

DebugConsole::Entry* DebugConsole::FindMutable(const std::string& member) {
    return const_cast<Entry*>(Find(member));
}

// Returns the remembered value without asking the container, so it can be out of date, above all
// while the panel is hidden.
std::optional<DebugValue> DebugConsole::Shown(const std::string& member) const {
    const Entry* e = Find(member);
    if (!e || e->option.kind == DebugOptionKind::Action) return std::nullopt;
    return e->shown;
}

bool DebugConsole::Write(const std::string& member, const DebugValue& value) {
    Entry* e = FindMutable(member);
    if (!e || !e->option.Editable()) return false;
    auto v = Convert(e->option, value);
    if (!v) return false;
    e->option.set(*v);
    // Reads the value back, so the console shows what the setter kept, not what was asked for.
    // With a range of 0 to 10, writing 25 passes 10 to the setter.
    Refresh(*e);
    return true;
}

bool DebugConsole::Press(const std::string& member) {
    Entry* e = FindMutable(member);
    if (!e || e->option.kind != DebugOptionKind::Action || !e->option.press) return false;
    // Nothing is refreshed here. Values changed by the action show up when the container announces
    // them or at the next refresh.
    e->option.press();
    return true;
}

void DebugConsole::Refresh(Entry& e) {
    if (e.option.kind == DebugOptionKind::Action || !e.option.get) return;
    e.shown = e.option.get();
}

void DebugConsole::RefreshAll() {
    for (Entry& e : entries_) Refresh(e);
    lastRefresh_ = eng::Time::unscaledTimeAsDouble();
}

// A tenth of the shorter screen side, but at least 48 pixels: 1080 x 1920 gives 108, while 320 x
// 480 would give 32 and is raised to 48.
float DebugConsole::CornerPixels() {
    return std::max(48.0f, 0.1f * static_cast<float>(std::min(eng::Input::screenWidth(), eng::Input::screenHeight())));
}

// Only the first touch counts. On a 1080 x 1920 screen it must stay at x below 108 and y of 1812
// or more. The small slack in the time test lets frame times that add up to just under the limit
// still count.
void DebugConsole::WatchLongPress() {
    bool inCorner = false;
    if (eng::Input::touchCount() > 0) {
        eng::Vec2 p = eng::Input::GetTouch(0).position;
        float c = CornerPixels();
        inCorner = p.x < c && p.y >= static_cast<float>(eng::Input::screenHeight()) - c;
    }
    if (!inCorner) {
        // Sliding out of the corner has the same effect as lifting the finger: the time starts
        // again from zero.
        heldSeconds_ = 0;
        pressFired_ = false;
        return;
    }
    // Each frame held counts the frame's real time, the frame the finger went down included.
    heldSeconds_ += eng::Time::unscaledDeltaTime();
    // One toggle per press: the finger has to lift before the next one.
    if (!pressFired_ && heldSeconds_ >= kLongPressSeconds - 1e-4) {
        pressFired_ = true;
        TogglePanel();
    }
}

void DebugConsole::RunAfterFirstLoad() {
    if (afterFirstLoad_.empty() || eng::SceneManager::LoadCount() == 0) return;
    // The list is moved to a local one before the calls, so a function that registers another one
    // does not disturb the loop. The new one waits for a later frame.
    auto pending = std::move(afterFirstLoad_);
    afterFirstLoad_.clear();
    for (auto& fn : pending) fn();
}

// Toggles come first, so the view already works with the panel's new state in the same frame.
// Opening the panel sets the refresh time, so the interval starts from there.
void DebugConsole::Frame() {
    if (eng::Input::GetKeyDown(eng::KeyCode::F1)) TogglePanel();
    WatchLongPress();
    if (visible_ && eng::Time::unscaledTimeAsDouble() - lastRefresh_ >= kRefreshSeconds) RefreshAll();
    if (view_) view_->Frame();
}

}  // namespace platform
