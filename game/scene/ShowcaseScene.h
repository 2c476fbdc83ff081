// A scene that shows every character rig and world renderer at once (looks, screenshots).
#pragma once

namespace eng {

class RenderShowcase {
public:
    static constexpr const char* kSceneName = "RenderShowcase";
    // Registers the showcase scene with the scene manager.
    static void Register();
    // Builds the showcase into the current scene (the scene builder).
    static void Build();
};

}  // namespace eng
