// A canvas: the root of a UI tree and where it shows up.
//
// Screen-space canvases cover the screen (overlay) or their camera's viewport (camera), scaled by
// the CanvasScaler on the same object; the canvas drives its own rect transform (size = covered
// pixels / scale factor, centred pivot). World-space canvases keep the rect transform they are
// given, in world units, and are projected through their camera (the main camera when unset),
// so a gauge on an enemy moves with the enemy.
//
// Canvases draw after the world. Camera and world-space canvases draw first, then overlay ones
// on top; within each group by sorting order (ties in creation order). A canvas nested in
// another draws as part of it unless it overrides sorting, in which case it sorts on its own.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class Camera;
class CanvasBatch;
class CanvasGroup;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Drawing order among canvases (higher draws later, on top, and is hit first).
    int sortingOrder = 0;
    // A nested canvas with this set sorts by its own sortingOrder instead of drawing inline.
    bool overrideSorting = false;
    // The camera a camera or world-space canvas is shown through (empty: the main camera).
    Ref<Camera> worldCamera;
    // Canvas units to screen pixels for screen-space canvases; a CanvasScaler overwrites it.
    float scaleFactor = 1.0f;

    Canvas();
    ~Canvas() override;

    // Binds the canvas to a camera (world-space gauges follow the enemy through it).
    void SetWorldCamera(Camera* camera);
    // The camera used to place this canvas: its own, else the main camera (may be null).
    Camera* EffectiveCamera() const;

    // The canvas's own rect transform (null when its object was made with a plain transform).
    RectTransform* rectTransform() const;
    // No enabled canvas above this one.
    bool isRootCanvas() const;
    // The outermost enabled canvas this one belongs to (itself when root).
    Canvas* rootCanvas() const;
    // The sorting order this canvas draws with (the root's, unless it overrides sorting).
    int renderOrder() const;
    // Whether this canvas draws as its own batch (a root, or nested with overrideSorting).
    bool drawsOnItsOwn() const;

    // Screen pixels a screen-space canvas covers (the screen, or its camera's viewport).
    Rect pixelRect() const;
    // Fits a root screen-space canvas to the screen: scale factor, size, centre (the UI system
    // runs it every frame; it does nothing for world-space or nested canvases).
    void UpdateScreenLayout();
    // Maps world points of this canvas's tree to screen pixels; false when it cannot be placed
    // (a camera or world-space canvas with no camera).
    bool WorldToScreenMatrix(Mat4& out) const;

    // The drawing this canvas keeps between frames (see CanvasBatch).
    CanvasBatch& batch();
    // Something under the canvas changed that its checks would not see: build it again.
    void ContentChanged();

    // Creation order (ties between equal sorting orders).
    uint64_t canvasSeq() const { return seq_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // For a root canvas: the canvas groups on the objects above it, nearest first, each with how
    // many objects up it sits (so a group ignoring its parents can cut the rest off). False when
    // the canvas is not a root or the chain is too deep to remember (then search the parents).
    bool GroupsAbove(CanvasGroup* const*& groups, const int*& levels, int& count) const;

private:
    // The nearest enabled canvas above this one (null when root), remembered with what it was
    // found from: the chain of parents up to it, the canvases switched off on the way, and the
    // canvas registry's version (any canvas made, enabled, disabled or destroyed moves it). Every
    // frame asks each canvas whether it is a root several times; the answer only has to be
    // checked, not searched for again. Canvas groups count as canvases for the version.
    Canvas* Above() const;
    struct AboveCache {
        static constexpr int kMaxPath = 8;
        uint64_t version = 0;  // 0: not known
        int length = 0;        // parents in `path`, the nearest first, the found canvas's last
        const Transform* path[kMaxPath] = {};
        int offCount = 0;
        const Canvas* off[kMaxPath] = {};  // switched-off canvases on the way
        Canvas* above = nullptr;
        // Canvas groups met on the way (all the way up for a root canvas).
        static constexpr int kMaxGroups = 8;
        int groupCount = 0;
        bool groupsKnown = false;
        CanvasGroup* groups[kMaxGroups] = {};
        int groupLevels[kMaxGroups] = {};
    };
    mutable AboveCache above_;
    std::unique_ptr<CanvasBatch> batch_;
    uint64_t seq_ = 0;
    bool warnedNoRect_ = false;
};

}  // namespace eng
