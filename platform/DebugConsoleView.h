// Draws the debug console's panel in the SDL window with Dear ImGui: the options tab, its
// categories as collapsible sections, switches, sliders for ranged numbers, read-only values as
// text and actions as buttons. While the panel is open, pointer and key input over it goes to the
// panel and not to the game.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

union SDL_Event;

namespace eng {
class SdlBackend;
}

namespace platform {

class DebugConsole;

class DebugConsoleView {
public:
    // Sets up ImGui on the window's renderer and hooks the window's events and overlay; null when
    // ImGui cannot be set up (logged; the console then works without drawing).
    static std::unique_ptr<DebugConsoleView> Create(eng::SdlBackend& window, DebugConsole& console);
    ~DebugConsoleView();
    DebugConsoleView(const DebugConsoleView&) = delete;
    DebugConsoleView& operator=(const DebugConsoleView&) = delete;

    // Builds this frame's panel (called from the console's frame step, after the frame's input).
    void Frame();

    // The Japanese-capable font file found through fontconfig ("" when none).
    static std::string FindJapaneseFont();

    // A rectangle in window points: left, top, right, bottom.
    struct Box {
        float left = 0, top = 0, right = 0, bottom = 0;
        float CentreX() const { return (left + right) * 0.5f; }
        float CentreY() const { return (top + bottom) * 0.5f; }
    };
    // Where the last built frame drew an option's widget (tests press it); empty when not drawn.
    std::optional<Box> ItemBox(const std::string& member) const;
    // Where the last built frame drew the panel; empty when hidden.
    std::optional<Box> PanelBox() const { return panel_; }

private:
    DebugConsoleView(eng::SdlBackend& window, DebugConsole& console);
    bool HandleEvent(const SDL_Event& e);
    // Whether a window point lies on the panel as the last built frame drew it.
    bool OverPanel(float x, float y) const;
    void Draw();
    void EnsureFont();
    void BuildPanel();

    eng::SdlBackend& window_;
    DebugConsole& console_;
    bool builtVisible_ = false;  // the last built frame shows the panel
    bool startedTextInput_ = false;
    // The pointer as the window's events left it (window points), so a press shorter than a
    // frame still counts and pushed events work like real ones.
    bool pointerSeen_ = false;
    float pointerX_ = 0, pointerY_ = 0;
    bool pointerHeld_ = false, pointerPressed_ = false;
    bool pressOnPanel_ = false;  // the pointer went down on the panel and is not yet released
    std::unordered_map<std::string, Box> items_;
    std::optional<Box> panel_;
    uint64_t fontListVersion_ = ~uint64_t{0};  // the option list the font atlas was built for
    float fontPixels_ = 0;
};

}  // namespace platform
