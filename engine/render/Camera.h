// Orthographic camera: what part of the world shows where on the screen.
//
// Screen points are pixels with the origin at the bottom-left (as Input reports them). The camera
// looks down -z at the plane it sits over; its rotation is ignored (the game never turns it).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Camera : public Component {
public:
    enum class ClearFlags { SolidColor, Nothing };

    // Half of the visible world height, in world units.
    float orthographicSize = 5.0f;
    // Colour behind everything this camera shows.
    Color backgroundColor = Color::Hex(0x314d79);
    ClearFlags clearFlags = ClearFlags::SolidColor;
    // Viewport as fractions of the screen (x, y from the bottom-left, width, height).
    Rect rect{0, 0, 1, 1};
    // Cameras draw in increasing depth; the main camera's background clears the screen.
    float depth = -1.0f;
    // Object layers this camera draws (bit per GameObject::layer).
    uint32_t cullingMask = 0xffffffffu;

    // The viewport in screen pixels (rect scaled by the screen size, clamped to the screen).
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Screen pixels per world unit at this camera's zoom.
    float pixelsPerUnit() const;
    // Visible width over height of the viewport.
    float aspect() const;

    // Screen pixel point (z: distance in front of the camera) to a world point.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // World point to screen pixels (z: distance in front of the camera).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // Normalised viewport point (0..1 over the viewport) to a world point, and back.
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    // The world rectangle the viewport shows.
    Rect worldRect() const;

    // The first enabled camera tagged "MainCamera", else the first enabled camera; null if none.
    static Camera* main();
    // Every enabled camera, in drawing order (depth, then creation).
    static std::vector<Camera*> allCameras();

    Camera();
    ~Camera() override;
    // Creation order (ties between cameras of equal depth).
    uint64_t cameraSeq() const { return seq_; }

private:
    uint64_t seq_ = 0;
};

}  // namespace eng
