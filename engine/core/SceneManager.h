// Scenes by name: builders registered once, a load replaces the scene at the end of the frame.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace eng {

class SceneManager {
public:
    using Builder = std::function<void()>;

    // Registers the builder that populates scene `name`.
    static void Register(const std::string& name, Builder builder);
    static bool Exists(const std::string& name);
    // Asks for `name` to replace the loaded scene when the current frame ends; kept objects move over.
    static void LoadScene(const std::string& name);
    // Replaces the scene right now (start-up and tests; never from inside a frame); false when
    // the scene is not registered or its builder failed (logged).
    static bool LoadSceneImmediate(const std::string& name);
    // Whether the most recent load, immediate or at a frame's end, failed to build its scene.
    static bool LastLoadFailed();
    // Name of the loaded scene ("" before the first load).
    static const std::string& ActiveSceneName();
    // Number of loads completed (tests and tools watch it).
    static int LoadCount();
    static bool LoadPending();
    static void Clear();

    using Builders = std::map<std::string, Builder>;
    // A copy of the registered builders, and putting one back in place of those registered now
    // (a test leaves the registry as it found it).
    static Builders SaveBuilders();
    static void RestoreBuilders(Builders saved);
};

}  // namespace eng
