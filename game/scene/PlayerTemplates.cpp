#include "scene/PlayerTemplates.h"

#include <memory>
#include <string>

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
#include "scene/TemplateLooks.h"

namespace game {
namespace {

// ---- definitions (values in assets/templates/player/) ------------------------------------------

constexpr const char* kFamily = "player";

// The mage: health, starting weapon and hit sound; the trigger sits around the body.
struct PlayerDef {
    int32_t maxHealth = 1;
    std::string firstWeapon;
    std::shared_ptr<eng::AudioClip> damageSE;
    eng::Vec2 triggerSize{};
    float triggerCentre = 0;
    std::string look;  // the character's rig look
    static void Read(eng::DataReader& r, PlayerDef& out) {
        r.Optional("maxHealth", out.maxHealth, eng::AtLeast(1));
        r.Optional("firstWeapon", out.firstWeapon);
        r.Optional("damageSE", out.damageSE);
        r.Optional("triggerSize", out.triggerSize, eng::AtLeast(0.0f));
        r.Optional("triggerCentre", out.triggerCentre);
        r.Optional("look", out.look);
    }
};

// The mana bullet weapon: its burst pattern and the spread of a fan.
struct WeaponBulletDef {
    WeaponDef weapon;
    BulletType bulletType{};
    float spread = 0;
    static void Read(eng::DataReader& r, WeaponBulletDef& out) {
        WeaponDef::Read(r, out.weapon);
        r.Optional("bulletType", out.bulletType);
        r.Optional("spread", out.spread, eng::Between(0.0f, 360.0f));
    }
};

// One mana bullet: its flight, trigger and the two discs it is drawn with.
struct BulletDef {
    float speed = 0;
    float lifetime = 0;
    float radius = 0;
    ShapeLook glow;
    ShapeLook core;
    static void Read(eng::DataReader& r, BulletDef& out) {
        r.Optional("speed", out.speed);
        r.Optional("lifetime", out.lifetime);
        r.Optional("radius", out.radius, eng::AtLeast(0.0f));
        r.Optional("glow", out.glow);
        r.Optional("core", out.core);
    }
};

// Bleeding: a tick of damage at a rate per minute for a while, and the drops it sheds.
struct BleedingDef {
    StatusEffectDef effect;
    ParticleLook drops;
    static void Read(eng::DataReader& r, BleedingDef& out) {
        StatusEffectDef::Read(r, out.effect);
        r.Optional("drops", out.drops);
    }
};

// ---- builders -------------------------------------------------------------------------------

eng::GameObject* BuildPlayer(const eng::TemplateInfo& info, const PlayerDef& def) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* player = root->AddComponent<PlayerManager>();
    player->maxHealth = def.maxHealth;
    player->firstWeapon = def.firstWeapon;
    player->damageEffect = kPlayerDamageEffectTemplate;
    player->deadEffect = kPlayerDeadEffectTemplate;
    player->damageSE = def.damageSE;

    // Enemies walk to a point up to 1.5 units above the player's feet, so the trigger stands as
    // tall as that band: every enemy that ends its walk is touching the player.
    auto* trigger = root->AddComponent<eng::BoxCollider2D>();
    trigger->size = def.triggerSize;
    trigger->offset = {0, def.triggerCentre};

    player->character = AddRig(Child("Character", root), def.look, "Player");
    return root;
}

eng::GameObject* BuildWeaponBullet(const eng::TemplateInfo& info, const WeaponBulletDef& def) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* weapon = root->AddComponent<WeaponBullet>();
    def.weapon.ApplyTo(*weapon, info.name);
    weapon->bulletType = def.bulletType;
    weapon->spread = def.spread;
    return root;
}

eng::GameObject* BuildBullet(const eng::TemplateInfo& info, const BulletDef& def) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* bullet = root->AddComponent<MagicEffectBullet>();
    bullet->SetSpeed(def.speed);
    bullet->SetLifetime(def.lifetime);
    root->AddComponent<eng::CircleCollider2D>()->radius = def.radius;
    def.glow.AddTo(root);
    def.core.AddTo(Child("Core", root));
    return root;
}

eng::GameObject* BuildBleeding(const eng::TemplateInfo& info, const BleedingDef& def) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* effect = root->AddComponent<AddEffectBleeding>();
    def.effect.ApplyTo(*effect);
    def.drops.AddTo(root);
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
    RegisterTemplate<PlayerDef>(kFamily, kPlayerTemplate, BuildPlayer);
    RegisterTemplate<WeaponBulletDef>(kFamily, kWeaponBulletTemplate, BuildWeaponBullet);
    RegisterTemplate<BulletDef>(kFamily, kBulletTemplate, BuildBullet);
    RegisterTemplate<BleedingDef>(kFamily, kBleedingTemplate, BuildBleeding);
    RegisterTemplate<BurstLook>(kFamily, kPlayerDamageEffectTemplate, BuildBurst);
    RegisterTemplate<BurstLook>(kFamily, kPlayerDeadEffectTemplate, BuildBurst);
    RegisterTemplate(kKillZoneTemplate, BuildKillZone);
}

std::optional<WeaponTemplateValues> ReadWeaponTemplate(const std::string& templateName) {
    std::optional<WeaponType> kind = TemplateKinds::WeaponTypeOf(templateName);
    if (!kind) return std::nullopt;
    const eng::TemplateInfo* info = eng::Templates::Info(templateName);
    WeaponTemplateValues out{*kind, {}, {}};
    // A broken name or icon was reported when the template was registered; here it reads as none.
    const eng::DataReader r(info->values, info->name);
    for (auto [key, value] : {std::pair{"weaponName", &out.weaponName}, std::pair{"weaponIcon", &out.weaponIcon}}) {
        try {
            r.Optional(key, *value);
        } catch (const eng::DataError&) {
            value->clear();
        }
    }
    return out;
}

}  // namespace game
