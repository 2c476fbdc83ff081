// Object templates: code builders registered by name that make a wired object tree.
//
//   Templates::Register("Crate", [](const TemplateInfo& info) { ...build...; return root; },
//                       info);   // info: values readable without building (kind, name, data ids)
//   GameObject* e = Templates::Instantiate("Crate");   // Awake has run; Start runs next frame
#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

class GameObject;

// What a template says about itself without being built.
struct TemplateInfo {
    std::string name;
    nlohmann::json values;  // plain values (usually read from assets/)
    std::any extra;         // optional typed definition for the game's own use
};

class Templates {
public:
    using Builder = std::function<GameObject*(const TemplateInfo&)>;

    // Registers (or replaces) a template under its name.
    static void Register(const std::string& name, Builder builder, TemplateInfo info = {});
    static bool Exists(const std::string& name);
    // The names of every registered template, in name order.
    static std::vector<std::string> Names();
    // The template's readable values, or null when no such template exists.
    static const TemplateInfo* Info(const std::string& name);
    // Builds the template at the scene root inside one build; null (logged) when unknown or failing.
    static GameObject* Instantiate(const std::string& name);
    static void Clear();

    struct Entry {
        Builder builder;
        TemplateInfo info;
    };
    using Registry = std::map<std::string, Entry>;
    // A copy of the whole registry, and putting one back in place of what is registered now:
    // code that registers templates for a while (a test) leaves the registry as it found it.
    static Registry Save();
    static void Restore(Registry saved);

private:
    static Registry& Map();
};

}  // namespace eng
