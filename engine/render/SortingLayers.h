// Named sorting layers: world renderers draw layer by layer, lower layers first. The engine has
// only "Default"; the game sets its own list (Set) before it builds anything that names a layer.
#pragma once

#include <string>
#include <vector>

namespace eng {

class SortingLayers {
public:
    // Replaces the drawing order of the layers ("Default" is added at the front when missing).
    // Layer ids stay the same for a name across calls.
    static void Set(const std::vector<std::string>& namesInOrder);
    // The layer names in drawing order.
    static const std::vector<std::string>& names();
    // Id of a layer name; unknown names log a warning and give the "Default" layer.
    static int NameToID(const std::string& name);
    // Name of a layer id ("Default" for unknown ids).
    static const std::string& IDToName(int id);
    // Position of a layer in the drawing order (lower draws first).
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(const std::string& name);
    static bool IsValid(const std::string& name);
    // Back to the built-in list: "Default" alone.
    static void ResetToDefaults();
};

}  // namespace eng
