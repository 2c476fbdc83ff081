// A circle outline drawn with the line renderer on the same object, around the object's world
// position: shows the reach of an effect (a mine's trigger, a comet marker's area, a fairy's
// range). It is redrawn every frame, so it follows its object; owners resize it with ChangeRadius.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class LineRenderer;
}

namespace game {

class LineCircleDraw : public eng::Component {
public:
    // Circle radius in world units.
    float radius = 5.0f;
    // Straight pieces of the outline (at least 1).
    int32_t segments = 32;
    // Line width at both ends.
    float width = 0.1f;
    // The renderer the points go to (looked up on the object when empty).
    eng::Ref<eng::LineRenderer> lineRenderer;

    // Applies the width and draws the circle.
    void Start() override;
    // Redraws the circle where the object is now.
    void Update() override;

    // Resizes the circle and redraws it at once (also before the first frame).
    void ChangeRadius(float newRadius);

    // The outline's point i of `segments`: straight above the centre for 0, clockwise on screen.
    static eng::Vec3 CirclePoint(eng::Vec3 centre, float radius, int32_t i, int32_t segments);

private:
    void Draw();

    // What the renderer shows now, so an unmoved circle costs nothing to keep.
    eng::Vec3 drawnCentre{};
    float drawnRadius = 0;
    int32_t drawnSegments = -1;
    bool segmentsReported = false;
};

}  // namespace game
