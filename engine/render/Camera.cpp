/*
 * Converts between screen pixels, viewport fractions and world units for an orthographic camera,
 * and finds the enabled cameras. Conversions start from the viewport after it is cut to the screen
 * and put the camera's position at its centre, so both directions agree. Nothing is cached: screen
 * size, viewport and zoom are read again on every call. Cameras join RenderSystem's list on
 * construction and leave it on destruction, and the static lookups filter that list.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"

namespace eng {

Camera::Camera() : seq_(RenderSystem::NextSeq()) { RenderSystem::RegisterCamera(this); }
Camera::~Camera() { RenderSystem::UnregisterCamera(this); }

Rect Camera::pixelRect() const {
    float sw = static_cast<float>(Input::screenWidth()), sh = static_cast<float>(Input::screenHeight());
    // A viewport reaching outside the screen is cut to the screen, as the window shows it.
    float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
    // The far edges are clamped, not the size: x -0.25 with width 1 ends at 0.75 and covers 0.75
    // of the screen.
    float x1 = Mathf::Clamp01(rect.x + rect.width), y1 = Mathf::Clamp01(rect.y + rect.height);
    return {x0 * sw, y0 * sh, std::max(0.0f, x1 - x0) * sw, std::max(0.0f, y1 - y0) * sh};
}

int Camera::pixelWidth() const { return Mathf::RoundToInt(pixelRect().width); }
int Camera::pixelHeight() const { return Mathf::RoundToInt(pixelRect().height); }

float Camera::pixelsPerUnit() const {
    Rect pr = pixelRect();
    // The floor keeps the division finite for a zero or negative size. A 1080 pixel high viewport
    // at size 5 gives 1080 / 10 = 108.
    float size = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
    return pr.height / (2.0f * size);
}

float Camera::aspect() const {
    Rect pr = pixelRect();
    return pr.height > 0 ? pr.width / pr.height : 1.0f;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
    Rect pr = pixelRect();
    Vec3 cam = transform()->position();
    float ppu = pixelsPerUnit();
    // A viewport without height has no scale to divide by, so every point lands on the camera's x
    // and y.
    if (ppu <= 0) return {cam.x, cam.y, cam.z + s.z};
    return {cam.x + (s.x - (pr.x + pr.width * 0.5f)) / ppu, cam.y + (s.y - (pr.y + pr.height * 0.5f)) / ppu, cam.z + s.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 w) const {
    Rect pr = pixelRect();
    Vec3 cam = transform()->position();
    float ppu = pixelsPerUnit();
    return {pr.x + pr.width * 0.5f + (w.x - cam.x) * ppu, pr.y + pr.height * 0.5f + (w.y - cam.y) * ppu, w.z - cam.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
    Rect pr = pixelRect();
    return ScreenToWorldPoint({pr.x + v.x * pr.width, pr.y + v.y * pr.height, v.z});
}

Vec3 Camera::WorldToViewportPoint(Vec3 w) const {
    Rect pr = pixelRect();
    Vec3 s = WorldToScreenPoint(w);
    return {pr.width > 0 ? (s.x - pr.x) / pr.width : 0, pr.height > 0 ? (s.y - pr.y) / pr.height : 0, s.z};
}

Rect Camera::worldRect() const {
    Vec3 c = transform()->position();
    float h = orthographicSize, w = orthographicSize * aspect();
    return {c.x - w, c.y - h, 2 * w, 2 * h};
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : RenderSystem::cameras())
        if (!c->IsDestroyed() && c->gameObject() && c->isActiveAndEnabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->cameraSeq() < b->cameraSeq();
    });
    return out;
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : RenderSystem::cameras()) {
        if (c->IsDestroyed() || !c->gameObject() || !c->isActiveAndEnabled()) continue;
        if (c->CompareTag("MainCamera")) {
            // A tagged camera replaces an untagged one whatever their ages; between equals the
            // older wins. Untagged 1, then tagged 7 and 4, ends with 4.
            if (!first || !first->CompareTag("MainCamera") || c->cameraSeq() < first->cameraSeq()) first = c;
        } else if (!first || (!first->CompareTag("MainCamera") && c->cameraSeq() < first->cameraSeq())) {
            first = c;
        }
    }
    return first;
}

}  // namespace eng
