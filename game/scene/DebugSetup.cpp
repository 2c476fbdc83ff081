#include "scene/DebugSetup.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Debug/AutoWordInputManager.h"
#include "Debug/CameraControl.h"
#include "Debug/DebugManager.h"
#include "Debug/EnemyDebugManager.h"
#include "Debug/WeaponDebugManager.h"
#include "core/TemplateKinds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"

namespace game {
namespace {

constexpr const char* kBackgroundObject = "Ground";

std::vector<DebugManager::NamedObjectSet> ReadObjectSets(const nlohmann::json& list) {
    std::vector<DebugManager::NamedObjectSet> sets;
    if (!list.is_array()) {
        eng::LogError("scenes/GameMain.json: debug.objectSets must be a list; there are no object sets");
        return sets;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& s = list[i];
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
            eng::LogError("scenes/GameMain.json: debug.objectSets[{}].name must be a text; the set is left out", i);
            continue;
        }
        DebugManager::NamedObjectSet set;
        set.Name = s["name"].get<std::string>();
        for (const auto& o : s.value("objects", nlohmann::json::array()))
            if (o.is_string()) set.ObjectNames.push_back(o.get<std::string>());
        sets.push_back(std::move(set));
    }
    return sets;
}

void FillEnemyLists(EnemyDebugManager& m) {
    for (const std::string& name : eng::Templates::Names()) {
        auto type = TemplateKinds::EnemyTypeOf(name);
        if (!type) continue;
        switch (*type) {
            case EnemyType::soldier: m.enemySoldier.push_back(name); break;
            case EnemyType::tank: m.enemyTank.push_back(name); break;
            case EnemyType::covert: m.enemyCovert.push_back(name); break;
            case EnemyType::sniper: m.enemySniper.push_back(name); break;
            case EnemyType::shatter: m.enemyShutter.push_back(name); break;
            case EnemyType::supporter: m.enemySupporter.push_back(name); break;
            case EnemyType::groupHead: m.enemyGroupHead.push_back(name); break;
            default: break;  // children and bullets are made by other enemies
        }
    }
}

void FillWeaponLists(WeaponDebugManager& m) {
    std::vector<std::pair<int, std::string>> levelup;
    for (const std::string& name : eng::Templates::Names()) {
        auto type = TemplateKinds::WeaponTypeOf(name);
        if (!type) continue;
        if (*type == WeaponType::manaBullet)
            m.mainWeapons.push_back(name);
        else
            levelup.push_back({static_cast<int>(*type), name});
    }
    // Kind order, so weapon number 0 is the orbit orb as the weapon names count.
    std::stable_sort(levelup.begin(), levelup.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [type, name] : levelup) m.levelupWeapons.push_back(std::move(name));
}

// The automatic typer's trigger area: centre, size and interval from the scene values.
struct AutoInputValues {
    std::vector<float> position{0, 0};
    std::vector<float> size{10.8f, 19.2f};
    float inputInterval = 0.2f;
};

AutoInputValues ReadAutoInput(const nlohmann::json& v) {
    AutoInputValues out;
    try {
        out.position = v.value("position", out.position);
        out.size = v.value("size", out.size);
        out.inputInterval = std::max(0.0f, v.value("inputInterval", out.inputInterval));
    } catch (const nlohmann::json::exception& e) {
        eng::LogError("scenes/GameMain.json: debug.autoInput is not readable ({}); the typer's area uses its defaults", e.what());
        return AutoInputValues{};
    }
    return out;
}

void BuildAutoInputArea(const AutoInputValues& v) {
    auto* go = eng::GameObject::Create("AutoWordInputManager");
    auto* typer = go->AddComponent<AutoWordInputManager>();
    if (go->IsDestroyed()) return;  // a typer kept from an earlier scene stays the one
    typer->InputInterval = v.inputInterval;
    if (v.position.size() >= 2) go->transform()->SetPosition({v.position[0], v.position[1], 0});
    auto* area = go->AddComponent<eng::BoxCollider2D>();
    if (v.size.size() >= 2) area->size = {std::max(0.0f, v.size[0]), std::max(0.0f, v.size[1])};
}

}  // namespace

void BuildDebugTools(const nlohmann::json& values, eng::Camera* camera) {
    const nlohmann::json v = values.is_object() ? values : nlohmann::json::object();
    auto* manager = eng::GameObject::Create("DebugManager")->AddComponent<DebugManager>();
    manager->pendingSets = ReadObjectSets(v.value("objectSets", nlohmann::json::array()));

    FillEnemyLists(*eng::GameObject::Create("EnemyDebugManager")->AddComponent<EnemyDebugManager>());
    FillWeaponLists(*eng::GameObject::Create("WeaponDebugManager")->AddComponent<WeaponDebugManager>());

    auto* cameraControl = eng::GameObject::Create("CameraControl")->AddComponent<CameraControl>();
    cameraControl->targetCamera = camera;
    cameraControl->background = eng::World::Get().Find(kBackgroundObject);

    BuildAutoInputArea(ReadAutoInput(v.value("autoInput", nlohmann::json::object())));
}

}  // namespace game
