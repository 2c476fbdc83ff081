// The transform of every UI element: a rectangle laid out inside its parent's rectangle.
//
// Anchors are fractions of the parent rectangle (0,0 bottom-left, 1,1 top-right). The element's
// size is the anchors' span of the parent plus `sizeDelta`; its pivot (a fraction of its own
// rectangle) sits `anchoredPosition` away from the anchor reference point (the anchors' point
// blended by the pivot). Local positions follow these values: changing a rectangle keeps the
// anchored positions of itself and of the elements inside it, as a layout would.
// A parent that is a plain Transform counts as a zero-size rectangle at its origin (world-space
// canvases under an enemy, for example).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace eng {

class Canvas;
class GameObject;

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    RectTransform() = default;
    ~RectTransform() override = default;

    // Makes a UI object named `name` under `parent` (kept at the parent's origin, anchors centred).
    static RectTransform* Create(const std::string& name, Transform* parent = nullptr);
    // The rect transform of an object, or null when it has a plain transform.
    static RectTransform* Of(const GameObject* go);

    Vec2 anchorMin() const { return anchorMin_; }
    // Moves the lower-left anchor; the anchored position and size delta stay.
    void SetAnchorMin(Vec2 a);
    Vec2 anchorMax() const { return anchorMax_; }
    // Moves the upper-right anchor; the anchored position and size delta stay.
    void SetAnchorMax(Vec2 a);
    // Sets both anchors in one layout change.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return pivot_; }
    // Moves the pivot inside the rectangle; the anchored position stays, so the rectangle shifts.
    void SetPivot(Vec2 p);

    // Position of the pivot relative to the anchor reference point, in parent units.
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    // Size beyond the anchors' span (the plain size when both anchors coincide).
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 s);
    // Lower-left corner relative to the lower-left anchor.
    Vec2 offsetMin() const;
    void SetOffsetMin(Vec2 v);
    // Upper-right corner relative to the upper-right anchor.
    Vec2 offsetMax() const;
    void SetOffsetMax(Vec2 v);
    // Sets the width or height to `size` whatever the anchors span (keeps the anchored position).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in local units, relative to the pivot (x, y is its lower-left corner).
    Rect rect() const;
    // Size of the rectangle in local units.
    Vec2 size() const;

    // Corners in local units, in order bottom-left, bottom-right, top-right, top-left.
    void GetLocalCorners(Vec3 out[4]) const;
    // Corners in world units (same order).
    void GetWorldCorners(Vec3 out[4]) const;
    // Corners in screen pixels (origin bottom-left) through the enclosing canvas; false (corners
    // zeroed) when the element is on no canvas or its canvas cannot be placed on the screen.
    bool GetScreenCorners(Vec2 out[4]) const;
    // Centre of the rectangle in screen pixels (where a tap lands on it); (0, 0) off any canvas.
    Vec2 ScreenCenter() const;
    // Screen-pixel bounding box of the rectangle (empty off any canvas).
    Rect ScreenRect() const;
    // Whether a screen point lies inside the (possibly rotated) rectangle on screen.
    bool ContainsScreenPoint(Vec2 screenPos) const;

    // The nearest enabled canvas on this object or above it, or null.
    Canvas* canvas() const;

    // Whether a screen point lies in a quad of screen corners (either winding; a quad with no
    // area contains nothing).
    static bool QuadContains(const Vec2 quad[4], Vec2 p);

private:
    template <class F>
    void ChangeLayout(F&& apply);
    void CollectLayoutDependents(std::vector<std::pair<RectTransform*, Vec2>>& out) const;
    void ApplyAnchoredPosition(Vec2 p);
    // The parent's rectangle in its local units (zero-size at its origin for a plain parent).
    Rect parentRect() const;
    Vec2 anchorReference(const Rect& parent) const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace eng
