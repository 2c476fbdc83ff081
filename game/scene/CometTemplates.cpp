#include "scene/CometTemplates.h"

#include <string>

#include <nlohmann/json.hpp>

#include "Enemy/EnemyWordPlate.h"
#include "Player/Weapon/MagicEffect/LineCircleDraw.h"
#include "Player/Weapon/MagicEffect/MagicEffectComet.h"
#include "Player/Weapon/MagicEffect/MagicEffectCometBody.h"
#include "Player/Weapon/MagicEffect/MagicEffectCometExplosion.h"
#include "Player/Weapon/WeaponComet.h"
#include "core/TemplateKinds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "scene/TemplateKit.h"

namespace game {
namespace {

using nlohmann::json;

// ---- template values ------------------------------------------------------------------------

// The comet weapon: damage and critical values come from weapon_params/comet. Markers land in
// a box from 0.4 units left of the player to 0.4 right and from 7.5 to 8.6 above: the upper
// field, where enemies walk in and live longest, with the whole circle of the starting range (5)
// on the screen and the marker's word clear of the player's display at the top (the reference
// screen shows 5.4 units either side of the player and 13.6 above it, of which the display covers
// the top 3.4). A wide circle and a dense shower (comets land within half the range) make each
// shower meet the few enemies that are about.
const json kWeaponCometValues = {
    {TemplateKinds::kWeaponKey, "comet"},
    {"weaponName", "Comet"},
    {"weaponIcon", "icon_comet"},
    {"param", "comet"},
    {"magicEffect", kCometMarkerTemplate},
    {"conditionType", "none"},
    {"conditionChars", ""},
    {"attackInterval", 2.0f},
    {"range", 5.0f},
    {"spawnRate", 240.0f},
    {"boxOffset", {-0.4f, 7.5f}},
    {"boxSize", {0.8f, 1.1f}},
    {"damages", json::array({{{"elementType", "explosive"}, {"value", 25.0f}}})},
};

// A marker waits nine seconds for its word; it lives until its own rules end it.
const json kMarkerValues = {
    {"timeLimit", 9.0f}, {"lifetime", -1.0f}, {"cometBody", kCometBodyTemplate},
    {"outlineWidth", 0.06f}, {"segments", 48},
};

// Comets fall from above the top right corner of the field and land 0.6 s later.
const json kBodyValues = {
    {"speed", 6000.0f}, {"lifetime", -1.0f}, {"startPosition", {5.5f, 12.0f, 0.0f}},
    {"explosion", kCometExplosionTemplate},
};

// The burst: a circle about the landing area's radius, for under half a second, so that a shower
// low enough to keep its circle on the screen still reaches enemies at the top of the field.
const json kExplosionValues = {{"lifetime", 0.45f}, {"radius", 2.4f}, {"damageCorrection", 0.0f}};

// Explosive element colours: embers, flame and hot core.
constexpr eng::Color kEmber = eng::Color::Hex(0xff8a3d);
constexpr eng::Color kFlame = eng::Color::Hex(0xffb347);
constexpr eng::Color kCore = eng::Color::Hex(0xfff1c9);
constexpr eng::Color kGold = eng::Color::Hex(0xffd27a);

// The marker's word sits this high over its centre.
constexpr float kWordHeight = 0.55f;
// Markers lie on the ground, under enemies and effects.
constexpr const char* kGroundLayer = "Default";

// ---- the weapon -----------------------------------------------------------------------------

eng::GameObject* BuildWeaponComet(const eng::TemplateInfo& info) {
    const json& v = info.values;
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* weapon = root->AddComponent<WeaponComet>();
    // The shower's pace when the template names none.
    weapon->attackInterval = 2.0f;
    ReadWeaponValues(info, weapon, WeaponType::comet, kCometMarkerTemplate, ElementType::explosive);
    weapon->range = ValueOr<float>(v, "range", 5.0f);
    weapon->spawnRate = ValueOr<float>(v, "spawnRate", 240.0f);

    // The weapon reads only the box's offset and size; switched off, it joins no contacts.
    auto* box = root->AddComponent<eng::BoxCollider2D>();
    eng::Vec3 offset = VecOr(v, "boxOffset", {-0.4f, 7.5f, 0});
    eng::Vec3 size = VecOr(v, "boxSize", {0.8f, 1.1f, 0});
    box->offset = offset.xy();
    box->size = size.xy();
    box->SetEnabled(false);
    return root;
}

// ---- the marker -----------------------------------------------------------------------------

// Shown while the marker waits: a faint disc and a ring that keeps sweeping out to the rim and
// fading, like a ping (unit radius, scaled by the range).
eng::GameObject* AddWaitEffect(eng::GameObject* root) {
    eng::GameObject* wait = Child("CircleEffectWait", root);
    AddShape(Child("Area", wait), eng::Shape{eng::ShapeKind::Circle}, {2, 2}, eng::Color::Hex(0xffb347, 0.14f),
             kGroundLayer, 0);
    eng::GameObject* pulse = Child("Pulse", wait);
    eng::SpriteRenderer* ring = AddShape(pulse, Ring(0.06f), {2, 2}, eng::Color::Hex(0xffd27a, 0.7f), kGroundLayer, 1);
    pulse->transform()->SetLocalScale({0.3f, 0.3f, 1});
    eng::tween::Scale(pulse->transform(), eng::Vec3{1, 1, 1}, 1.2f)
        .SetEase(eng::Ease::OutSine)
        .SetLoops(-1, eng::LoopType::Restart);
    FadeOut(ring, 1.2f)
        .SetEase(eng::Ease::InQuad)
        .SetLoops(-1, eng::LoopType::Restart);
    return wait;
}

// Shown during the shower: a hot disc, the landing area (half the range) and rising embers.
eng::GameObject* AddActiveEffect(eng::GameObject* root) {
    eng::GameObject* active = Child("CircleEffectActive", root);
    AddShape(Child("Area", active), eng::Shape{eng::ShapeKind::Circle}, {2, 2}, eng::Color::Hex(0xff5a2a, 0.2f),
             kGroundLayer, 0);
    AddShape(Child("Landing", active), Ring(0.06f), {1, 1}, eng::Color::Hex(0xffd27a, 0.55f), kGroundLayer, 1);
    auto* embers = Child("Embers", active)->AddComponent<eng::ParticleSystem>();
    embers->loop = true;
    embers->duration = 1.0f;
    embers->rateOverTime = 12;
    embers->startLifetime = 0.8f;
    embers->startSpeed = 0.25f;
    embers->startSize = 0.09f;
    embers->gravityModifier = -0.06f;
    embers->startColor = kFlame;
    embers->endColor = eng::Color::Hex(0xff3b1f);
    embers->emitterShape = eng::ParticleSystem::EmitterShape::Circle;
    embers->radius = 1.0f;
    embers->scalingMode = eng::ParticleSystem::ScalingMode::Shape;
    embers->simulationSpace = eng::ParticleSystem::SimulationSpace::World;
    embers->maxParticles = 24;
    embers->SetSortingLayerName("Effect");
    active->SetActive(false);
    return active;
}

eng::GameObject* BuildMarker(const eng::TemplateInfo& info) {
    const json& v = info.values;
    eng::GameObject* root = eng::GameObject::Create(info.name);
    root->tag = MagicEffectComet::kCometAreaTag;
    auto* marker = root->AddComponent<MagicEffectComet>();
    marker->timeLimit = ValueOr<float>(v, "timeLimit", 9.0f);
    marker->SetLifetime(ValueOr<float>(v, "lifetime", -1.0f));
    marker->cometBody = ValueOr<std::string>(v, "cometBody", kCometBodyTemplate);
    marker->completeIcon = {nullptr, eng::Shape{eng::ShapeKind::Star}, kEmber};
    root->AddComponent<eng::CircleCollider2D>()->radius = 2.0f;
    // The waiting icon; the typed marker shows its complete icon here instead.
    AddShape(root, eng::Shape{eng::ShapeKind::Diamond}, {0.34f, 0.34f}, eng::Color::Hex(0xffd27a, 0.9f), kGroundLayer,
             3);

    marker->circleDraw =
        AddCircleOutline(Child("Outline", root), eng::Color::Hex(0xffb347, 0.9f), kGroundLayer, 2,
                         ValueOr<float>(v, "outlineWidth", 0.06f), ValueOr<int32_t>(v, "segments", 48));

    marker->circleEffectWait = AddWaitEffect(root);
    marker->circleEffectActive = AddActiveEffect(root);
    // The word above the centre, readable like an enemy's on a warm plate.
    AddWorldWord(root, {0, kWordHeight, 0})->plateColor = eng::Color::Hex(0xffe7c2, 0.92f);
    return root;
}

// ---- the comet and its explosion ------------------------------------------------------------

eng::GameObject* BuildBody(const eng::TemplateInfo& info) {
    const json& v = info.values;
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* body = root->AddComponent<MagicEffectCometBody>();
    body->SetSpeed(ValueOr<float>(v, "speed", 6000.0f));
    body->SetLifetime(ValueOr<float>(v, "lifetime", -1.0f));
    body->startPosition = VecOr(v, "startPosition", {5.5f, 12.0f, 0});
    body->explosion = ValueOr<std::string>(v, "explosion", kCometExplosionTemplate);

    // The comet faces along its path: the tail trails behind it (down its local y).
    AddShape(Child("Tail", root, {0, -0.45f, 0}), eng::Shape{eng::ShapeKind::Capsule}, {0.2f, 0.9f},
             eng::Color::Hex(0xff7a2a, 0.45f), "Effect", 0);
    AddShape(Child("Glow", root), eng::Shape{eng::ShapeKind::Circle}, {0.56f, 0.56f}, eng::Color::Hex(0xffa040, 0.5f),
             "Effect", 1);
    AddShape(Child("Head", root), eng::Shape{eng::ShapeKind::Circle}, {0.28f, 0.28f}, kCore, "Effect", 2);
    auto* trail = root->AddComponent<eng::ParticleSystem>();
    trail->loop = true;
    trail->duration = 1.0f;
    trail->rateOverTime = 40;
    trail->startLifetime = 0.3f;
    trail->startSpeed = 0.2f;
    trail->startSize = 0.16f;
    trail->endSizeMultiplier = 0.3f;
    trail->startColor = kFlame;
    trail->endColor = eng::Color::Hex(0xff3b1f);
    trail->emitterShape = eng::ParticleSystem::EmitterShape::Circle;
    trail->radius = 0.08f;
    trail->simulationSpace = eng::ParticleSystem::SimulationSpace::World;
    trail->maxParticles = 16;
    trail->SetSortingLayerName("Effect");
    return root;
}

eng::GameObject* BuildExplosion(const eng::TemplateInfo& info) {
    const json& v = info.values;
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* burst = root->AddComponent<MagicEffectCometExplosion>();
    float lifetime = ValueOr<float>(v, "lifetime", 0.45f);
    burst->SetLifetime(lifetime);
    burst->damageCorrection = ValueOr<float>(v, "damageCorrection", 0.0f);
    float radius = ValueOr<float>(v, "radius", 2.4f);
    root->AddComponent<eng::CircleCollider2D>()->radius = radius;

    // The look plays within the lifetime: a flash that swells and fades, a shock ring and sparks.
    const float look = lifetime > 0 ? lifetime : 0.45f;
    const float d = radius * 2;
    eng::GameObject* flash = Child("Flash", root);
    eng::SpriteRenderer* flashShape =
        AddShape(flash, eng::Shape{eng::ShapeKind::Circle}, {d, d}, eng::Color::Hex(0xffd27a, 0.85f), "Effect", 1);
    flash->transform()->SetLocalScale({0.45f, 0.45f, 1});
    eng::tween::Scale(flash->transform(), eng::Vec3{1, 1, 1}, look * 0.35f);
    FadeOut(flashShape, look);
    eng::GameObject* core = Child("Core", root);
    eng::SpriteRenderer* coreShape =
        AddShape(core, eng::Shape{eng::ShapeKind::Circle}, {d * 0.45f, d * 0.45f}, kCore, "Effect", 2);
    FadeOut(coreShape, look * 0.6f);
    eng::GameObject* shock = Child("Shock", root);
    eng::SpriteRenderer* shockShape = AddShape(shock, Ring(0.12f), {d * 1.1f, d * 1.1f}, kEmber, "Effect", 0);
    shock->transform()->SetLocalScale({0.3f, 0.3f, 1});
    eng::tween::Scale(shock->transform(), eng::Vec3{1, 1, 1}, look).SetEase(eng::Ease::OutCubic);
    FadeOut(shockShape, look);

    auto* sparks = root->AddComponent<eng::ParticleSystem>();
    BurstOnce(sparks, 14, 0.3f);
    sparks->startLifetime = look;
    sparks->startSpeed = radius * 2.2f;
    sparks->startSize = 0.12f;
    sparks->startColor = kGold;
    sparks->endColor = kEmber;
    sparks->emitterShape = eng::ParticleSystem::EmitterShape::Circle;
    sparks->radius = radius * 0.3f;
    sparks->simulationSpace = eng::ParticleSystem::SimulationSpace::World;
    sparks->SetSortingLayerName("Effect");
    return root;
}

}  // namespace

void RegisterCometTemplates() {
    RegisterTemplate(kWeaponCometTemplate, BuildWeaponComet, kWeaponCometValues);
    RegisterTemplate(kCometMarkerTemplate, BuildMarker, kMarkerValues);
    RegisterTemplate(kCometBodyTemplate, BuildBody, kBodyValues);
    RegisterTemplate(kCometExplosionTemplate, BuildExplosion, kExplosionValues);
}

}  // namespace game
