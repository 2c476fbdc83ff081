/*
 * Turns the scene's debug values and the registered templates into the objects that carry the
 * debug tools. The object sets, the typer's area and its interval come from the scene values,
 * while the enemy and weapon lists come from the roster and the template registry. Those lists are
 * filled once, from what is registered at that moment, so the templates must be registered before
 * BuildDebugTools runs.
 */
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
#include "scene/EnemyTemplateDefs.h"

namespace game {
namespace {

constexpr const char* kBackgroundObject = "Ground";
constexpr float kMaxCoordinate = 1000.0f;

// An absent "objectSets" counts as an empty list. A set without a name is reported and skipped
// while the sets after it are still read; one with a name but no objects is kept.
std::vector<DebugManager::NamedObjectSet> ReadObjectSets(const SceneValueReader& v) {
    std::vector<DebugManager::NamedObjectSet> sets;
    for (const SceneValueReader& s : v.Objects("objectSets").value_or(std::vector<SceneValueReader>{})) {
        DebugManager::NamedObjectSet set;
        set.Name = s.String("name", "");
        if (set.Name.empty()) {
            s.Reader().Report("name", "the set's name", s.Reader().GotAt("name"), "the set is left out");
            continue;
        }
        set.ObjectNames = s.Strings("objects");
        sets.push_back(std::move(set));
    }
    return sets;
}

// In the roster's order (the enemy toggles' indexes), each template that is registered.
void FillEnemyLists(EnemyDebugManager& m) {
    // An index counts within one kind's list: a roster of soldier A, tank B, soldier C gives
    // soldiers {A, C} and tanks {B}, so C is soldier 1. An unregistered name leaves no gap, and
    // the later ones of its kind move up.
    for (const RosterEntry& r : EnemyRoster()) {
        const std::string& name = r.entry.name;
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

// Mana bullet weapons keep the registry's order. The others are first paired with their kind's
// number for sorting; the stable sort leaves two weapons of the same kind in registry order.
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
    eng::Vec3 position{0, 0, 0};
    // Centred on the origin, this default reaches 5.4 units to either side and 9.6 up and down.
    eng::Vec3 size{10.8f, 19.2f, 0};
    float inputInterval = 0.2f;
};

// The defaults above double as the fallbacks, so a scene names just the values it changes.
AutoInputValues ReadAutoInput(const SceneValueReader& v) {
    AutoInputValues out;
    out.position = v.Point("position", out.position, kMaxCoordinate);
    out.size = v.Size("size", out.size, 0.0f, kMaxCoordinate);
    out.inputInterval = v.Number("inputInterval", out.inputInterval, 0.0f, 60.0f);
    return out;
}

void BuildAutoInputArea(const AutoInputValues& v) {
    auto* go = eng::GameObject::Create("AutoWordInputManager");
    // Adding the component can destroy this object when a typer already exists, so the check
    // follows at once, before anything is written. The scene's new values are then dropped.
    auto* typer = go->AddComponent<AutoWordInputManager>();
    if (go->IsDestroyed()) return;  // a typer kept from an earlier scene stays the one
    typer->InputInterval = v.inputInterval;
    go->transform()->SetPosition(v.position);
    go->AddComponent<eng::BoxCollider2D>()->size = {v.size.x, v.size.y};
}

}  // namespace

void BuildDebugTools(const SceneValueReader& v, eng::Camera* camera) {
    auto* manager = eng::GameObject::Create("DebugManager")->AddComponent<DebugManager>();
    manager->pendingSets = ReadObjectSets(v);

    FillEnemyLists(*eng::GameObject::Create("EnemyDebugManager")->AddComponent<EnemyDebugManager>());
    FillWeaponLists(*eng::GameObject::Create("WeaponDebugManager")->AddComponent<WeaponDebugManager>());

    auto* cameraControl = eng::GameObject::Create("CameraControl")->AddComponent<CameraControl>();
    cameraControl->targetCamera = camera;
    // Looked up by name at this moment, so the background must have been created already.
    cameraControl->background = eng::World::Get().Find(kBackgroundObject);

    BuildAutoInputArea(ReadAutoInput(v.Section("autoInput")));
}

}  // namespace game
