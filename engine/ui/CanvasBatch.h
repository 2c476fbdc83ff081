// A canvas's drawing kept from one frame to the next: the mesh its graphics made, in the canvas's
// own units, and everything that mesh was made from. While nothing in the canvas changes, a frame
// only checks that (a pass over flat arrays, no matrices, no graphic rebuilt) and places the mesh
// through the canvas's one matrix; a world-space gauge walking with its enemy costs a check and a
// copy of its vertices.
//
// What is checked, since graphic settings are plain fields and transforms have no change signal:
// every object in the tree (still alive, same parent and place among its siblings, same number of
// children and components, active flag, local position, rotation and scale), every canvas group
// and nested canvas met (enabled, alpha, flags), every graphic (alive, enabled, and its look:
// settings, colour, tint, rectangle, text, and for a text the scale it lays out at through the
// canvas's matrix now), and the alpha of the groups above the canvas.
// A graphic, canvas group or canvas added under the canvas marks it as changed as well.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/MeshMemo.h"
#include "engine/ui/UIMesh.h"

namespace eng {

class Canvas;
class CanvasGroup;
class Component;
class Graphic;
class Transform;

class CanvasBatch {
public:
    // Whether the kept mesh still shows the canvas drawn through `canvasToScreen` with `alpha`
    // from the groups above it.
    bool UpToDate(const Mat4& canvasToScreen, float alpha) const;
    // Something in the canvas changed: the next frame builds the mesh again.
    void MarkChanged() { changed_ = true; }

    // Starts building: forgets what was recorded.
    void Begin(const Mat4& canvasToScreen, float alpha);
    // Records an object met in the walk (`parent` null for the canvas's own object).
    void AddObject(const Transform* t, const Transform* parent, uint32_t index);
    // Records a nested canvas or a canvas group met in the walk.
    void AddCanvas(const Canvas* c);
    void AddGroup(const CanvasGroup* g);
    // Records a graphic met in the walk, placed on the canvas by `toCanvas`; its look is taken by
    // Finish.
    void AddGraphic(Graphic* g, const Mat4& toCanvas);
    // The graphic's place on its canvas is not flat (a z offset or a tilt): the mesh cannot be
    // kept, since the canvas's matrix would move it differently.
    void NotFlat() { flat_ = false; }
    // Ends building: takes every graphic's look and the mesh's bounds.
    void Finish();

    // The mesh the graphics append to while building.
    UIMesh& mesh() { return mesh_; }
    const UIMesh& mesh() const { return mesh_; }
    // Whether any part of the mesh lands inside `screen` through `canvasToScreen`.
    bool Shows(const Mat4& canvasToScreen, Rect screen) const;
    // Screen pixels per unit of a graphic placed by `m` (its local units to the screen).
    static float PixelScale(const Mat4& m) { return PixelScale(m.m[0], m.m[1], m.m[4], m.m[5]); }
    static float PixelScale(float ax, float ay, float bx, float by);

    // Graphics drawn into the mesh.
    size_t graphicCount() const { return drawn_; }
    void CountDrawn() { ++drawn_; }

private:
    struct Object {
        const Transform* t = nullptr;
        std::shared_ptr<LiveToken> token;  // reads empty once the object's transform is gone
        const Transform* parent = nullptr;
        uint32_t index = 0;  // among the parent's children
        uint32_t children = 0, components = 0;
        bool active = false;
        float trs[10] = {};  // local position, rotation, scale
    };
    struct Part {
        const Component* c = nullptr;
        std::shared_ptr<LiveToken> token;
        bool group = false;
        bool enabled = false;
        float alpha = 0;
        uint32_t flags = 0;
    };
    struct Look {
        Graphic* g = nullptr;
        std::shared_ptr<LiveToken> token;
        bool enabled = false;
        float toCanvas[4] = {};  // the x-y part of the graphic's place on the canvas
        float layoutScale = 0;   // what LayoutScaleFor gave when built
        MeshMemo::Key key;
        std::string text;
    };
    static void TakeTrs(const Transform* t, float out[10]);
    // The graphic's pixels per unit through a canvas matrix's x-y part `m`.
    static float PixelScaleOf(const Look& l, const float m[4]);
    static uint32_t PartFlags(const Component* c, bool group, float& alpha);

    bool built_ = false;
    bool changed_ = false;
    bool flat_ = true;
    float alpha_ = 1;
    float linear_[4] = {};  // the canvas matrix's x-y part when built
    std::vector<Object> objects_;
    std::vector<Part> parts_;
    std::vector<Look> looks_;
    UIMesh mesh_;
    Rect bounds_;
    bool hasBounds_ = false;
    size_t drawn_ = 0;
};

}  // namespace eng
