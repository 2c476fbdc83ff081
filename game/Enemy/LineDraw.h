// A two-point line kept between two scene objects every frame (the supporter's link lines); it
// removes itself once either end is gone.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class LineRenderer;
}  // namespace eng

namespace game {

class LineDraw : public eng::Component {
public:
    // ---- template values --------------------------------------------------------------------
    // Width of the line at both ends.
    float width = 0.08f;

    // Binds the line to its two ends and draws it at once.
    void LinkStart(eng::GameObject* origin, eng::GameObject* target);

    // Takes the line renderer and gives it the line's width.
    void Start() override;
    // Follows both ends; removes the line when either is gone.
    void Update() override;

    // The line renderer on the same object.
    eng::LineRenderer* Renderer() const { return lineRenderer.Get(); }
    // The first end of the line.
    eng::GameObject* Origin() const { return originObject.Get(); }
    // The second end of the line.
    eng::GameObject* Target() const { return targetObject.Get(); }

private:
    // Puts the two points at the ends; false when either end is gone.
    bool Follow();

    eng::Ref<eng::LineRenderer> lineRenderer;
    eng::Ref<eng::GameObject> originObject;
    eng::Ref<eng::GameObject> targetObject;
};

}  // namespace game
