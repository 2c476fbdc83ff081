// Draws the debug console's panel in the SDL window with Dear ImGui: the options tab, its
// categories as collapsible sections, switches, sliders for ranged numbers, read-only values as
// text and actions as buttons. While the panel is open, pointer and key input over it goes to the
// panel and not to the game.
#pragma once

#include <memory>
#include <string>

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

private:
    DebugConsoleView(eng::SdlBackend& window, DebugConsole& console);
    bool HandleEvent(const SDL_Event& e);
    void Draw();
    void EnsureFont();
    void BuildPanel();

    eng::SdlBackend& window_;
    DebugConsole& console_;
    bool hasFrame_ = false;
    std::string fontText_;  // every label the font atlas was built for
    float fontPixels_ = 0;
};

}  // namespace platform
