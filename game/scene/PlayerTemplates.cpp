#include "scene/PlayerTemplates.h"

#include <nlohmann/json.hpp>

#include "Player/PlayerManager.h"
#include "Player/Weapon/AddEffect/AddEffectBleeding.h"
#include "Player/Weapon/MagicEffect/MagicEffectBase.h"
#include "Player/Weapon/MagicEffect/MagicEffectBullet.h"
#include "Player/Weapon/WeaponBullet.h"
#include "core/TemplateKinds.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/CharacterRig.h"
#include "engine/render/ParticleSystem.h"
#include "scene/TemplateKit.h"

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

    player->character = AddRig(Child("Character", root), "player_mage", "Player");
    return root;
}

eng::GameObject* BuildWeaponBullet(const eng::TemplateInfo& info) {
    const json& v = info.values;
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* weapon = root->AddComponent<WeaponBullet>();
    // The bullet's own pace when the template names none.
    weapon->attackInterval = 0.1f;
    ReadWeaponValues(info, weapon, WeaponType::manaBullet, kBulletTemplate);
    weapon->bulletType = EnumOr(v, "bulletType", BulletType::Normal);
    weapon->spread = ValueOr<float>(v, "spread", 30.0f);
    return root;
}

eng::GameObject* BuildBullet(const eng::TemplateInfo& info) {
    const json& v = info.values;
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* bullet = root->AddComponent<MagicEffectBullet>();
    bullet->SetSpeed(ValueOr<float>(v, "speed", 150.0f));
    bullet->SetLifetime(ValueOr<float>(v, "lifetime", 3.0f));
    root->AddComponent<eng::CircleCollider2D>()->radius = ValueOr<float>(v, "radius", 0.3f);

    AddShape(root, eng::ShapeKind::Circle, {0.34f, 0.34f}, eng::Color::Hex(0x6fd3ff, 0.55f), "Effect");
    AddShape(Child("Core", root), eng::ShapeKind::Circle, {0.16f, 0.16f}, eng::Color::Hex(0xf2fbff), "Effect", 1);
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

eng::GameObject* BuildKillZone(const eng::TemplateInfo& info) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    root->tag = MagicEffectBase::kKillZoneTag;
    root->AddComponent<eng::BoxCollider2D>()->size = {1, 1};
    return root;
}

}  // namespace

void RegisterPlayerTemplates() {
    RegisterTemplate(kPlayerTemplate, BuildPlayer, kPlayerValues);
    RegisterTemplate(kWeaponBulletTemplate, BuildWeaponBullet, kWeaponBulletValues);
    RegisterTemplate(kBulletTemplate, BuildBullet, kBulletValues);
    RegisterTemplate(kBleedingTemplate, BuildBleeding, kBleedingValues);
    RegisterTemplate(kPlayerDamageEffectTemplate, [](const eng::TemplateInfo& info) {
        return BuildBurst(info, {eng::Color::Hex(0xff5a4e), 12, 2.5f, 0.14f, 0.5f, 0.2f});
    });
    RegisterTemplate(kPlayerDeadEffectTemplate, [](const eng::TemplateInfo& info) {
        return BuildBurst(info, {eng::Color::Hex(0x9b7bff), 32, 3.0f, 0.2f, 0.5f, 0.2f});
    });
    RegisterTemplate(kKillZoneTemplate, BuildKillZone);
}

std::optional<WeaponTemplateValues> ReadWeaponTemplate(const std::string& templateName) {
    std::optional<WeaponType> kind = TemplateKinds::WeaponTypeOf(templateName);
    if (!kind) return std::nullopt;
    const json& v = eng::Templates::Info(templateName)->values;
    return WeaponTemplateValues{*kind, ValueOr<std::string>(v, "weaponName", ""), ValueOr<std::string>(v, "weaponIcon", "")};
}

}  // namespace game
