// Builds the evolution screen's canvas for the 1080 x 1920 portrait reference: a title, the
// evolving weapon's icon and name, two route-coloured cards (emblem, route, step, title, text)
// bound to the screen's EventEnd with 0 and 1, and a hint line. The canvas starts hidden and the
// cards' buttons unusable.
//
// Call it while the scene is being built, after the screens are on the game manager's object:
//
//   game::EventScreens built = game::BuildEventScreens(managerObject, values);
//   game::BuildEvolutionScreen(managerObject, built.evolution);
#pragma once

namespace eng {
class GameObject;
}  // namespace eng

namespace game {

class EvolutionEventControl;

// Builds the evolution screen's canvas and wires it into `screen` (when null, the screen on
// `managerObject`, added there when missing). Returns the screen (null when both are null).
EvolutionEventControl* BuildEvolutionScreen(eng::GameObject* managerObject, EvolutionEventControl* screen = nullptr);

}  // namespace game
