#include "scene/FamiliarTemplates.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "Player/Weapon/MagicEffect/LineCircleDraw.h"
#include "Player/Weapon/MagicEffect/MagicEffectFamiliarFairy.h"
#include "Player/Weapon/MagicEffect/MagicEffectFamiliarFairyBullet.h"
#include "Player/Weapon/MagicEffect/MagicEffectFamiliarWolf.h"
#include "Player/Weapon/MagicEffect/MagicEffectFamiliarWolfPortal.h"
#include "Player/Weapon/WeaponFamiliarFairy.h"
#include "Player/Weapon/WeaponFamiliarWolf.h"
#include "core/TemplateKinds.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/AfterImage.h"
#include "engine/render/CharacterRig.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "scene/TemplateKit.h"

namespace game {
namespace {

using nlohmann::json;

// ---- template values ------------------------------------------------------------------------

// The fairy weapon; damage and critical values come from weapon_params/familiar_fairy. It never
// attacks on the tick, so it takes every word.
const json kWeaponFairyValues = {
    {TemplateKinds::kWeaponKey, "familiarFairy"},
    {"weaponName", "Fairy"},
    {"weaponIcon", "icon_familiar_fairy"},
    {"param", "familiar_fairy"},
    {"magicEffect", kFamiliarFairyTemplate},
    {"conditionType", "none"},
    {"conditionChars", ""},
    {"range", 7.0f},
    {"rateOfFire", 60.0f},
    {"damages", json::array({{{"elementType", "kinetic"}, {"value", 5.0f}}})},
};

// The fairy: a turn of its pivot takes speed / 10 seconds; it stays for the whole run.
const json kFairyValues = {
    {"speed", 2.0f}, {"lifetime", -1.0f}, {"bullet", kFamiliarFairyBulletTemplate},
    {"outlineSegments", 48}, {"outlineWidth", 0.05f},
};

// One fairy shot. Like the mana bullet it is aimed at an enemy's feet, so its trigger is wide
// enough to reach the hit circle half a body higher.
const json kFairyBulletValues = {{"speed", 120.0f}, {"lifetime", 2.5f}, {"radius", 0.3f}};

// The wolf weapon; damage and critical values come from weapon_params/familiar_wolf. One wolf
// for every w, o, l or f in the finished word.
const json kWeaponWolfValues = {
    {TemplateKinds::kWeaponKey, "familiarWolf"},
    {"weaponName", "Wolf"},
    {"weaponIcon", "icon_familiar_wolf"},
    {"param", "familiar_wolf"},
    {"magicEffect", kFamiliarWolfTemplate},
    {"conditionType", "include"},
    {"conditionChars", "wolf"},
    {"lifespan", 4.0f},
    {"range", 0.6f},
    {"speed", 50.0f},
    {"damages", json::array({{{"elementType", "kinetic"}, {"value", 7.0f}}})},
};

// One wolf: two bites a second.
const json kWolfValues = {
    {"attackParMinutes", 120.0f}, {"hitSE", "se_bite"}, {"portal", kFamiliarWolfPortalTemplate},
    {"lifetime", 4.0f},           {"range", 0.6f},
};

// The portal: open a second, long enough for the wolf to come out at half a second.
const json kPortalValues = {{"openSE", "se_portal_open"}, {"lifeTime", 1.0f}, {"entryTime", 0.5f}};

// Colours of the two familiars.
constexpr uint32_t kFairyPink = 0xff9ad5;
constexpr uint32_t kFairyLight = 0xffe3f4;
constexpr uint32_t kFairySpark = 0xfff6a8;
constexpr uint32_t kWolfFrost = 0x7df9ff;
constexpr uint32_t kPortalDeep = 0x1b2a4e;

// ---- the fairy ------------------------------------------------------------------------------

eng::GameObject* BuildWeaponFairy(const eng::TemplateInfo& info) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* weapon = root->AddComponent<WeaponFamiliarFairy>();
    ReadWeaponValues(info, weapon, WeaponType::familiarFairy, kFamiliarFairyTemplate);
    weapon->range = ValueOr<float>(info.values, "range", 7.0f);
    weapon->rateOfFire = ValueOr<float>(info.values, "rateOfFire", 60.0f);
    return root;
}

// Soft motes drifting round the rim of the range (radius 1 before the fairy scales it).
void AddRangeMotes(eng::GameObject* go) {
    auto* motes = go->AddComponent<eng::ParticleSystem>();
    motes->loop = true;
    motes->rateOverTime = 16;
    motes->maxParticles = 40;
    motes->startLifetime = 1.6f;
    motes->startSpeed = 0.04f;
    motes->startSize = 0.04f;
    motes->startSizeMax = 0.07f;
    motes->startColor = eng::Color::Hex(kFairyPink, 0.8f);
    motes->emitterShape = eng::ParticleSystem::EmitterShape::Circle;
    motes->radius = 1.0f;
    motes->radiusThickness = 0.0f;
    motes->simulationSpace = eng::ParticleSystem::SimulationSpace::Local;
    motes->SetSortingLayerName("Default");
    motes->sortingOrder = 2;
}

// A few sparkles drifting down from the fairy.
void AddFairyDust(eng::GameObject* go) {
    auto* dust = go->AddComponent<eng::ParticleSystem>();
    dust->loop = true;
    dust->rateOverTime = 7;
    dust->maxParticles = 12;
    dust->startLifetime = 0.9f;
    dust->startSpeed = 0.15f;
    dust->startSize = 0.05f;
    dust->startSizeMax = 0.09f;
    dust->gravityModifier = 0.05f;
    dust->startColor = eng::Color::Hex(kFairySpark, 0.9f);
    dust->endColor = eng::Color::Hex(kFairyPink);
    dust->emitterShape = eng::ParticleSystem::EmitterShape::Circle;
    dust->radius = 0.2f;
    dust->simulationSpace = eng::ParticleSystem::SimulationSpace::World;
    dust->SetSortingLayerName("Player");
    dust->sortingOrder = 1;
}

eng::GameObject* BuildFairy(const eng::TemplateInfo& info) {
    const json& v = info.values;
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* fairy = root->AddComponent<MagicEffectFamiliarFairy>();
    fairy->SetSpeed(ValueOr<float>(v, "speed", 2.0f));
    fairy->SetLifetime(ValueOr<float>(v, "lifetime", -1.0f));
    fairy->bullet = ValueOr<std::string>(v, "bullet", kFamiliarFairyBulletTemplate);
    root->AddComponent<eng::CircleCollider2D>()->radius = 4.0f;

    // The range: an outline on the ground and motes along it.
    fairy->circleDraw =
        AddCircleOutline(Child("Range", root), eng::Color::Hex(kFairyLight, 0.4f), "Default", 1,
                         ValueOr<float>(v, "outlineWidth", 0.05f), ValueOr<int32_t>(v, "outlineSegments", 48));
    eng::GameObject* motes = Child("RangeEffect", root);
    AddRangeMotes(motes);
    fairy->circleEffect = motes->GetComponent<eng::ParticleSystem>();

    // The fairy hovers over the player's shoulder, shedding a little dust; the pivot turns a wand
    // with a spark at its tip.
    const eng::Vec3 hover{0.55f, 1.35f, 0};
    AddFairyDust(Child("Dust", root, hover + eng::Vec3{0, 0.2f, 0}));
    fairy->monster = AddRig(Child("Body", root, hover), "familiar_fairy", "Player", 2);
    eng::GameObject* pivot = Child("Pivot", root, hover + eng::Vec3{0, 0.3f, 0});
    eng::GameObject* wand = Child("Wand", pivot, {0, 0.28f, 0});
    AddShape(wand, eng::ShapeKind::Diamond, {0.07f, 0.26f}, eng::Color::Hex(kFairyLight, 0.9f), "Player", 3);
    eng::GameObject* muzzle = Child("TriggerPoint", pivot, {0, 0.46f, 0});
    AddShape(muzzle, eng::ShapeKind::Star, {0.2f, 0.2f}, eng::Color::Hex(kFairySpark), "Player", 4);
    fairy->pivot = pivot;
    fairy->triggerPoint = muzzle;
    return root;
}

eng::GameObject* BuildFairyBullet(const eng::TemplateInfo& info) {
    const json& v = info.values;
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* shot = root->AddComponent<MagicEffectFamiliarFairyBullet>();
    shot->SetSpeed(ValueOr<float>(v, "speed", 120.0f));
    shot->SetLifetime(ValueOr<float>(v, "lifetime", 2.5f));
    root->AddComponent<eng::CircleCollider2D>()->radius = ValueOr<float>(v, "radius", 0.3f);

    AddShape(root, eng::ShapeKind::Circle, {0.3f, 0.3f}, eng::Color::Hex(kFairyPink, 0.5f), "Effect", 0);
    AddShape(Child("Core", root), eng::ShapeKind::Star, {0.18f, 0.18f}, eng::Color::Hex(kFairyLight), "Effect", 1);
    auto* trail = Child("Trail", root)->AddComponent<eng::ParticleSystem>();
    trail->loop = true;
    trail->rateOverTime = 24;
    trail->maxParticles = 12;
    trail->startLifetime = 0.25f;
    trail->startSpeed = 0.1f;
    trail->startSize = 0.09f;
    trail->endSizeMultiplier = 0.3f;
    trail->startColor = eng::Color::Hex(kFairyPink, 0.8f);
    trail->emitterShape = eng::ParticleSystem::EmitterShape::Circle;
    trail->radius = 0.05f;
    trail->simulationSpace = eng::ParticleSystem::SimulationSpace::World;
    trail->SetSortingLayerName("Effect");
    return root;
}

// ---- the wolf -------------------------------------------------------------------------------

eng::GameObject* BuildWeaponWolf(const eng::TemplateInfo& info) {
    const json& v = info.values;
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* weapon = root->AddComponent<WeaponFamiliarWolf>();
    ReadWeaponValues(info, weapon, WeaponType::familiarWolf, kFamiliarWolfTemplate);
    weapon->lifespan = ValueOr<float>(v, "lifespan", 4.0f);
    weapon->range = ValueOr<float>(v, "range", 0.6f);
    weapon->speed = ValueOr<float>(v, "speed", 50.0f);
    return root;
}

eng::GameObject* BuildWolf(const eng::TemplateInfo& info) {
    const json& v = info.values;
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* wolf = root->AddComponent<MagicEffectFamiliarWolf>();
    wolf->SetLifetime(ValueOr<float>(v, "lifetime", 4.0f));
    wolf->attackParMinutes = ValueOr<float>(v, "attackParMinutes", 120.0f);
    wolf->hitSE = ClipOr(v, "hitSE", "se_bite");
    wolf->portal = ValueOr<std::string>(v, "portal", kFamiliarWolfPortalTemplate);
    // The contact circle sits around the body, not the feet.
    auto* contact = root->AddComponent<eng::CircleCollider2D>();
    contact->radius = ValueOr<float>(v, "range", 0.6f);
    contact->offset = {0, 0.35f};

    auto* trail = root->AddComponent<eng::AfterImage>();
    trail->interval = 0.04f;
    trail->fadeTime = 0.25f;
    trail->tint = eng::Color::Hex(kWolfFrost, 0.55f);
    trail->SetSortingLayerName("Effect");
    trail->SetOn(false);
    wolf->afterImageEffect = trail;

    wolf->monster = AddRig(Child("Monster", root), "familiar_wolf", "Effect", 2);
    return root;
}

eng::GameObject* BuildPortal(const eng::TemplateInfo& info) {
    const json& v = info.values;
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* portal = root->AddComponent<MagicEffectFamiliarWolfPortal>();
    portal->openSE = ClipOr(v, "openSE", "se_portal_open");
    portal->lifeTime = ValueOr<float>(v, "lifeTime", 1.0f);
    portal->entryTime = ValueOr<float>(v, "entryTime", 0.5f);

    // A flat swirl on the ground: a dark hole in a frost ring, with sparks rising out of it.
    eng::GameObject* effect = Child("Effect", root);
    AddShape(effect, eng::ShapeKind::Circle, {1.1f, 0.42f}, eng::Color::Hex(kPortalDeep, 0.75f), "Default", 5);
    AddShape(effect, Ring(0.22f), {1.3f, 0.52f}, eng::Color::Hex(kWolfFrost, 0.9f), "Default", 6);
    auto* sparks = effect->AddComponent<eng::ParticleSystem>();
    sparks->loop = true;
    sparks->rateOverTime = 28;
    sparks->maxParticles = 30;
    sparks->startLifetime = 0.45f;
    sparks->startSpeed = 1.4f;
    sparks->startSize = 0.07f;
    sparks->startColor = eng::Color::Hex(kWolfFrost, 0.9f);
    sparks->emitterShape = eng::ParticleSystem::EmitterShape::Cone;
    sparks->coneAngle = 12;
    sparks->radius = 0.5f;
    sparks->simulationSpace = eng::ParticleSystem::SimulationSpace::World;
    sparks->SetSortingLayerName("Effect");
    portal->effect = effect;

    // Opens quickly and closes in the last fifth of its life.
    effect->transform()->SetLocalScale({0.2f, 0.2f, 1});
    eng::tween::Scale(effect->transform(), eng::Vec3{1, 1, 1}, 0.15f);
    float close = std::max(0.0f, portal->lifeTime * 0.2f);
    eng::tween::Scale(effect->transform(), eng::Vec3{0, 0, 1}, close)
        .SetDelay(std::max(0.0f, portal->lifeTime - close))
        .SetEase(eng::Ease::InQuad);
    return root;
}

}  // namespace

void RegisterFamiliarTemplates() {
    RegisterTemplate(kWeaponFamiliarFairyTemplate, BuildWeaponFairy, kWeaponFairyValues);
    RegisterTemplate(kFamiliarFairyTemplate, BuildFairy, kFairyValues);
    RegisterTemplate(kFamiliarFairyBulletTemplate, BuildFairyBullet, kFairyBulletValues);
    RegisterTemplate(kWeaponFamiliarWolfTemplate, BuildWeaponWolf, kWeaponWolfValues);
    RegisterTemplate(kFamiliarWolfTemplate, BuildWolf, kWolfValues);
    RegisterTemplate(kFamiliarWolfPortalTemplate, BuildPortal, kPortalValues);
}

}  // namespace game
