#include "scene/PlayerTemplates.h"

#include <algorithm>
#include <string>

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
#include "scene/TemplateLooks.h"

namespace game {
namespace {

// ---- definitions (values in assets/templates/familiar/) ----------------------------------------

constexpr const char* kFamily = "familiar";

// The fairy weapon: the fairy's range and rate of fire.
struct WeaponFairyDef {
    WeaponDef weapon;
    float range = 0;
    float rateOfFire = 0;
    static void Read(eng::DataReader& r, WeaponFairyDef& out) {
        WeaponDef::Read(r, out.weapon);
        r.Optional("range", out.range, eng::AtLeast(0.0f));
        r.Optional("rateOfFire", out.rateOfFire, eng::AtLeast(0.0f));
    }
};

// The fairy: a turn of its pivot takes speed / 10 seconds; its range shown by an outline and
// motes, and its look: where it hovers, its dust, wand and the spark at the wand's tip.
struct FairyDef {
    float speed = 0;
    float lifetime = 0;
    std::string bullet;
    float triggerRadius = 0;
    OutlineLook outline;
    ParticleLook rangeMotes;
    eng::Vec3 hover{};
    std::string look;  // the fairy's rig look
    ParticleLook dust;
    ShapeLook wand;
    ShapeLook spark;
    static void Read(eng::DataReader& r, FairyDef& out) {
        r.Optional("speed", out.speed);
        r.Optional("lifetime", out.lifetime);
        r.Optional("bullet", out.bullet);
        r.Optional("triggerRadius", out.triggerRadius, eng::AtLeast(0.0f));
        r.Optional("outline", out.outline);
        r.Optional("rangeMotes", out.rangeMotes);
        r.Optional("hover", out.hover);
        r.Optional("look", out.look);
        r.Optional("dust", out.dust);
        r.Optional("wand", out.wand);
        r.Optional("spark", out.spark);
    }
};

// One fairy shot, its trigger and look.
struct FairyBulletDef {
    float speed = 0;
    float lifetime = 0;
    float radius = 0;
    ShapeLook glow;
    ShapeLook core;
    ParticleLook trail;
    static void Read(eng::DataReader& r, FairyBulletDef& out) {
        r.Optional("speed", out.speed);
        r.Optional("lifetime", out.lifetime);
        r.Optional("radius", out.radius, eng::AtLeast(0.0f));
        r.Optional("glow", out.glow);
        r.Optional("core", out.core);
        r.Optional("trail", out.trail);
    }
};

// The wolf weapon: how long its wolves stay, how far they bite and how fast they run.
struct WeaponWolfDef {
    WeaponDef weapon;
    float lifespan = 0;
    float range = 0;
    float speed = 0;
    static void Read(eng::DataReader& r, WeaponWolfDef& out) {
        WeaponDef::Read(r, out.weapon);
        r.Optional("lifespan", out.lifespan);
        r.Optional("range", out.range, eng::AtLeast(0.0f));
        r.Optional("speed", out.speed);
    }
};

// One wolf: its bites, sound, portal, contact circle and trail.
struct WolfDef {
    float attackParMinutes = 0;
    std::shared_ptr<eng::AudioClip> hitSE;
    std::string portal;
    float lifetime = 0;
    float range = 0;
    eng::Vec2 contactOffset{};
    AfterImageLook trail;
    std::string look;  // the wolf's rig look
    static void Read(eng::DataReader& r, WolfDef& out) {
        r.Optional("attackParMinutes", out.attackParMinutes, eng::AtLeast(0.0f));
        r.Optional("hitSE", out.hitSE);
        r.Optional("portal", out.portal);
        r.Optional("lifetime", out.lifetime);
        r.Optional("range", out.range, eng::AtLeast(0.0f));
        r.Optional("contactOffset", out.contactOffset);
        r.Optional("trail", out.trail);
        r.Optional("look", out.look);
    }
};

// The portal: how long it is open, when the wolf comes out, and its swirl and sparks.
struct PortalDef {
    std::shared_ptr<eng::AudioClip> openSE;
    float lifeTime = 0;
    float entryTime = 0;
    ShapeLook hole;
    ShapeLook ring;
    ParticleLook sparks;
    static void Read(eng::DataReader& r, PortalDef& out) {
        r.Optional("openSE", out.openSE);
        r.Optional("lifeTime", out.lifeTime);
        r.Optional("entryTime", out.entryTime);
        r.Optional("hole", out.hole);
        r.Optional("ring", out.ring);
        r.Optional("sparks", out.sparks);
    }
};

// ---- the fairy ------------------------------------------------------------------------------

eng::GameObject* BuildWeaponFairy(const eng::TemplateInfo& info, const WeaponFairyDef& def) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* weapon = root->AddComponent<WeaponFamiliarFairy>();
    def.weapon.ApplyTo(*weapon, info.name);
    weapon->range = def.range;
    weapon->rateOfFire = def.rateOfFire;
    return root;
}

eng::GameObject* BuildFairy(const eng::TemplateInfo& info, const FairyDef& def) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* fairy = root->AddComponent<MagicEffectFamiliarFairy>();
    fairy->SetSpeed(def.speed);
    fairy->SetLifetime(def.lifetime);
    fairy->bullet = def.bullet;
    root->AddComponent<eng::CircleCollider2D>()->radius = def.triggerRadius;

    // The range: an outline on the ground and motes along its rim (radius 1 before the fairy
    // scales it).
    fairy->circleDraw = AddCircleOutline(Child("Range", root), def.outline);
    eng::GameObject* motes = Child("RangeEffect", root);
    fairy->circleEffect = def.rangeMotes.AddTo(motes);

    // The fairy hovers over the player's shoulder, shedding a little dust; the pivot turns a wand
    // with a spark at its tip.
    def.dust.AddTo(Child("Dust", root, def.hover + eng::Vec3{0, 0.2f, 0}));
    fairy->monster = AddRig(Child("Body", root, def.hover), def.look, "Player", 2);
    eng::GameObject* pivot = Child("Pivot", root, def.hover + eng::Vec3{0, 0.3f, 0});
    def.wand.AddTo(Child("Wand", pivot, {0, 0.28f, 0}));
    eng::GameObject* muzzle = Child("TriggerPoint", pivot, {0, 0.46f, 0});
    def.spark.AddTo(muzzle);
    fairy->pivot = pivot;
    fairy->triggerPoint = muzzle;
    return root;
}

eng::GameObject* BuildFairyBullet(const eng::TemplateInfo& info, const FairyBulletDef& def) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* shot = root->AddComponent<MagicEffectFamiliarFairyBullet>();
    shot->SetSpeed(def.speed);
    shot->SetLifetime(def.lifetime);
    root->AddComponent<eng::CircleCollider2D>()->radius = def.radius;
    def.glow.AddTo(root);
    def.core.AddTo(Child("Core", root));
    def.trail.AddTo(Child("Trail", root));
    return root;
}

// ---- the wolf -------------------------------------------------------------------------------

eng::GameObject* BuildWeaponWolf(const eng::TemplateInfo& info, const WeaponWolfDef& def) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* weapon = root->AddComponent<WeaponFamiliarWolf>();
    def.weapon.ApplyTo(*weapon, info.name);
    weapon->lifespan = def.lifespan;
    weapon->range = def.range;
    weapon->speed = def.speed;
    return root;
}

eng::GameObject* BuildWolf(const eng::TemplateInfo& info, const WolfDef& def) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* wolf = root->AddComponent<MagicEffectFamiliarWolf>();
    wolf->SetLifetime(def.lifetime);
    wolf->attackParMinutes = def.attackParMinutes;
    wolf->hitSE = def.hitSE;
    wolf->portal = def.portal;
    // The contact circle sits around the body, not the feet.
    auto* contact = root->AddComponent<eng::CircleCollider2D>();
    contact->radius = def.range;
    contact->offset = def.contactOffset;
    wolf->afterImageEffect = def.trail.AddTo(root);
    wolf->monster = AddRig(Child("Monster", root), def.look, "Effect", 2);
    return root;
}

eng::GameObject* BuildPortal(const eng::TemplateInfo& info, const PortalDef& def) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* portal = root->AddComponent<MagicEffectFamiliarWolfPortal>();
    portal->openSE = def.openSE;
    portal->lifeTime = def.lifeTime;
    portal->entryTime = def.entryTime;

    // A flat swirl on the ground: a dark hole in a ring, with sparks rising out of it.
    eng::GameObject* effect = Child("Effect", root);
    def.hole.AddTo(effect);
    def.ring.AddTo(effect);
    def.sparks.AddTo(effect);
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
    RegisterTemplate<WeaponFairyDef>(kFamily, kWeaponFamiliarFairyTemplate, BuildWeaponFairy);
    RegisterTemplate<FairyDef>(kFamily, kFamiliarFairyTemplate, BuildFairy);
    RegisterTemplate<FairyBulletDef>(kFamily, kFamiliarFairyBulletTemplate, BuildFairyBullet);
    RegisterTemplate<WeaponWolfDef>(kFamily, kWeaponFamiliarWolfTemplate, BuildWeaponWolf);
    RegisterTemplate<WolfDef>(kFamily, kFamiliarWolfTemplate, BuildWolf);
    RegisterTemplate<PortalDef>(kFamily, kFamiliarWolfPortalTemplate, BuildPortal);
}

}  // namespace game
