// The in-game debug console: a service that lists the options of registered containers in an
// options tab, opens and closes its panel (F1, or a long press on the screen's top-left corner),
// and, in a window, draws the panel with Dear ImGui over everything else.
//
// Headless the service works the same without drawing: tests open and close the panel and read,
// write and press every option through the calls the panel itself uses.
//
// Shown values are what the panel displays: they are read when the panel opens (or an option is
// listed while it is open), after the console writes an option, when a container raises its
// property-changed notice for the option, and every half second of real time while the panel is
// visible.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/DebugOption.h"
#include "platform/DebugOptionContainer.h"

namespace eng {
class SdlBackend;
}

namespace platform {

class DebugConsoleView;

class DebugConsole {
public:
    // One listed option with the value the panel shows for it.
    struct Entry {
        DebugOption option;
        DebugValue shown;
        const DebugOptionContainer* owner = nullptr;
    };

    // How long the top-left corner must be held to open or close the panel, in real seconds.
    static constexpr float kLongPressSeconds = 1.0f;
    // Real seconds between re-reads of every shown value while the panel is visible.
    static constexpr float kRefreshSeconds = 0.5f;

    // Starts the service (once; later calls do nothing). The engine's backend must be set first.
    static void Create();
    // Ends the service: forgets its containers and its window (tests, shutdown).
    static void Destroy();
    // Whether the service exists.
    static bool Exists();
    // The service, or null when it does not exist.
    static DebugConsole* Get();

    // Draws the panel in this window and takes the window's input over the open panel.
    void AttachWindow(eng::SdlBackend& window);
    // Whether the panel is drawn somewhere (false headless).
    bool Drawing() const { return view_ != nullptr; }
    // The window drawing, or null headless.
    const DebugConsoleView* View() const { return view_.get(); }

    // Runs `fn` once, at the end of the first frame played in the first loaded scene.
    void AfterFirstSceneLoad(std::function<void()> fn);

    // Lists a container's options (once per container) and follows its property-changed notice.
    void AddOptionContainer(DebugOptionContainer* container);
    // Drops a container's options.
    void RemoveOptionContainer(DebugOptionContainer* container);

    bool IsPanelVisible() const { return visible_; }
    // Shows the panel (re-reading every shown value) or hides it.
    void ShowPanel();
    void HidePanel();
    void TogglePanel();

    // The options in listed order: categories in the order they were first declared, then by
    // sort order within a category, declaration order breaking ties.
    const std::vector<Entry>& Entries() const { return entries_; }
    // The listed option with this member name, or null.
    const Entry* Find(const std::string& member) const;
    // The value the panel shows for a member; empty for unknown members and actions.
    std::optional<DebugValue> Shown(const std::string& member) const;
    // Writes an editable option as the panel does: numbers are kept within their range and
    // converted to the option's kind. False for unknown, read-only and action members.
    bool Write(const std::string& member, const DebugValue& value);
    // Presses an action's button. False for unknown members and non-actions.
    bool Press(const std::string& member);
    // Changes whenever options are listed or dropped (the panel rebuilds its font then).
    uint64_t ListVersion() const { return listVersion_; }
    // Reads every shown value again.
    void RefreshAll();
    // Size in screen pixels of the square top-left corner that a long press toggles the panel in.
    static float CornerPixels();

    ~DebugConsole();

private:
    DebugConsole();
    void Frame();
    void RunAfterFirstLoad();
    void WatchLongPress();
    void Refresh(Entry& e);
    Entry* FindMutable(const std::string& member);
    void SortEntries();

    bool visible_ = false;
    uint64_t listVersion_ = 0;
    std::vector<Entry> entries_;
    std::vector<std::string> categoryOrder_;
    std::vector<std::pair<DebugOptionContainer*, size_t>> subscriptions_;
    std::vector<std::function<void()>> afterFirstLoad_;
    double heldSeconds_ = 0;
    bool pressFired_ = false;
    double lastRefresh_ = 0;
    std::unique_ptr<DebugConsoleView> view_;
};

}  // namespace platform
