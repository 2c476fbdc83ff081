// Reveals a text on this object's text element one character at a time, like a typewriter, then
// fires endAction. Enabling the object starts the reveal.
#pragma once

#include <string>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class Text;
}

namespace game {

class TypescriptEffect : public eng::Component {
public:
    // The text to reveal (scene value).
    std::string _text;
    // Seconds of game time after each character (scene value).
    float _typescriptWaitingTime = 0.1f;
    // The text element on this object, taken at each enabling.
    eng::Ref<eng::Text> _textUI;
    // Fired when the whole text is shown and one more wait has passed (bound in the scene).
    eng::Action<> endAction;

    // Starts the reveal from the first character.
    void OnEnable() override;

private:
    eng::Routine Typescript();
    eng::RoutineHandle reveal_;
};

}  // namespace game
