// Named sets of scene objects that the debug options switch on and off together, and the
// software keyboard kept closed while the debug console's panel is open.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Debug/DebugIndexGuard.h"
#include "core/SceneSingleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class DebugManager : public SceneSingleton<DebugManager> {
public:
    // Scene objects switched together under one name.
    struct DebugObjectSet {
        std::string Name;
        bool Enabled = false;
        std::vector<eng::Ref<eng::GameObject>> Objects;
    };

    // An object set given by the names of its objects; it joins objectSets, switched as its
    // first object is, once objects with those names exist.
    struct NamedObjectSet {
        std::string Name;
        std::vector<std::string> ObjectNames;
        // A switch made while the set waits; its objects take it when they appear.
        std::optional<bool> Requested;
    };

    // The named object sets (scene value).
    std::vector<DebugObjectSet> objectSets;
    // Sets still waiting for their objects (scene value; stand-ins may appear after the scene is built).
    std::vector<NamedObjectSet> pendingSets;
    // The panel visibility seen last.
    bool debuggerVisible = false;

    // Registers a duplicate-free manager (a duplicate removes its own object).
    void Awake() override;
    // Forgets any visibility seen before, so the keyboard is touched only on the first change.
    void Start() override;
    // Closes the keyboard when the console's panel appears and opens it when the panel hides.
    void Update() override;
    // Forgets the registered manager when it is this one.
    void OnDestroy() override;

    // Index of the first set with exactly this name; -1 when none has it.
    int32_t SearchIndexForName(const std::string& value);
    // Turns every pending set whose objects now exist into an object set.
    void ResolvePendingSets();
    // The set of this name still waiting for its objects; null when none waits.
    NamedObjectSet* PendingSet(const std::string& name);
    // The switch state of the set at `index`; false (with one warning) outside the list.
    bool GetEnabled(int32_t index);
    // Switches the set at `index` and every live object in it; ignored (one warning) outside the list.
    void ChangeEnabled(int32_t index, bool value);

private:
    DebugIndexGuard guard;
};

}  // namespace game
