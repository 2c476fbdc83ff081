// Base of everything drawn in the world: sorting layer, order in layer, and the draw step.
//
// The render system gathers enabled renderers on active objects, sorts them by sorting layer,
// then order in layer, then creation (a SortingGroup on the object or a parent makes its whole
// subtree sort as one item at the group's layer and order), and lets each draw through the camera.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/WorldMesh.h"

namespace eng {

class Camera;
class SortingGroup;
struct GridCell;

// What a renderer needs while drawing for one camera.
struct RenderContext {
    DrawList* out = nullptr;
    const Camera* camera = nullptr;
    Rect viewport;               // the camera's pixel rect
    Vec2 cameraPos;              // world x, y at the viewport centre
    float pixelsPerUnit = 1.0f;  // screen pixels per world unit
    bool culling = true;         // renderers may skip what lies off-screen
    // The drawing renderer's local-to-world matrix when the frame already worked it out this
    // frame (while culling), else null.
    const Mat4* localToWorld = nullptr;
    // World point to screen pixels.
    Vec2 ToScreen(Vec3 world) const {
        return {viewport.x + viewport.width * 0.5f + (world.x - cameraPos.x) * pixelsPerUnit,
                viewport.y + viewport.height * 0.5f + (world.y - cameraPos.y) * pixelsPerUnit};
    }
    // Whether any of a world-space box can show in the viewport (always true without culling).
    bool Shows(const Rect& worldBox) const;
    // Projects a world mesh and appends it to the frame's draw list.
    void Submit(const WorldMesh& mesh) const;
    // Appends a mesh given in the renderer's local units: positions go through `localToWorld`
    // and the camera, colours are multiplied by `tint` when given.
    void SubmitLocal(const WorldMesh& mesh, const Mat4& localToWorld, const Color* tint = nullptr) const;
};

// The world-space box holding the local box x0..x1, y0..y1 (flat, z = 0) carried through `m`.
Rect WorldBoxOf(const Mat4& m, float x0, float y0, float x1, float y1);

class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    // Order inside the sorting layer (higher draws later, on top).
    int sortingOrder = 0;
    // Layer id (see SortingLayers); set through SetSortingLayerName normally.
    int sortingLayerID = 0;

    // Name of the sorting layer.
    const std::string& sortingLayerName() const;
    // Moves the renderer to a named sorting layer (unknown names fall back to "Default").
    void SetSortingLayerName(const std::string& name);

    // Called before sorting each frame a camera draws (subclasses sync their sort fields here).
    virtual void OnWillRender(const Camera& /*camera*/) {}
    // Draws for one camera; the default builds the world mesh and projects it.
    virtual void Render(const RenderContext& ctx);
    // The renderer's triangles in world units (what Render projects; after-images copy it).
    virtual void BuildWorldMesh(WorldMesh& out, float pixelsPerUnit) { (void)out; (void)pixelsPerUnit; }

    // Whether this renderer draws this frame (default: enabled on an active object).
    virtual bool ShouldDraw() const { return isActiveAndEnabled(); }
    // A box in local units holding everything the renderer draws, for a renderer whose box only
    // changes with its transform or through its own setters (which then call BoundsChanged).
    // Such a renderer waits in the culling grid: while off-screen it costs a frame nothing, and
    // OnWillRender only reaches it when it may show. False: the box is asked for every frame
    // through GetWorldBounds.
    virtual bool GetLocalBounds(Rect& out) const {
        (void)out;
        return false;
    }
    // A world-space box holding everything the renderer draws this frame, so a camera can skip
    // it when it lies off-screen; false when the renderer cannot tell (it is always drawn).
    // `localToWorld` receives the matrix the box was worked out with (drawing reuses it). The
    // default carries the local box through the object's matrix.
    virtual bool GetWorldBounds(Rect& out, Mat4& localToWorld) const;
    // Tells the culling grid that the local box changed (renderers call it from their setters).
    void BoundsChanged();
    // The object's local-to-world matrix for drawing (the one culling worked out, when it did).
    Mat4 DrawMatrix(const RenderContext& ctx) const;

    // Creation order among renderers and sorting groups (ties in the sort).
    uint64_t renderSeq() const { return seq_; }

private:
    friend class RenderSystem;
    // Told when the object moved (or a parent did): the grid works the box out again before
    // drawing. A member, not a second base: components keep one line of bases, so the type checks
    // that find components (GetComponent, FindObjectsOfType) stay on the runtime's cheap path.
    struct Watch final : TransformWatcher {
        Renderer* owner = nullptr;
        void OnTransformChanged() override { owner->BoundsChanged(); }
    };
    // The sorting groups above the renderer, remembered with the chain of transforms they were
    // found on, so a frame only has to check that the chain is still the same.
    struct SortChain {
        static constexpr int kMaxPath = 8;
        uint64_t groupsVersion = 0;  // SortingGroup::registryVersion() it was found under; 0: none
        uint32_t hierarchySeen = 0;  // the transform's hierarchyChanges() when it was found
        int length = 0;              // transforms from the renderer's own up
        SortingGroup* groups[kMaxPath] = {};  // the group on the i-th transform up, or null
    };
    // Where the culling grid keeps the renderer: not yet placed, in a cell (by its box's centre,
    // `gridBox_` its world box), or among those asked for their box every frame.
    enum class GridPlace : uint8_t { None, Cell, Polled };
    // What the frame's walk reads of every candidate comes first, on as few cache lines as can be.
    uint64_t seq_;
    GridPlace gridPlace_ = GridPlace::None;
    bool queued_ = false;  // waiting for its box to be worked out again
    // A renderer whose box changes frame after frame costs less asked every frame than kept in
    // the grid: it is polled ("moving") until its box stands still, from its first frame on and
    // again after a run of frames in which its box changed.
    bool moving_ = false;
    uint8_t movingRun_ = 0;  // frames in a row it was placed
    uint8_t stillRun_ = 0;   // frames in a row a moving renderer's box stood still
    // Where the renderer came in a camera's drawing order, and in which pass (a hint for that
    // camera's next sort).
    uint32_t lastRank_ = 0;
    Rect gridBox_;  // in a cell: its world box; polled for moving: the box last seen
    uint64_t lastRankPass_ = 0;
    SortChain sortChain_;
    // Bookkeeping of the lists it is in.
    size_t registryIndex_ = 0;
    GridCell* gridCell_ = nullptr;
    uint64_t gridKey_ = 0;
    uint32_t gridSlot_ = 0;     // index in its cell's list, or in the polled list
    uint32_t queuedSlot_ = 0;   // index in the queue while `queued_`
    uint64_t placedFrame_ = 0;  // the grid's frame it was last placed in
    Watch watch_;
};

// A renderer's field that its box depends on: it reads as the value it holds, and assigning it
// tells the culling grid (so a renderer whose size changes while off-screen is still culled by
// its new box). Member access goes through `->` for pointers held (`sprite->texture`).
template <class T>
class BoundsField {
public:
    BoundsField(Renderer* owner, T value) : value_(std::move(value)), owner_(owner) {}
    BoundsField(const BoundsField&) = delete;
    BoundsField& operator=(const BoundsField& other) { return *this = other.value_; }
    BoundsField& operator=(const T& v) {
        value_ = v;
        owner_->BoundsChanged();
        return *this;
    }
    BoundsField& operator=(T&& v) {
        value_ = std::move(v);
        owner_->BoundsChanged();
        return *this;
    }
    operator const T&() const { return value_; }
    const T& get() const { return value_; }
    const T& operator->() const { return value_; }
    explicit operator bool() const
        requires std::is_class_v<T>
    {
        return static_cast<bool>(value_);
    }

private:
    T value_;
    Renderer* owner_;
};

}  // namespace eng
