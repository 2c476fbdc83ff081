// Base of everything drawn in the world: sorting layer, order in layer, and the draw step.
//
// The render system gathers enabled renderers on active objects, sorts them by sorting layer,
// then order in layer, then creation (a SortingGroup on the object or a parent makes its whole
// subtree sort as one item at the group's layer and order), and lets each draw through the camera.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/render/WorldMesh.h"

namespace eng {

class Camera;
class SortingGroup;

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
    // A world-space box holding everything the renderer draws this frame, so a camera can skip
    // it when it lies off-screen; false when the renderer cannot tell (it is always drawn).
    // `localToWorld` receives the matrix the box was worked out with (drawing reuses it).
    virtual bool GetWorldBounds(Rect& out, Mat4& localToWorld) const {
        (void)out, (void)localToWorld;
        return false;
    }
    // The object's local-to-world matrix for drawing (the one culling worked out, when it did).
    Mat4 DrawMatrix(const RenderContext& ctx) const;

    // Creation order among renderers and sorting groups (ties in the sort).
    uint64_t renderSeq() const { return seq_; }

private:
    friend class RenderSystem;
    // The sorting groups above the renderer, remembered with the chain of transforms they were
    // found on, so a frame only has to check that the chain is still the same.
    struct SortChain {
        static constexpr int kMaxPath = 8;
        uint64_t groupsVersion = 0;  // SortingGroup::registryVersion() it was found under; 0: none
        int length = 0;              // transforms in `path`, the renderer's own first
        const Transform* path[kMaxPath] = {};
        SortingGroup* groups[kMaxPath] = {};  // the group on path[i], or null
    };
    uint64_t seq_;
    size_t registryIndex_ = 0;
    SortChain sortChain_;
    // Where the renderer came in a camera's drawing order, and in which pass (a hint for that
    // camera's next sort).
    uint32_t lastRank_ = 0;
    uint64_t lastRankPass_ = 0;
};

}  // namespace eng
