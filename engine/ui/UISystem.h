// Runs the canvases: fits screen canvases to the screen, turns pointer presses into button
// clicks, and draws every canvas after the world.
//
// Each frame, right after input: every touch (the mouse counts as finger 0) that goes down picks
// the topmost raycast target under it; the control it belongs to (the first Selectable on its
// object or above) is pressed if usable. Releasing over the same control clicks it. A control
// that is not usable still covers what lies beneath it, like any other graphic.
// "Topmost" is the reverse of drawing order: overlay canvases over camera and world ones, higher
// sorting order over lower, and within a canvas the later-drawn (later in the hierarchy) first.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace eng {

class Canvas;
class Graphic;
class Transform;
class Selectable;

class UISystem {
public:
    // Hooks the UI into the frame (canvases and controls call it; safe to call again).
    static void Ensure();

    // The topmost graphic a tap at this screen point would hit, or null.
    static Graphic* RaycastTopmost(Vec2 screenPos);
    // Every graphic under the point that taps can hit, topmost first.
    static std::vector<Graphic*> RaycastAll(Vec2 screenPos);
    // The usable control a tap at this point would press (null when the topmost hit belongs to
    // no control or to one that is not usable).
    static Selectable* SelectableAt(Vec2 screenPos);

    // Fits every root screen-space canvas to the current screen.
    static void UpdateCanvases();
    // This frame's pointer presses and releases (the input hook calls it).
    static void ProcessPointers();
    // Appends every canvas, in drawing order, to `out` (the render pass calls it on the frame's list).
    static void BuildDrawList(DrawList& out);

    // Canvases that draw as their own batch, in drawing order (kept until a canvas or its order
    // changes; a later call may replace it).
    static const std::vector<Canvas*>& CanvasesInDrawOrder();
    // Graphics drawn by the last BuildDrawList (tests check what showed).
    static size_t lastGraphicCount();

    // Moves on whenever a canvas is made, enabled, disabled or destroyed (canvases check what
    // they remember about the canvases above them against it).
    static uint64_t canvasVersion();
    static void CanvasesChanged();
    // Tells every canvas on `t` or above it that something under it was added or switched (a
    // graphic, canvas group or nested canvas), so each builds its drawing again.
    static void ContentChanged(const Transform* t);

    // Bookkeeping for canvases (each moves canvasVersion) and controls.
    static void Register(Canvas* c);
    static void Unregister(Canvas* c);
    static void Register(Selectable* s);
    static void Unregister(Selectable* s);
};

}  // namespace eng
