// What the object templates share: their files and definitions, the values every weapon template
// carries, registration, and the small parts their builders put together again and again: child
// objects, flat shapes, rigs, circle outlines, one-shot particle bursts, health-style gauges and
// the outlined world-space word.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Player/Weapon/AddEffect/AddEffectTypes.h"
#include "Player/Weapon/WeaponTypes.h"
#include "core/EnumNames.h"
#include "engine/core/DataReader.h"
#include "engine/core/Math.h"
#include "engine/core/Templates.h"
#include "engine/render/Shape.h"
#include "engine/tween/TweenHandle.h"

namespace eng {
class AudioClip;
class DataReader;
class CharacterRig;
class GameObject;
class ParticleSystem;
class Slider;
class SpriteRenderer;
class Transform;
class WorldText;
}  // namespace eng

namespace game {

class EnemyWordPlate;
class AddEffectBase;
class LineCircleDraw;
class WeaponBase;

// ---- template files ---------------------------------------------------------------------------
//
// A template's values stand in assets/templates/<family>/<name>.json and are read, once when the
// template is registered, into its definition: a struct with its defaults and
//     static void Read(eng::DataReader& r, Def& out);
// The file is read leniently: a missing or broken value is logged as a warning naming the file
// and the field, and the definition's default is used. The builder receives the definition and
// only wires the object; the file's values stay readable without building (TemplateKinds).

// The values of a template file, and the file's name for messages; an empty object when the file
// is missing or no JSON object (logged).
nlohmann::json LoadTemplateFile(const std::string& family, const std::string& name, std::string& file);

// Registers template `name` of `family`, its values read from its file into a Def.
template <class Def>
void RegisterTemplate(const std::string& family, const std::string& name,
                      std::function<eng::GameObject*(const eng::TemplateInfo&, const Def&)> build) {
    std::string file;
    nlohmann::json values = LoadTemplateFile(family, name, file);
    auto def = std::make_shared<Def>();
    eng::DataReader reader(values, file, eng::ReadMode::Lenient);
    Def::Read(reader, *def);
    eng::Templates::Register(
        name, [def, build = std::move(build)](const eng::TemplateInfo& info) { return build(info, *def); },
        eng::TemplateInfo{name, std::move(values), std::shared_ptr<const Def>(def)});
}

// The definition a template was registered with; null for a template registered without one.
template <class Def>
std::shared_ptr<const Def> TemplateDefinition(const eng::TemplateInfo& info) {
    const auto* def = std::any_cast<std::shared_ptr<const Def>>(&info.extra);
    return def ? *def : nullptr;
}

// Registers a template under `name` with plain values (no template file).
void RegisterTemplate(const std::string& name, eng::Templates::Builder builder,
                      const nlohmann::json& values = nlohmann::json::object());

// One damage roll of a weapon template; its value is the base damage unless the weapon's
// parameter asset gives it.
struct DamageDef {
    ElementType elementType = ElementType::kinetic;
    float value = 0;
    static void Read(eng::DataReader& r, DamageDef& out);
};

// A status effect a weapon template's hits may add.
struct AddEffectDef {
    AddEffectType effectType = AddEffectType::None;
    std::string effect;  // status-effect template
    float chanceValue = 0;
    static void Read(eng::DataReader& r, AddEffectDef& out);
};

// The values every weapon template carries: kind ("type"), name, icon, effect template, word
// condition, shots per attack and their interval, damage entries, status effects, and the ids of
// the parameter asset (base damage and critical values: the one place they stand) and of the
// evolution tree.
struct WeaponDef {
    WeaponType type = WeaponType::manaBullet;
    std::string weaponName;
    std::string weaponIcon;
    std::string magicEffect;
    ConditionType conditionType = ConditionType::none;
    std::string conditionChars;
    int32_t multiLaunchCount = 1;
    float attackInterval = 0;
    std::vector<DamageDef> damages;
    std::vector<AddEffectDef> addEffects;
    std::string param;
    std::string evolutionTree;

    static void Read(eng::DataReader& r, WeaponDef& out);
    // Sets the values on a weapon; a parameter asset or tree that cannot be found is logged
    // naming the template `where`.
    void ApplyTo(WeaponBase& weapon, const std::string& where) const;
};

// The values of a status-effect template ("effectType" is its kind).
struct StatusEffectDef {
    AddEffectType effectType = AddEffectType::None;
    ElementType elementType = ElementType::kinetic;
    float damage = 0;
    float attackParMinutes = 0;
    float lifeSpan = -1.0f;  // below 0: until removed
    static void Read(eng::DataReader& r, StatusEffectDef& out);
    void ApplyTo(AddEffectBase& effect) const;
};

// A circle outline: its colour, where it sorts, its width and how many segments draw it.
struct OutlineLook {
    eng::Color color = eng::Color::White();
    std::string layer = "Default";
    int32_t order = 0;
    float width = 0.05f;
    int32_t segments = 48;
    static void Read(eng::DataReader& r, OutlineLook& out);
};

// ---- building parts -------------------------------------------------------------------------

// A new object under `parent` at a local position.
eng::GameObject* Child(const std::string& name, eng::GameObject* parent, eng::Vec3 local = {});
eng::GameObject* Child(const std::string& name, eng::Transform* parent, eng::Vec3 local = {});

// A flat shape drawn on `at` in a sorting layer and order.
eng::SpriteRenderer* AddShape(eng::GameObject* at, eng::Shape shape, eng::Vec2 size, eng::Color color,
                              const char* layer, int order = 0);
eng::SpriteRenderer* AddShape(eng::GameObject* at, eng::ShapeKind kind, eng::Vec2 size, eng::Color color,
                              const char* layer, int order = 0);
// A ring shape of the given band thickness.
eng::Shape Ring(float thickness);
// Fades a shape out over `seconds` of game time (the tween dies with the shape).
eng::TweenHandle FadeOut(eng::SpriteRenderer* shape, float seconds);

// A character rig drawn on `at` with the look of assets/looks/<look>.json.
eng::CharacterRig* AddRig(eng::GameObject* at, const std::string& look, const char* layer, int order = 0);

// A circle outline drawn as a world-space line on `at` (radius set by whoever owns it).
LineCircleDraw* AddCircleOutline(eng::GameObject* at, const OutlineLook& look);

// How a one-shot hit or death burst looks.
struct BurstLook {
    eng::Color color;
    int count = 8;
    float speed = 2.0f;
    float size = 0.12f;
    float lifetime = 0.5f;  // of each particle
    float radius = 0.2f;    // of the emitter circle
    static void Read(eng::DataReader& r, BurstLook& out);
};
// A one-shot burst of particles that removes its own object a second later.
eng::GameObject* BuildBurst(const eng::TemplateInfo& info, const BurstLook& look);

// A non-interactive gauge under `parent`: a dark back and a fill of `fillColor`.
eng::Slider* AddGauge(eng::Transform* parent, const std::string& name, eng::Vec2 size, eng::Color fillColor);

// ---- words ----------------------------------------------------------------------------------

// Line height of a word in world units, the width of its outline, and where words sort.
constexpr float kWordSize = 0.42f;
constexpr float kWordOutline = 0.035f;
constexpr const char* kWordLayer = "UI";
constexpr int kWordOrder = 5;

// A world text on `at` with a dark outline in the plate's outline colour, handed to the plate.
eng::WorldText* AddOutlinedText(eng::GameObject* at, EnemyWordPlate* plate);
// A word drawn in the world at `local` above `root`, readable like an enemy's: a sorting group
// over everything on the field, a plate and an outline; the word state on `root` drives it.
EnemyWordPlate* AddWorldWord(eng::GameObject* root, eng::Vec3 local);

}  // namespace game
