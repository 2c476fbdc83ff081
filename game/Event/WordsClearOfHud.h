// Keeps the words of the typing targets clear of the player's display at the top of the screen.
// Enemies walk in from above, and for a while their words would lie under the display's panel:
// a word whose place is on the screen but under the panel is drawn just below the panel's lower
// edge, straight under its place, until its target has walked far enough down for the word to
// sit at its own place again. Words still above the screen stay where they are, out of sight.
#pragma once

#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class RectTransform;
class Transform;
}  // namespace eng

namespace game {

class WordsClearOfHud : public eng::Component {
public:
    // The display's panel whose lower edge the words keep below (scene value).
    eng::Ref<eng::RectTransform> hud;
    // From a word's centre down from the panel's edge, in world units: half a word's plate and a
    // little air.
    float clearance = 0.45f;

    // Moves the words after every other step of the frame has placed their targets.
    void LateUpdate() override;

private:
    // A word's holder (its canvas or its object under the target) and its own place there.
    struct Held {
        eng::Ref<eng::Transform> holder;
        float restY = 0;
    };
    std::unordered_map<const eng::Transform*, Held> held_;
};

}  // namespace game
