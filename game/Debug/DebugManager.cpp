/*
 * Matches sets given by object names to live scene objects, then switches each resolved set
 * through its index. A set waits in pendingSets until a resolve pass, run at Start and by name
 * searches while sets are waiting, moves it to objectSets. Apart from that, Update turns changes
 * of the console panel's visibility into keyboard calls.
 */
#include "Debug/DebugManager.h"

#include "engine/core/World.h"
#include "platform/DebugConsole.h"
#include "typing/PlayerKeyTypeControl.h"

namespace game {

void DebugManager::Awake() { SingletonAwake(); }

void DebugManager::Start() {
    debuggerVisible = false;
    ResolvePendingSets();
}

void DebugManager::ResolvePendingSets() {
    // The predicate does the move itself: true erases the entry whose set was just appended, false
    // keeps it for the next pass.
    std::erase_if(pendingSets, [this](const NamedObjectSet& pending) {
        DebugObjectSet set;
        set.Name = pending.Name;
        for (const auto& go : eng::World::Get().objects()) {
            if (go->IsDestroyed()) continue;
            for (const auto& name : pending.ObjectNames)
                if (go->name == name) set.Objects.push_back(go.get());
        }
        // One matching object is enough to resolve a set; only the objects found in this pass join
        // it.
        if (set.Objects.empty()) return false;
        // A switch made while waiting wins; otherwise the state comes from the first match in
        // world order, not in the order of the names.
        set.Enabled = pending.Requested.value_or(set.Objects.front()->activeSelf());
        if (pending.Requested)
            for (auto& object : set.Objects) object.Get()->SetActive(*pending.Requested);
        objectSets.push_back(std::move(set));
        return true;
    });
}

void DebugManager::Update() {
    platform::DebugConsole* console = platform::DebugConsole::Get();
    if (!console) return;
    bool visible = console->IsPanelVisible();
    if (visible == debuggerVisible) return;
    debuggerVisible = visible;
    // The game's own state is not consulted: hiding the panel during a paused choice reopens the
    // keyboard as well.
    if (visible)
        PlayerKeyTypeControl::Instance()->KeyboardClose();
    else
        PlayerKeyTypeControl::Instance()->KeyboardOpen();
}

void DebugManager::OnDestroy() { SingletonOnDestroy(); }

int32_t DebugManager::SearchIndexForName(const std::string& value) {
    // Finds sets whose objects appeared after Start. Resolved sets are appended, so indexes handed
    // out earlier still point to the same sets.
    if (!pendingSets.empty()) ResolvePendingSets();
    for (size_t i = 0; i < objectSets.size(); ++i)
        if (objectSets[i].Name == value) return static_cast<int32_t>(i);
    return -1;
}

DebugManager::NamedObjectSet* DebugManager::PendingSet(const std::string& name) {
    for (NamedObjectSet& pending : pendingSets)
        if (pending.Name == name) return &pending;
    return nullptr;
}

bool DebugManager::GetEnabled(int32_t index) {
    if (!guard.InRange("DebugManager.objectSets", objectSets.size(), index)) return false;
    return objectSets[static_cast<size_t>(index)].Enabled;
}

void DebugManager::ChangeEnabled(int32_t index, bool value) {
    if (!guard.InRange("DebugManager.objectSets", objectSets.size(), index)) return;
    DebugObjectSet& set = objectSets[static_cast<size_t>(index)];
    set.Enabled = value;
    // Enabled is already stored, so the set keeps its state even when its references are dead and
    // skipped here.
    for (auto& object : set.Objects)
        if (eng::GameObject* go = object.Get()) go->SetActive(value);
}

}  // namespace game
