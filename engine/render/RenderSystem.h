// The render step of every frame: clears the frame's draw list, draws the world for each camera,
// then runs the overlay passes (canvases, then the debug console) in their order. When the
// backend needs no draw list (a headless run that only plays) the step builds nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Camera;
class Renderer;
struct RenderContext;

class RenderSystem {
public:
    // Overlay orders: canvases use their sorting order between these; the console draws last.
    static constexpr int kCanvasOrderBase = 0;
    static constexpr int kDebugConsoleOrder = 1 << 30;

    // Makes sure the render step is hooked into the frame (renderers and cameras call it).
    static void Ensure();
    // Adds a pass that appends to DrawList::Frame() after the world; lower order runs first,
    // ties in the order added. `owner` removes it again.
    static void AddOverlayPass(const void* owner, int order, std::function<void()> fn);
    static void RemoveOverlayPasses(const void* owner);

    // Builds this frame's draw list now (the Render hook calls it when the backend needs a draw
    // list; tests and benchmarks may too).
    static void BuildFrame();
    // The render step of a frame whose draw list nobody reads: no renderer or overlay pass runs
    // and the list is left empty. Layout that game rules read (text widths) is worked out when
    // it is asked for, not here, so it is the same either way.
    static void SkipFrame();
    // Colour the backend clears the screen with before drawing the list.
    static Color clearColor();

    // The renderers the last BuildFrame drew, in drawing order (tests check sorting); renderers
    // skipped as off-screen before drawing are not among them.
    static const std::vector<Renderer*>& lastDrawOrder();
    // Number of world renderers drawn in the last frame.
    static size_t lastRendererCount();
    // Renderers wholly outside a camera's view are skipped for that camera (on by default;
    // switching it off draws everything, for checking draw output).
    static void SetCulling(bool on);
    static bool culling();

    // Bookkeeping used by renderers, groups and cameras.
    static uint64_t NextSeq();
    static void Register(Renderer* r);
    static void Unregister(Renderer* r);
    // Has the culling grid work out a renderer's box again before the next frame is drawn.
    static void Queue(Renderer* r);
    // Side of a culling grid cell in world units: a renderer whose box fits in one waits in the
    // cell holding its centre; bigger ones are asked for their box every frame.
    static constexpr float kGridCell = 4.0f;
    static void RegisterCamera(Camera* c);
    static void UnregisterCamera(Camera* c);
    static const std::vector<Camera*>& cameras();

private:
    static void RefreshSortChain(Renderer* r);
    static void PlaceQueued();
    static void Place(Renderer* r);
    static void StartMoving(Renderer* r);
    static void File(Renderer* r);
    static void Lift(Renderer* r);
    static void Poll(Renderer* r);
    static void GatherCandidates(const RenderContext& ctx);
    static void SortItems(uint64_t cameraKey);
};

}  // namespace eng
