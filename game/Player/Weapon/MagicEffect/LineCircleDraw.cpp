/*
 * Keeps a line renderer's points on a circle about the object's position. Start, Update and
 * ChangeRadius all end in Draw, which returns early while position, radius and segment count match
 * what it last drew. The width is applied in Start alone, so changing that field later has no
 * effect here.
 */
#include "Player/Weapon/MagicEffect/LineCircleDraw.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

namespace game {

void LineCircleDraw::Start() {
    if (!lineRenderer) lineRenderer = GetComponent<eng::LineRenderer>();
    if (eng::LineRenderer* line = lineRenderer.Get()) line->SetWidth(width);
    Draw();
}

void LineCircleDraw::Update() { Draw(); }

void LineCircleDraw::ChangeRadius(float newRadius) {
    radius = newRadius;
    Draw();
}

eng::Vec3 LineCircleDraw::CirclePoint(eng::Vec3 centre, float radius, int32_t i, int32_t segments) {
    // The angle is measured from the top, hence sine on x: with 32 segments, point 8 has theta
    // pi/2 and lies one radius to the right of the centre.
    float theta = static_cast<float>(i) * 3.1415927f * 2.0f / static_cast<float>(segments);
    return {centre.x + radius * std::sin(theta), centre.y + radius * std::cos(theta), centre.z};
}

void LineCircleDraw::Draw() {
    // Looked up here as well as in Start, because ChangeRadius can call this before Start has run.
    if (!lineRenderer) lineRenderer = GetComponent<eng::LineRenderer>();
    eng::LineRenderer* line = lineRenderer.Get();
    if (!line) return;
    if (segments < 1) {
        // No piece to draw: an empty outline rather than points divided by zero.
        if (!segmentsReported) {
            eng::LogError("{}: a circle of {} segments cannot be drawn; the outline stays empty", gameObject()->name,
                          segments);
            segmentsReported = true;
        }
        line->SetPositionCount(0);
        // No drawable count equals -1, so the next valid count is sure to rebuild the points.
        drawnSegments = -1;
        return;
    }
    eng::Vec3 centre = transform()->position();
    // A circle that has not moved or changed keeps its points; most outlines sit still.
    if (drawnSegments == segments && drawnRadius == radius && drawnCentre == centre &&
        line->positionCount() == segments + 1)
        return;
    // The last point repeats the first to close the outline, so 32 segments take 33 points.
    line->SetPositionCount(segments + 1);
    for (int32_t i = 0; i <= segments; ++i) line->SetPosition(i, CirclePoint(centre, radius, i, segments));
    drawnCentre = centre;
    drawnRadius = radius;
    drawnSegments = segments;
}

}  // namespace game
