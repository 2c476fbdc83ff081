#include "scene/TrapTemplates.h"

#include "Player/Weapon/MagicEffect/MagicEffectBase.h"

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "Player/Weapon/MagicEffect/LineCircleDraw.h"
#include "Player/Weapon/MagicEffect/MagicEffectFireball.h"
#include "Player/Weapon/MagicEffect/MagicEffectMineVolt.h"
#include "Player/Weapon/MagicEffect/MagicEffectMineVoltExplosion.h"
#include "Player/Weapon/MagicEffect/MagicEffectTornadeTrap.h"
#include "Player/Weapon/MagicEffect/MagicEffectTornadeTrapBlade.h"
#include "Player/Weapon/MagicEffect/MagicEffectTornadeTrapBladeBody.h"
#include "Player/Weapon/MagicEffect/MagicEffectWindCutter.h"
#include "Player/Weapon/MagicEffect/MagicEffectWindCutterBlade.h"
#include "Player/Weapon/MagicEffect/MagicEffectWindCutterBladeBody.h"
#include "Player/Weapon/WeaponFireball.h"
#include "Player/Weapon/WeaponMineVolt.h"
#include "Player/Weapon/WeaponTornadeTrap.h"
#include "Player/Weapon/WeaponWindCutter.h"
#include "core/TemplateKinds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "scene/PlayerTemplates.h"
#include "scene/TemplateKit.h"

namespace game {
namespace {

using nlohmann::json;

// ---- template values ------------------------------------------------------------------------
// Damage and critical values come from weapon_params/<param>; the entries below carry the
// element of each weapon's hits (fire burns, mines shock, blades cut).

const json kWeaponFireballValues = {
    {TemplateKinds::kWeaponKey, "fireball"},
    {"weaponName", "Fireball"},
    {"weaponIcon", "icon_fireball"},
    {"param", "fireball"},
    {"magicEffect", kFireballTemplate},
    {"conditionType", "none"},
    {"conditionChars", ""},
    {"damages", json::array({{{"elementType", "heat"}, {"value", 18.0f}}})},
};

// Three mines per attack, each with a trigger circle of 1.2 units.
const json kWeaponMineVoltValues = {
    {TemplateKinds::kWeaponKey, "mineVolt"},
    {"weaponName", "Volt Mine"},
    {"weaponIcon", "icon_mine_volt"},
    {"param", "mine_volt"},
    {"magicEffect", kMineVoltTemplate},
    {"conditionType", "none"},
    {"conditionChars", ""},
    {"multiLaunchCount", 3},
    {"range", 1.2f},
    {"damages", json::array({{{"elementType", "electric"}, {"value", 15.0f}}})},
};

// A trap turns its three blades once every 200 / 150 = 1.33 s for five seconds.
const json kWeaponTornadeTrapValues = {
    {TemplateKinds::kWeaponKey, "tornadoTrap"},
    {"weaponName", "Tornado Trap"},
    {"weaponIcon", "icon_tornado_trap"},
    {"param", "tornado_trap"},
    {"magicEffect", kTornadeTrapTemplate},
    {"conditionType", "none"},
    {"conditionChars", ""},
    {"spinRate", 150.0f},
    {"duration", 5.0f},
    {"damages", json::array({{{"elementType", "kinetic"}, {"value", 5.0f}}})},
};

// Arms one unit long, two turns a second; every cut has a small chance to make the enemy bleed.
const json kWeaponWindCutterValues = {
    {TemplateKinds::kWeaponKey, "windCutter"},
    {"weaponName", "Wind Cutter"},
    {"weaponIcon", "icon_wind_cutter"},
    {"param", "wind_cutter"},
    {"magicEffect", kWindCutterTemplate},
    {"conditionType", "none"},
    {"conditionChars", ""},
    {"range", 1.0f},
    {"spinRate", 0.5f},
    {"damages", json::array({{{"elementType", "kinetic"}, {"value", 8.0f}}})},
    {"addEffects", json::array({{{"effectType", "bleeding"}, {"effect", kBleedingTemplate}, {"chanceValue", 10.0f}}})},
};

// Enemies are aimed at by their feet while their hit circle sits half a body higher; the
// fireball's trigger reaches that circle from a shot at the feet of the tallest kind.
const json kFireballValues = {{"speed", 90.0f}, {"lifetime", 2.5f}, {"radius", 0.35f}};
// Mines drift half a unit a second and last seven seconds; the spark ring fades with them.
const json kMineVoltValues = {{"speed", 5.0f}, {"lifetime", 7.0f}, {"explosion", kMineVoltExplosionTemplate}};
const json kMineVoltExplosionValues = {{"lifetime", 0.35f}, {"radius", 1.1f}};
// Three bodies reaching 1.4 units from the trap's centre: they sweep through the hit circle of
// an enemy standing on the trap and of its neighbours.
const json kTornadeTrapValues = {{"lifetime", 5.0f}, {"bodies", 3}, {"reach", 1.4f}, {"bodyWidth", 0.3f}};
const json kWindCutterValues = {
    {"speed", 45.0f}, {"lifetime", 3.0f}, {"hubRadius", 0.2f}, {"bladeBody", kWindCutterBladeBodyTemplate}};
// An arm is a unit box that the cutter scales to its width and length; it ends with its cutter.
const json kWindCutterBladeBodyValues = {{"lifetime", -1.0f}};

// ---- colours ----------------------------------------------------------------------------------
constexpr uint32_t kFireGlow = 0xff6a1f, kFireCore = 0xffd36b, kFireHot = 0xfff6d8;
constexpr uint32_t kVoltLine = 0x7fdcff, kVoltIdle = 0x4f7390, kVoltArmed = 0xfff275, kVoltSpark = 0xbff4ff;
constexpr uint32_t kWindBase = 0x9ff0c8, kWindBlade = 0xdcfff0, kCutterBlade = 0xe2f8ff, kCutterHub = 0xf4fdff;

// Effect colliders join the effect category (see MagicEffectBase::kEffectCategory) so they
// never pair with one another.
template <class C>
C* EffectCollider(eng::GameObject* go) {
    auto* c = go->AddComponent<C>();
    c->SetCollisionFilter(MagicEffectBase::kEffectCategory, ~MagicEffectBase::kEffectCategory);
    return c;
}

eng::SpriteRenderer* EffectShape(eng::GameObject* go, eng::ShapeKind kind, eng::Vec2 size, eng::Color color,
                                 int order = 0) {
    return AddShape(go, kind, size, color, "Effect", order);
}

eng::ParticleSystem* AddParticles(eng::GameObject* go, eng::Color color, float size, float life, int order = 0) {
    auto* ps = go->AddComponent<eng::ParticleSystem>();
    ps->startColor = color;
    ps->startSize = size;
    ps->startLifetime = life;
    ps->emitterShape = eng::ParticleSystem::EmitterShape::Circle;
    ps->SetSortingLayerName("Effect");
    ps->sortingOrder = order;
    return ps;
}

// ---- weapons ----------------------------------------------------------------------------------

eng::GameObject* BuildWeaponFireball(const eng::TemplateInfo& info) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    ReadWeaponValues(info, root->AddComponent<WeaponFireball>(), WeaponType::fireball, kFireballTemplate);
    return root;
}

eng::GameObject* BuildWeaponMineVolt(const eng::TemplateInfo& info) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* weapon = root->AddComponent<WeaponMineVolt>();
    ReadWeaponValues(info, weapon, WeaponType::mineVolt, kMineVoltTemplate);
    weapon->range = ValueOr<float>(info.values, "range", 1.2f);
    return root;
}

eng::GameObject* BuildWeaponTornadeTrap(const eng::TemplateInfo& info) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* weapon = root->AddComponent<WeaponTornadeTrap>();
    ReadWeaponValues(info, weapon, WeaponType::tornadoTrap, kTornadeTrapTemplate);
    weapon->spinRate = ValueOr<float>(info.values, "spinRate", 150.0f);
    weapon->duration = ValueOr<float>(info.values, "duration", 5.0f);
    return root;
}

eng::GameObject* BuildWeaponWindCutter(const eng::TemplateInfo& info) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* weapon = root->AddComponent<WeaponWindCutter>();
    ReadWeaponValues(info, weapon, WeaponType::windCutter, kWindCutterTemplate);
    weapon->range = ValueOr<float>(info.values, "range", 1.0f);
    weapon->spinRate = ValueOr<float>(info.values, "spinRate", 0.5f);
    return root;
}

// ---- effects ----------------------------------------------------------------------------------

void ReadEffectValues(MagicEffectBase* effect, const json& v, float speed, float lifetime) {
    effect->SetSpeed(ValueOr<float>(v, "speed", speed));
    effect->SetLifetime(ValueOr<float>(v, "lifetime", lifetime));
}

// A hot core in an orange glow that leaves a short trail of embers.
eng::GameObject* BuildFireball(const eng::TemplateInfo& info) {
    const json& v = info.values;
    eng::GameObject* root = eng::GameObject::Create(info.name);
    ReadEffectValues(root->AddComponent<MagicEffectFireball>(), v, 90.0f, 2.5f);
    EffectCollider<eng::CircleCollider2D>(root)->radius = ValueOr<float>(v, "radius", 0.35f);

    EffectShape(root, eng::ShapeKind::Circle, {0.6f, 0.6f}, eng::Color::Hex(kFireGlow, 0.45f), 1);
    EffectShape(Child("Core", root), eng::ShapeKind::Circle, {0.32f, 0.32f}, eng::Color::Hex(kFireCore), 2);
    EffectShape(Child("Hot", root), eng::ShapeKind::Circle, {0.14f, 0.14f}, eng::Color::Hex(kFireHot), 3);

    auto* trail = AddParticles(Child("Trail", root), eng::Color::Hex(kFireGlow, 0.8f), 0.22f, 0.35f, 0);
    trail->rateOverTime = 30;
    trail->startSpeed = 0.2f;
    trail->endSizeMultiplier = 0.3f;
    trail->endColor = eng::Color(1.0f, 0.45f, 0.3f);
    trail->radius = 0.12f;
    trail->maxParticles = 16;
    trail->simulationSpace = eng::ParticleSystem::SimulationSpace::World;
    return root;
}

// A dim diamond that lights up yellow when armed, inside the outline of its trigger circle and
// a ring of sparks that fades out over the mine's life.
eng::GameObject* BuildMineVolt(const eng::TemplateInfo& info) {
    const json& v = info.values;
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* mine = root->AddComponent<MagicEffectMineVolt>();
    ReadEffectValues(mine, v, 5.0f, 7.0f);
    mine->explosion = ValueOr<std::string>(v, "explosion", kMineVoltExplosionTemplate);
    mine->circleCollider = EffectCollider<eng::CircleCollider2D>(root);

    mine->circleDraw =
        AddCircleOutline(Child("Outline", root), eng::Color::Hex(kVoltLine, 0.4f), "Effect", -1, 0.04f, 32);

    mine->idleColor = eng::Color::Hex(kVoltIdle);
    mine->armedColor = eng::Color::Hex(kVoltArmed);
    mine->bodyRenderer = EffectShape(Child("Body", root), eng::ShapeKind::Diamond, {0.28f, 0.36f}, mine->idleColor, 1);
    EffectShape(Child("Core", root), eng::ShapeKind::Circle, {0.1f, 0.1f}, eng::Color::Hex(kVoltSpark), 2);

    // Sparks sit on a circle of radius 0.5 that the mine scales to its reach.
    auto* ring = AddParticles(Child("Ring", root), eng::Color::Hex(kVoltSpark, 0.9f), 0.05f, 7.0f, 0);
    BurstOnce(ring, 18, 0.1f);
    ring->startSpeed = 0;
    ring->radius = 0.5f;
    ring->radiusThickness = 0.1f;
    ring->maxParticles = 18;
    mine->circleParticle = ring;
    return root;
}

// A flash ring that widens and fades, over a scatter of sparks.
eng::GameObject* BuildMineVoltExplosion(const eng::TemplateInfo& info) {
    const json& v = info.values;
    eng::GameObject* root = eng::GameObject::Create(info.name);
    ReadEffectValues(root->AddComponent<MagicEffectMineVoltExplosion>(), v, 0.0f, 0.35f);
    float radius = ValueOr<float>(v, "radius", 1.1f);
    EffectCollider<eng::CircleCollider2D>(root)->radius = radius;

    eng::GameObject* fill = Child("Fill", root);
    auto* fillShape =
        EffectShape(fill, eng::ShapeKind::Circle, {radius * 1.6f, radius * 1.6f}, eng::Color::Hex(kVoltLine, 0.35f), 0);
    FadeOut(fillShape, 0.35f);

    eng::GameObject* flash = Child("Flash", root);
    flash->transform()->SetLocalScale({0.35f, 0.35f, 0.35f});
    auto* ringShape =
        EffectShape(flash, eng::ShapeKind::Ring, {radius * 2, radius * 2}, eng::Color::Hex(kVoltSpark, 0.9f), 1);
    ringShape->shape.thickness = 0.3f;
    eng::tween::Scale(flash->transform(), 1.0f, 0.2f);
    FadeOut(ringShape, 0.35f);

    auto* sparks = AddParticles(Child("Sparks", root), eng::Color::Hex(kVoltArmed), 0.1f, 0.3f, 2);
    BurstOnce(sparks, 16, 0.1f);
    sparks->startSpeed = 4.0f;
    sparks->radius = 0.2f;
    sparks->maxParticles = 16;
    sparks->simulationSpace = eng::ParticleSystem::SimulationSpace::World;
    return root;
}

// A faint disc under a blade of pale wind bodies with a few swirling motes.
eng::GameObject* BuildTornadeTrap(const eng::TemplateInfo& info) {
    const json& v = info.values;
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* trap = root->AddComponent<MagicEffectTornadeTrap>();
    ReadEffectValues(trap, v, 0.0f, 5.0f);
    float reach = ValueOr<float>(v, "reach", 1.4f);
    float width = ValueOr<float>(v, "bodyWidth", 0.3f);
    int32_t count = ValueOr<int32_t>(v, "bodies", 3);

    EffectShape(Child("Base", root), eng::ShapeKind::Circle, {reach * 2, reach * 2}, eng::Color::Hex(kWindBase, 0.12f),
             -2);
    auto* rim = EffectShape(Child("Rim", root), eng::ShapeKind::Ring, {reach * 2, reach * 2},
                         eng::Color::Hex(kWindBase, 0.35f), -1);
    rim->shape.thickness = 0.04f;

    eng::GameObject* bladeObject = Child("Blade", root);
    trap->blade = bladeObject->AddComponent<MagicEffectTornadeTrapBlade>();
    float length = reach - 0.1f;
    for (int32_t i = 0; i < count; ++i) {
        // Each body turns about the trap's centre: its collider and look reach out along its up axis.
        eng::GameObject* bodyObject = Child("Body" + std::to_string(i), bladeObject);
        bodyObject->transform()->SetLocalRotation(
            eng::Quat::FromZ(360.0f * static_cast<float>(i) / static_cast<float>(count)));
        trap->body.push_back(bodyObject->AddComponent<MagicEffectTornadeTrapBladeBody>());
        auto* box = EffectCollider<eng::BoxCollider2D>(bodyObject);
        box->size = {width, length};
        box->offset = {0, 0.1f + length * 0.5f};
        eng::GameObject* look = Child("Look", bodyObject, {0, 0.1f + length * 0.5f, 0});
        look->transform()->SetLocalRotation(eng::Quat::FromZ(-8.0f));
        EffectShape(look, eng::ShapeKind::Capsule, {width * 0.75f, length}, eng::Color::Hex(kWindBlade, 0.75f), 1);
    }

    auto* motes = AddParticles(Child("Motes", bladeObject), eng::Color::Hex(kWindBlade, 0.7f), 0.08f, 0.6f, 0);
    motes->rateOverTime = 10;
    motes->startSpeed = 0.4f;
    motes->radius = reach * 0.85f;
    motes->radiusThickness = 0.3f;
    motes->maxParticles = 8;
    return root;
}

// A bright hub on a blade that carries the two arms once the cutter is thrown.
eng::GameObject* BuildWindCutter(const eng::TemplateInfo& info) {
    const json& v = info.values;
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* cutter = root->AddComponent<MagicEffectWindCutter>();
    ReadEffectValues(cutter, v, 45.0f, 3.0f);
    cutter->bladeBody = ValueOr<std::string>(v, "bladeBody", kWindCutterBladeBodyTemplate);
    EffectCollider<eng::CircleCollider2D>(root)->radius = ValueOr<float>(v, "hubRadius", 0.2f);

    eng::GameObject* bladeObject = Child("Blade", root);
    cutter->blade = bladeObject->AddComponent<MagicEffectWindCutterBlade>();
    EffectShape(Child("Hub", root), eng::ShapeKind::Circle, {0.24f, 0.24f}, eng::Color::Hex(kCutterHub), 2);
    return root;
}

// A unit box drawn as a long thin diamond once its cutter scales it to the arm's size.
eng::GameObject* BuildWindCutterBladeBody(const eng::TemplateInfo& info) {
    const json& v = info.values;
    eng::GameObject* root = eng::GameObject::Create(info.name);
    ReadEffectValues(root->AddComponent<MagicEffectWindCutterBladeBody>(), v, 0.0f, -1.0f);
    EffectCollider<eng::BoxCollider2D>(root)->size = {1, 1};
    EffectShape(root, eng::ShapeKind::Diamond, {1, 1}, eng::Color::Hex(kCutterBlade, 0.85f), 1);
    return root;
}

}  // namespace

void RegisterTrapTemplates() {
    RegisterTemplate(kWeaponFireballTemplate, BuildWeaponFireball, kWeaponFireballValues);
    RegisterTemplate(kWeaponMineVoltTemplate, BuildWeaponMineVolt, kWeaponMineVoltValues);
    RegisterTemplate(kWeaponTornadeTrapTemplate, BuildWeaponTornadeTrap, kWeaponTornadeTrapValues);
    RegisterTemplate(kWeaponWindCutterTemplate, BuildWeaponWindCutter, kWeaponWindCutterValues);
    RegisterTemplate(kFireballTemplate, BuildFireball, kFireballValues);
    RegisterTemplate(kMineVoltTemplate, BuildMineVolt, kMineVoltValues);
    RegisterTemplate(kMineVoltExplosionTemplate, BuildMineVoltExplosion, kMineVoltExplosionValues);
    RegisterTemplate(kTornadeTrapTemplate, BuildTornadeTrap, kTornadeTrapValues);
    RegisterTemplate(kWindCutterTemplate, BuildWindCutter, kWindCutterValues);
    RegisterTemplate(kWindCutterBladeBodyTemplate, BuildWindCutterBladeBody, kWindCutterBladeBodyValues);
}

}  // namespace game
