#include "scene/PlayerTemplates.h"

#include <nlohmann/json.hpp>

#include "Player/PlayerManager.h"
#include "Player/TimedEffect.h"
#include "Player/Weapon/AddEffect/AddEffectBleeding.h"
#include "Player/Weapon/MagicEffect/MagicEffectBase.h"
#include "Player/Weapon/MagicEffect/MagicEffectBullet.h"
#include "Player/Weapon/WeaponBullet.h"
#include "core/DataCheck.h"
#include "core/EvolutionTree.h"
#include "core/TemplateKinds.h"
#include "core/WeaponParameter.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/DataAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/CharacterRig.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {

using nlohmann::json;

// ---- template values ------------------------------------------------------------------------

// The mage: health, starting weapon and hit sound; the trigger sits around the body.
const json kPlayerValues = {
    {"maxHealth", 100},       {"firstWeapon", kWeaponBulletTemplate}, {"damageSE", "se_damage"},
    {"triggerWidth", 0.9f},   {"triggerHeight", 2.3f}, {"triggerCentre", 1.0f},
};

// The mana bullet weapon; damage and critical values come from weapon_params/mana_bullet, the
// routes from evolution_trees/mana_bullet.
const json kWeaponBulletValues = {
    {TemplateKinds::kWeaponKey, "manaBullet"},
    {"weaponName", "Mana Bullet"},
    {"weaponIcon", "icon_mana_bullet"},
    {"param", "mana_bullet"},
    {"evolutionTree", "mana_bullet"},
    {"magicEffect", kBulletTemplate},
    {"conditionType", "none"},
    {"conditionChars", ""},
    {"bulletType", "Normal"},
    {"spread", 30.0f},
    {"multiLaunchCount", 2},
    {"attackInterval", 0.1f},
    {"damages", json::array({{{"elementType", "kinetic"}, {"value", 10.0f}}})},
};

// One mana bullet. Enemies are aimed at by their feet while their hit circle sits half a body
// higher; the trigger is wide enough to reach that circle from a shot at the feet of the tallest
// kind (1.5 units high: circle 0.54 across a gap of 0.75).
const json kBulletValues = {{"speed", 150.0f}, {"lifetime", 3.0f}, {"radius", 0.3f}};

// Bleeding: a small tick every second for three seconds.
const json kBleedingValues = {
    {TemplateKinds::kEffectKey, "bleeding"}, {"elementType", "kinetic"}, {"damage", 3.0f},
    {"attackParMinutes", 60.0f},             {"lifeSpan", 3.0f},
};

template <class T>
T ValueOr(const json& values, const char* key, T fallback) {
    if (!values.is_object() || !values.contains(key)) return fallback;
    try {
        return values.at(key).get<T>();
    } catch (const json::exception&) {
        eng::LogError("template value \"{}\": unreadable, {} is used", key, json(fallback).dump());
        return fallback;
    }
}

template <class E>
E EnumOr(const json& values, const char* key, E fallback) {
    if (!values.is_object() || !values.contains(key)) return fallback;
    if (std::optional<E> e = DataCheck::ParseEnum<E>(values.at(key))) return *e;
    eng::LogError("template value \"{}\": not a known name, {} is used", key, EnumName(fallback));
    return fallback;
}

eng::GameObject* Child(const std::string& name, eng::GameObject* parent, eng::Vec3 local = {}) {
    eng::GameObject* go = eng::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(local);
    return go;
}

// ---- builders -------------------------------------------------------------------------------

eng::GameObject* BuildPlayer(const eng::TemplateInfo& info) {
    const json& v = info.values;
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* player = root->AddComponent<PlayerManager>();
    player->maxHealth = ValueOr<int32_t>(v, "maxHealth", 100);
    player->firstWeapon = ValueOr<std::string>(v, "firstWeapon", kWeaponBulletTemplate);
    player->damageEffect = kPlayerDamageEffectTemplate;
    player->deadEffect = kPlayerDeadEffectTemplate;
    std::string se = ValueOr<std::string>(v, "damageSE", "");
    if (!se.empty()) player->damageSE = eng::AudioClip::Load(se);

    // Enemies walk to a point up to 1.5 units above the player's feet, so the trigger stands as
    // tall as that band: every enemy that ends its walk is touching the player.
    auto* trigger = root->AddComponent<eng::BoxCollider2D>();
    trigger->size = {ValueOr<float>(v, "triggerWidth", 0.9f), ValueOr<float>(v, "triggerHeight", 2.3f)};
    trigger->offset = {0, ValueOr<float>(v, "triggerCentre", 1.0f)};

    eng::GameObject* rigObject = Child("Character", root);
    auto* rig = rigObject->AddComponent<eng::CharacterRig>();
    rig->SetKind(eng::RigKind::PlayerMage);
    rig->SetSortingLayerName("Player");
    player->character = rig;
    return root;
}

eng::GameObject* BuildWeaponBullet(const eng::TemplateInfo& info) {
    const json& v = info.values;
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* weapon = root->AddComponent<WeaponBullet>();
    weapon->type = EnumOr(v, TemplateKinds::kWeaponKey, WeaponType::manaBullet);
    weapon->weaponName = ValueOr<std::string>(v, "weaponName", "");
    weapon->weaponIcon = ValueOr<std::string>(v, "weaponIcon", "");
    weapon->magicEffect = ValueOr<std::string>(v, "magicEffect", kBulletTemplate);
    weapon->conditionType = EnumOr(v, "conditionType", ConditionType::none);
    for (char c : ValueOr<std::string>(v, "conditionChars", "")) weapon->conditionChars.push_back(c);
    weapon->bulletType = EnumOr(v, "bulletType", BulletType::Normal);
    weapon->spread = ValueOr<float>(v, "spread", 30.0f);
    weapon->multiLaunchCount = ValueOr<int32_t>(v, "multiLaunchCount", 1);
    weapon->attackInterval = ValueOr<float>(v, "attackInterval", 0.1f);
    if (v.contains("damages") && v.at("damages").is_array())
        for (const json& d : v.at("damages"))
            weapon->damages.push_back({EnumOr(d, "elementType", ElementType::kinetic), ValueOr<float>(d, "value", 0.0f)});

    std::string param = ValueOr<std::string>(v, "param", "");
    if (!param.empty()) {
        weapon->weaponParam = eng::DataAssets::Get<WeaponParameter>(param);
        if (!weapon->weaponParam)
            eng::LogError("{}: no weapon values \"{}\"; the template's own damage is used", info.name, param);
    }
    std::string tree = ValueOr<std::string>(v, "evolutionTree", "");
    if (!tree.empty()) {
        weapon->evolutionTree = eng::DataAssets::Get<EvolutionTree>(tree);
        if (!weapon->evolutionTree) eng::LogError("{}: no evolution tree \"{}\"; the weapon does not evolve", info.name, tree);
    }
    return root;
}

eng::GameObject* BuildBullet(const eng::TemplateInfo& info) {
    const json& v = info.values;
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* bullet = root->AddComponent<MagicEffectBullet>();
    bullet->SetSpeed(ValueOr<float>(v, "speed", 150.0f));
    bullet->SetLifetime(ValueOr<float>(v, "lifetime", 3.0f));
    root->AddComponent<eng::CircleCollider2D>()->radius = ValueOr<float>(v, "radius", 0.3f);

    auto* glow = root->AddComponent<eng::SpriteRenderer>();
    glow->shape = eng::Shape{eng::ShapeKind::Circle};
    glow->size = {0.34f, 0.34f};
    glow->color = eng::Color::Hex(0x6fd3ff, 0.55f);
    glow->SetSortingLayerName("Effect");
    auto* core = Child("Core", root)->AddComponent<eng::SpriteRenderer>();
    core->shape = eng::Shape{eng::ShapeKind::Circle};
    core->size = {0.16f, 0.16f};
    core->color = eng::Color::Hex(0xf2fbff);
    core->SetSortingLayerName("Effect");
    core->sortingOrder = 1;
    return root;
}

eng::GameObject* BuildBleeding(const eng::TemplateInfo& info) {
    const json& v = info.values;
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* effect = root->AddComponent<AddEffectBleeding>();
    effect->effectType = EnumOr(v, TemplateKinds::kEffectKey, AddEffectType::bleeding);
    effect->elementType = EnumOr(v, "elementType", ElementType::kinetic);
    effect->damage = ValueOr<float>(v, "damage", 3.0f);
    effect->attackParMinutes = ValueOr<float>(v, "attackParMinutes", 60.0f);
    effect->lifeSpan = ValueOr<float>(v, "lifeSpan", 3.0f);

    auto* drops = root->AddComponent<eng::ParticleSystem>();
    drops->loop = true;
    drops->rateOverTime = 6;
    drops->startLifetime = 0.5f;
    drops->startSpeed = 0.4f;
    drops->startSize = 0.08f;
    drops->gravityModifier = 0.5f;
    drops->startColor = eng::Color::Hex(0xc8202c);
    drops->emitterShape = eng::ParticleSystem::EmitterShape::Circle;
    drops->radius = 0.2f;
    drops->simulationSpace = eng::ParticleSystem::SimulationSpace::World;
    drops->SetSortingLayerName("Effect");
    return root;
}

eng::GameObject* BuildBurst(const eng::TemplateInfo& info, eng::Color color, int count, float speed, float size) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* ps = root->AddComponent<eng::ParticleSystem>();
    ps->loop = false;
    ps->duration = 0.3f;
    ps->rateOverTime = 0;
    ps->bursts = {eng::ParticleSystem::Burst{0.0f, count, 1, 0.01f}};
    ps->startLifetime = 0.5f;
    ps->startSpeed = speed;
    ps->startSize = size;
    ps->startColor = color;
    ps->emitterShape = eng::ParticleSystem::EmitterShape::Circle;
    ps->radius = 0.2f;
    ps->simulationSpace = eng::ParticleSystem::SimulationSpace::World;
    ps->SetSortingLayerName("Effect");
    root->AddComponent<TimedEffect>()->lifetime = 1.0f;
    return root;
}

eng::GameObject* BuildKillZone(const eng::TemplateInfo& info) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    root->tag = MagicEffectBase::kKillZoneTag;
    root->AddComponent<eng::BoxCollider2D>()->size = {1, 1};
    return root;
}

}  // namespace

void RegisterPlayerTemplates() {
    eng::Templates::Register(kPlayerTemplate, BuildPlayer, eng::TemplateInfo{kPlayerTemplate, kPlayerValues, {}});
    eng::Templates::Register(kWeaponBulletTemplate, BuildWeaponBullet,
                             eng::TemplateInfo{kWeaponBulletTemplate, kWeaponBulletValues, {}});
    eng::Templates::Register(kBulletTemplate, BuildBullet, eng::TemplateInfo{kBulletTemplate, kBulletValues, {}});
    eng::Templates::Register(kBleedingTemplate, BuildBleeding, eng::TemplateInfo{kBleedingTemplate, kBleedingValues, {}});
    eng::Templates::Register(
        kPlayerDamageEffectTemplate,
        [](const eng::TemplateInfo& info) { return BuildBurst(info, eng::Color::Hex(0xff5a4e), 12, 2.5f, 0.14f); },
        eng::TemplateInfo{kPlayerDamageEffectTemplate, {}, {}});
    eng::Templates::Register(
        kPlayerDeadEffectTemplate,
        [](const eng::TemplateInfo& info) { return BuildBurst(info, eng::Color::Hex(0x9b7bff), 32, 3.0f, 0.2f); },
        eng::TemplateInfo{kPlayerDeadEffectTemplate, {}, {}});
    eng::Templates::Register(kKillZoneTemplate, BuildKillZone, eng::TemplateInfo{kKillZoneTemplate, {}, {}});
}

std::optional<WeaponTemplateValues> ReadWeaponTemplate(const std::string& templateName) {
    std::optional<WeaponType> kind = TemplateKinds::WeaponTypeOf(templateName);
    if (!kind) return std::nullopt;
    const json& v = eng::Templates::Info(templateName)->values;
    return WeaponTemplateValues{*kind, ValueOr<std::string>(v, "weaponName", ""), ValueOr<std::string>(v, "weaponIcon", "")};
}

}  // namespace game
