/*
 * Keeps sorting layers as names with lasting ids and, separately, a drawing order that can be
 * replaced at any time. Apply rebuilds the order and each id's position in it, while lookups
 * translate between name, id and position, falling back to "Default". Stored ids therefore survive
 * a reordering.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {
namespace {
struct LayerTable {
    std::vector<std::string> byId;   // id -> name; ids never change for a name
    std::vector<std::string> order;  // drawing order
    // Runs parallel to byId; -1 marks a name that is not in the current order.
    std::vector<int> valueOfId;      // id -> position in `order`
};

// The engine knows only its fallback layer; the game names its own.
const std::vector<std::string>& Defaults() {
    static const std::vector<std::string> d{"Default"};
    return d;
}

LayerTable& T();

int IdOf(LayerTable& t, const std::string& name, bool add) {
    for (size_t i = 0; i < t.byId.size(); ++i)
        if (t.byId[i] == name) return static_cast<int>(i);
    if (!add) return -1;
    t.byId.push_back(name);
    t.valueOfId.push_back(-1);
    return static_cast<int>(t.byId.size() - 1);
}

// Repeated names keep their first place and a missing "Default" goes in front: Ground, Units,
// Ground becomes Default, Ground, Units.
void Apply(LayerTable& t, const std::vector<std::string>& names) {
    t.order.clear();
    for (auto& n : names)
        if (std::find(t.order.begin(), t.order.end(), n) == t.order.end()) t.order.push_back(n);
    if (std::find(t.order.begin(), t.order.end(), "Default") == t.order.end()) t.order.insert(t.order.begin(), "Default");
    // Names dropped from the order keep their id but lose their position.
    for (auto& v : t.valueOfId) v = -1;
    for (size_t i = 0; i < t.order.size(); ++i) {
        int id = IdOf(t, t.order[i], true);
        t.valueOfId[static_cast<size_t>(id)] = static_cast<int>(i);
    }
}

LayerTable& T() {
    static LayerTable t = [] {
        LayerTable x;
        // "Default" always has id 0, so a renderer that was never assigned a layer is on it.
        x.byId.push_back("Default");
        x.valueOfId.push_back(0);
        // Works on x directly, since calling T() here would re-enter its own initialisation.
        Apply(x, Defaults());
        return x;
    }();
    return t;
}
}  // namespace

void SortingLayers::Set(const std::vector<std::string>& namesInOrder) { Apply(T(), namesInOrder); }

const std::vector<std::string>& SortingLayers::names() { return T().order; }

int SortingLayers::NameToID(const std::string& name) {
    auto& t = T();
    int id = IdOf(t, name, false);
    if (id < 0 || t.valueOfId[static_cast<size_t>(id)] < 0) {
        LogWarning("Unknown sorting layer \"{}\"; using \"Default\"", name);
        return 0;
    }
    return id;
}

const std::string& SortingLayers::IDToName(int id) {
    auto& t = T();
    // A dropped layer's id still yields its own name; only ids out of range yield "Default".
    if (id < 0 || static_cast<size_t>(id) >= t.byId.size()) return t.byId[0];
    return t.byId[static_cast<size_t>(id)];
}

int SortingLayers::GetLayerValueFromID(int id) {
    auto& t = T();
    if (id < 0 || static_cast<size_t>(id) >= t.valueOfId.size() || t.valueOfId[static_cast<size_t>(id)] < 0)
        return t.valueOfId[0];
    return t.valueOfId[static_cast<size_t>(id)];
}

int SortingLayers::GetLayerValueFromName(const std::string& name) { return GetLayerValueFromID(NameToID(name)); }

// Unlike NameToID, logs no warning.
bool SortingLayers::IsValid(const std::string& name) {
    auto& t = T();
    int id = IdOf(t, name, false);
    return id >= 0 && t.valueOfId[static_cast<size_t>(id)] >= 0;
}

void SortingLayers::ResetToDefaults() { Apply(T(), Defaults()); }

}  // namespace eng
