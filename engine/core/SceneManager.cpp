/*
 * Keeps scene builders by name and replaces the loaded scene with a newly built one. LoadScene
 * only records a pending name; a hook in the world's EndOfFrame phase picks it up and calls
 * LoadSceneImmediate, which unloads the old scene and then runs the new builder inside a build
 * scope. Both paths share the single state behind S().
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {
namespace {
struct SceneState {
    std::map<std::string, SceneManager::Builder> builders;
    std::string active;
    std::string pending;
    bool hooked = false;
    bool failed = false;
    int loads = 0;
};
SceneState& S() {
    static SceneState& s = *new SceneState();  // never destroyed, like every engine registry
    return s;
}
void Hook() {
    if (S().hooked) return;
    S().hooked = true;
    World::Get().AddHook(FramePhase::EndOfFrame, &S(), [] {
        if (S().pending.empty()) return;
        std::string name;
        // Emptied before loading, so a LoadScene made by the builder stays pending for the end of
        // the next frame.
        name.swap(S().pending);
        SceneManager::LoadSceneImmediate(name);
    });
}
}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) { S().builders[name] = std::move(builder); }

bool SceneManager::Exists(const std::string& name) { return S().builders.count(name) > 0; }

void SceneManager::LoadScene(const std::string& name) {
    Hook();
    if (!Exists(name)) {
        LogError("Scene \"{}\" is not registered", name);
        return;
    }
    // The last valid request of a frame wins; an unknown name returned above and leaves an earlier
    // request standing.
    S().pending = name;
}

bool SceneManager::LoadSceneImmediate(const std::string& name) {
    auto it = S().builders.find(name);
    if (it == S().builders.end()) {
        LogError("Scene \"{}\" is not registered", name);
        // Nothing has been unloaded yet, so the current scene and its name stay.
        S().failed = true;
        return false;
    }
    Hook();
    World::Get().UnloadScene();
    S().active = name;
    bool built = false;
    {
        BuildScope scope;
        try {
            it->second();
            built = true;
        } catch (const std::exception& e) {
            LogError("Scene \"{}\" failed to build: {}", name, e.what());
        } catch (...) {
            LogError("Scene \"{}\" failed to build", name);
        }
    }
    S().failed = !built;
    // A failed build counts too, since the old scene is already gone by then.
    ++S().loads;
    return built;
}

bool SceneManager::LastLoadFailed() { return S().failed; }

const std::string& SceneManager::ActiveSceneName() { return S().active; }
int SceneManager::LoadCount() { return S().loads; }
bool SceneManager::LoadPending() { return !S().pending.empty(); }

// The builders and the installed hook stay.
void SceneManager::Clear() {
    S().pending.clear();
    S().active.clear();
    S().failed = false;
    S().loads = 0;
}

SceneManager::Builders SceneManager::SaveBuilders() { return S().builders; }

void SceneManager::RestoreBuilders(Builders saved) { S().builders = std::move(saved); }

}  // namespace eng
