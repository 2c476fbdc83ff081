/*
 * Keeps object builders and their descriptions in a registry sorted by name; Instantiate looks one
 * up and runs it inside a build scope with its stored info, turning a standard exception into a
 * logged null.
 */
#include "engine/core/Templates.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

Templates::Registry& Templates::Map() {
    static auto& m = *new Registry();  // never destroyed, like every engine registry
    return m;
}

void Templates::Register(const std::string& name, Builder builder, TemplateInfo info) {
    // The registry key replaces whatever name the caller put into the info.
    info.name = name;
    Map()[name] = Entry{std::move(builder), std::move(info)};
}

bool Templates::Exists(const std::string& name) { return Map().count(name) > 0; }

std::vector<std::string> Templates::Names() {
    std::vector<std::string> names;
    names.reserve(Map().size());
    for (const auto& entry : Map()) names.push_back(entry.first);
    return names;
}

// The pointer leads into the registry: registering the same name again changes what it shows, and
// Clear or Restore ends its life.
const TemplateInfo* Templates::Info(const std::string& name) {
    auto it = Map().find(name);
    return it == Map().end() ? nullptr : &it->second.info;
}

GameObject* Templates::Instantiate(const std::string& name) {
    auto it = Map().find(name);
    if (it == Map().end()) {
        LogError("Template \"{}\" is not registered", name);
        return nullptr;
    }
    BuildScope scope;
    try {
        return it->second.builder(it->second.info);
    } catch (const std::exception& e) {
        LogError("Template \"{}\" failed to build: {}", name, e.what());
        return nullptr;
    }
}

void Templates::Clear() { Map().clear(); }

Templates::Registry Templates::Save() { return Map(); }

void Templates::Restore(Registry saved) { Map() = std::move(saved); }

}  // namespace eng
