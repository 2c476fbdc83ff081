// What the object templates share: reading a template's values with a fallback (a value that is
// there but unreadable is logged, naming the template where the caller gives it, and the fallback
// used), the values every weapon template carries, registration, and the small parts their
// builders put together again and again: child objects, flat shapes, rigs, circle outlines,
// one-shot particle bursts, health-style gauges and the outlined world-space word.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Player/Weapon/WeaponTypes.h"
#include "core/DataCheck.h"
#include "core/EnumNames.h"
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
class LineCircleDraw;
class WeaponBase;

namespace template_kit_detail {
void LogUnreadable(std::string_view where, const char* key, const std::string& fallback);
void LogUnknownName(std::string_view where, const char* key, const std::string& fallback);
}  // namespace template_kit_detail

// ---- reading values ---------------------------------------------------------------------------

// The value under `key`, or `fallback` when it is absent; an unreadable one is logged (prefixed
// with `where`, the template's name) and replaced by the fallback.
template <class T>
T ValueOr(std::string_view where, const nlohmann::json& values, const char* key, T fallback) {
    if (!values.is_object() || !values.contains(key)) return fallback;
    try {
        return values.at(key).get<T>();
    } catch (const nlohmann::json::exception&) {
        template_kit_detail::LogUnreadable(where, key, nlohmann::json(fallback).dump());
        return fallback;
    }
}

// The value under `key`, or `fallback` when it is absent or unreadable (logged).
template <class T>
T ValueOr(const nlohmann::json& values, const char* key, T fallback) {
    return ValueOr<T>(std::string_view{}, values, key, std::move(fallback));
}

// An enumeration written as its name or number, or `fallback` when absent; an unknown one is
// logged (prefixed with `where`) and replaced by the fallback.
template <class E>
E EnumOr(std::string_view where, const nlohmann::json& values, const char* key, E fallback) {
    if (!values.is_object() || !values.contains(key)) return fallback;
    if (std::optional<E> e = DataCheck::ParseEnum<E>(values.at(key))) return *e;
    template_kit_detail::LogUnknownName(where, key, EnumName(fallback));
    return fallback;
}

// An enumeration written as its name or number, or `fallback` when absent or unknown (logged).
template <class E>
E EnumOr(const nlohmann::json& values, const char* key, E fallback) {
    return EnumOr<E>(std::string_view{}, values, key, fallback);
}

// A point written [x, y] or [x, y, z] (a missing z stays the fallback's), or `fallback` when
// absent or malformed (logged).
eng::Vec3 VecOr(const nlohmann::json& values, const char* key, eng::Vec3 fallback);

// The sound named under `key` (or `fallback` when absent); null when the name is empty.
std::shared_ptr<eng::AudioClip> ClipOr(const nlohmann::json& values, const char* key, const char* fallback);

// The values every weapon template carries: kind, name, icon, effect template, word condition,
// shots per attack and their interval (kept as they stand when absent), damage entries (of
// `element` unless they name one), status effects, the parameter asset and the evolution tree.
// Problems are logged naming the template.
void ReadWeaponValues(const eng::TemplateInfo& info, WeaponBase* weapon, WeaponType kind, const char* effect,
                      ElementType element = ElementType::kinetic);

// Registers a template under `name` with its values.
void RegisterTemplate(const std::string& name, eng::Templates::Builder builder,
                      const nlohmann::json& values = nlohmann::json::object());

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
LineCircleDraw* AddCircleOutline(eng::GameObject* at, eng::Color color, const char* layer, int order, float width,
                                 int segments);

// Makes a particle system throw `count` particles once and stop after `duration` seconds.
void BurstOnce(eng::ParticleSystem* ps, int count, float duration);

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
