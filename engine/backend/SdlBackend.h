// The window build: an SDL window and renderer, SDL events into Input, frame pacing, the frame's
// draw list on screen, and PNG screenshots.
//
// With no display (no DISPLAY / WAYLAND_DISPLAY) SDL's offscreen video driver is used, and with no
// audio device the dummy audio driver, so the game still runs (and can take screenshots).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/backend/FocusTracker.h"
#include "engine/render/DrawList.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
union SDL_Event;

namespace eng {

struct SdlBackendOptions {
    std::string title = "Keystorm";
    // Window size in screen points; 0 fits the 1080 x 1920 shape into the desktop's usable area.
    int width = 0;
    int height = 0;
    bool hidden = false;
    // Prefer the software renderer (tests, screenshots that must match pixel for pixel).
    bool softwareRenderer = false;
};

class SdlBackend : public Backend {
public:
    explicit SdlBackend(const SdlBackendOptions& options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Whether the window and renderer were created (false: the backend only pumps events).
    bool ok() const { return renderer_ != nullptr; }
    // Why creation failed ("" when ok).
    const std::string& error() const { return error_; }

    bool PumpEvents() override;
    double NextFrameDelta() override;
    void Present() override;
    bool rendering() const override { return renderer_ != nullptr; }
    bool SaveScreenshot(const std::string& path) override;
    bool suspended() const override { return focus_.suspended(); }
    bool WaitWhileSuspended() override;

    // The window and renderer, for the debug console's own drawing.
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // Name of the SDL render driver in use ("software", "opengl", ...).
    std::string rendererName() const;
    // Drawable size in pixels.
    int drawableWidth() const { return drawW_; }
    int drawableHeight() const { return drawH_; }

    // Runs after the frame's draw list, before presenting (the debug console draws here).
    void SetOverlayCallback(std::function<void()> fn) { overlay_ = std::move(fn); }
    // Sees every SDL event first; returning true keeps it from the game (console input).
    void SetEventHook(std::function<bool(const SDL_Event&)> fn) { eventHook_ = std::move(fn); }

    // Draws a draw list with the current renderer, over what is there.
    void Execute(const DrawList& list);

    // The frame's leading flat triangles (after the clips pushed before them), three corners a
    // triangle, with what they were drawn over.
    struct Lead {
        std::vector<ScreenVertex> corners;
        std::vector<Rect> clips;
        // Each lead command's index in the list and where its triangles end in `corners` (/ 3).
        std::vector<std::pair<size_t, uint32_t>> commands;
        Color clear;
        int width = 0, height = 0;
    };

private:
    void HandleEvent(const SDL_Event& e);
    void TrackFocus(const SDL_Event& e);
    void SyncTextInput();
    void UpdateDrawableSize();
    SDL_Texture* TextureFor(const class Texture* tex);
    void Geometry(SDL_Texture* tex, const ScreenVertex* v, uint32_t n, const int32_t* idx, uint32_t ni);
    void DrawFlat(const DrawList& list, const DrawCommand& c, uint32_t from, uint32_t to);
    // The frame: cleared (or the kept lead copied), then the list from where the copy leaves off.
    void DrawFrame(const DrawList& list);
    void ExecuteFrom(const DrawList& list, size_t firstCommand, uint32_t firstTriangle);
    void PushClip(const Rect& clip, std::vector<SDL_Rect>& clips);
    void ReadLead(const DrawList& list, Lead& out);
    // Copies the kept lead when the frame starts with it (keeping it first once it has stood
    // still two frames); false: the frame is drawn from its start.
    bool DrawKeptLead(const DrawList& list, size_t& resumeCommand, uint32_t& resumeTriangle);
    bool KeepLead(const DrawList& list, const Lead& lead, size_t triangles);
    void ReleaseTexture(uint64_t id);
    int FingerSlot(int64_t sdlFinger, bool allocate);

    SdlBackendOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string error_;
    int drawW_ = 0, drawH_ = 0;
    int winW_ = 0, winH_ = 0;
    bool textInputOn_ = false;
    bool software_ = false;
    bool initedSdl_ = false;
    uint64_t lastCounter_ = 0;
    uint64_t dueCounter_ = 0;  // when the last frame was due (the pacer's schedule)
    bool firstFrame_ = true;
    std::function<void()> overlay_;
    std::function<bool(const SDL_Event&)> eventHook_;
    struct GpuTexture {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
    };
    std::unordered_map<uint64_t, GpuTexture> textures_;
    Lead lead_, previous_, kept_;
    size_t previousStable_ = 0;
    SDL_Texture* keptTexture_ = nullptr;
    int keptW_ = 0, keptH_ = 0;
    std::unordered_map<int64_t, int> fingers_;
    std::shared_ptr<bool> alive_;
    FocusTracker focus_;
};

}  // namespace eng
