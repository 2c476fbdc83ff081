// A scene that shows the game's whole cast at once, each creature named, and every kind of world
// renderer (looks, screenshots): `keystorm --showcase`.
#pragma once

namespace game {

class ShowcaseScene {
public:
    static constexpr const char* kSceneName = "Showcase";
    // Registers the showcase scene with the scene manager.
    static void Register();
    // Builds the showcase into the current scene (the scene builder).
    static void Build();
};

}  // namespace game
