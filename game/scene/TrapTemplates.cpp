#include "scene/PlayerTemplates.h"

#include "Player/Weapon/MagicEffect/MagicEffectBase.h"

#include <cstdint>
#include <string>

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
#include "scene/TemplateKit.h"
#include "scene/TemplateLooks.h"

namespace game {
namespace {

// ---- definitions (values in assets/templates/trap/) --------------------------------------------
// Damage and critical values come from the weapons' parameter assets; the templates' damage
// entries carry the element of each weapon's hits (fire burns, mines shock, blades cut).

constexpr const char* kFamily = "trap";

// The mine weapon: the trigger circle of each mine.
struct WeaponMineVoltDef {
    WeaponDef weapon;
    float range = 0;
    static void Read(eng::DataReader& r, WeaponMineVoltDef& out) {
        WeaponDef::Read(r, out.weapon);
        r.Optional("range", out.range, eng::AtLeast(0.0f));
    }
};

// The trap weapon: a trap turns its blades once every 200 / spinRate seconds for `duration`.
struct WeaponTornadeTrapDef {
    WeaponDef weapon;
    float spinRate = 0;
    float duration = 0;
    static void Read(eng::DataReader& r, WeaponTornadeTrapDef& out) {
        WeaponDef::Read(r, out.weapon);
        r.Optional("spinRate", out.spinRate);
        r.Optional("duration", out.duration);
    }
};

// The cutter weapon: its arms' length and their turns per second.
struct WeaponWindCutterDef {
    WeaponDef weapon;
    float range = 0;
    float spinRate = 0;
    static void Read(eng::DataReader& r, WeaponWindCutterDef& out) {
        WeaponDef::Read(r, out.weapon);
        r.Optional("range", out.range, eng::AtLeast(0.0f));
        r.Optional("spinRate", out.spinRate);
    }
};

// How an effect moves and how long it stays (below 0: until its own rules end it).
struct MotionDef {
    float speed = 0;
    float lifetime = 0;
    static void Read(eng::DataReader& r, MotionDef& out) {
        r.Optional("speed", out.speed);
        r.Optional("lifetime", out.lifetime);
    }
    void ApplyTo(MagicEffectBase& effect) const {
        effect.SetSpeed(speed);
        effect.SetLifetime(lifetime);
    }
};

// The fireball: its trigger, a hot core in a glow, and a short trail of embers.
struct FireballDef {
    MotionDef motion;
    float radius = 0;
    ShapeLook glow;
    ShapeLook core;
    ShapeLook hot;
    ParticleLook trail;
    static void Read(eng::DataReader& r, FireballDef& out) {
        MotionDef::Read(r, out.motion);
        r.Optional("radius", out.radius, eng::AtLeast(0.0f));
        r.Optional("glow", out.glow);
        r.Optional("core", out.core);
        r.Optional("hot", out.hot);
        r.Optional("trail", out.trail);
    }
};

// A mine: its drift and life, its blast, its trigger outline, the body's idle and armed colours
// and a ring of sparks on a circle of radius 0.5 that the mine scales to its reach.
struct MineVoltDef {
    MotionDef motion;
    std::string explosion;
    OutlineLook outline;
    ShapeLook body;
    eng::Color armedColor = eng::Color::White();
    ShapeLook core;
    ParticleLook ring;
    static void Read(eng::DataReader& r, MineVoltDef& out) {
        MotionDef::Read(r, out.motion);
        r.Optional("explosion", out.explosion);
        r.Optional("outline", out.outline);
        r.Optional("body", out.body);
        r.Optional("armedColor", out.armedColor);
        r.Optional("core", out.core);
        r.Optional("ring", out.ring);
    }
};

// A mine's blast: its circle, and a look measured in its radius (shape sizes are multiples of
// it) that fades within `fadeSeconds`: a fill, a flash ring that widens, and sparks.
struct MineVoltExplosionDef {
    MotionDef motion;
    float radius = 0;
    ShapeLook fill;
    ShapeLook flash;
    float fadeSeconds = 0;
    float flashSeconds = 0;
    ParticleLook sparks;
    static void Read(eng::DataReader& r, MineVoltExplosionDef& out) {
        MotionDef::Read(r, out.motion);
        r.Optional("radius", out.radius, eng::AtLeast(0.0f));
        r.Optional("fill", out.fill);
        r.Optional("flash", out.flash);
        r.Optional("fadeSeconds", out.fadeSeconds, eng::AtLeast(0.0f));
        r.Optional("flashSeconds", out.flashSeconds, eng::AtLeast(0.0f));
        r.Optional("sparks", out.sparks);
    }
};

// A trap: `bodies` blade bodies reaching `reach` from its centre, each `bodyWidth` wide; its
// disc and rim (sizes in multiples of the reach), each body's look (its size in multiples of the
// body's width and length) and the motes that swirl on a circle of `motesReach` of the reach.
struct TornadeTrapDef {
    MotionDef motion;
    int32_t bodies = 0;
    float reach = 0;
    float bodyWidth = 0;
    ShapeLook base;
    ShapeLook rim;
    ShapeLook bodyLook;
    ParticleLook motes;
    float motesReach = 0;
    static void Read(eng::DataReader& r, TornadeTrapDef& out) {
        MotionDef::Read(r, out.motion);
        r.Optional("bodies", out.bodies, eng::Between(0, 64));
        r.Optional("reach", out.reach, eng::AtLeast(0.0f));
        r.Optional("bodyWidth", out.bodyWidth, eng::AtLeast(0.0f));
        r.Optional("base", out.base);
        r.Optional("rim", out.rim);
        r.Optional("bodyLook", out.bodyLook);
        r.Optional("motes", out.motes);
        r.Optional("motesReach", out.motesReach, eng::AtLeast(0.0f));
    }
};

// A cutter: its flight, hub trigger and look, and the template of its arms.
struct WindCutterDef {
    MotionDef motion;
    float hubRadius = 0;
    std::string bladeBody;
    ShapeLook hub;
    static void Read(eng::DataReader& r, WindCutterDef& out) {
        MotionDef::Read(r, out.motion);
        r.Optional("hubRadius", out.hubRadius, eng::AtLeast(0.0f));
        r.Optional("bladeBody", out.bladeBody);
        r.Optional("hub", out.hub);
    }
};

// An arm: a unit box that the cutter scales to its width and length; it ends with its cutter.
struct BladeBodyDef {
    MotionDef motion;
    ShapeLook look;
    static void Read(eng::DataReader& r, BladeBodyDef& out) {
        MotionDef::Read(r, out.motion);
        r.Optional("look", out.look);
    }
};

// Effect colliders join the effect category (see MagicEffectBase::kEffectCategory) so they
// never pair with one another.
template <class C>
C* EffectCollider(eng::GameObject* go) {
    auto* c = go->AddComponent<C>();
    c->SetCollisionFilter(MagicEffectBase::kEffectCategory, ~MagicEffectBase::kEffectCategory);
    return c;
}

// ---- weapons ----------------------------------------------------------------------------------

eng::GameObject* BuildWeaponFireball(const eng::TemplateInfo& info, const WeaponDef& def) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    def.ApplyTo(*root->AddComponent<WeaponFireball>(), info.name);
    return root;
}

eng::GameObject* BuildWeaponMineVolt(const eng::TemplateInfo& info, const WeaponMineVoltDef& def) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* weapon = root->AddComponent<WeaponMineVolt>();
    def.weapon.ApplyTo(*weapon, info.name);
    weapon->range = def.range;
    return root;
}

eng::GameObject* BuildWeaponTornadeTrap(const eng::TemplateInfo& info, const WeaponTornadeTrapDef& def) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* weapon = root->AddComponent<WeaponTornadeTrap>();
    def.weapon.ApplyTo(*weapon, info.name);
    weapon->spinRate = def.spinRate;
    weapon->duration = def.duration;
    return root;
}

eng::GameObject* BuildWeaponWindCutter(const eng::TemplateInfo& info, const WeaponWindCutterDef& def) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* weapon = root->AddComponent<WeaponWindCutter>();
    def.weapon.ApplyTo(*weapon, info.name);
    weapon->range = def.range;
    weapon->spinRate = def.spinRate;
    return root;
}

// ---- effects ----------------------------------------------------------------------------------

eng::GameObject* BuildFireball(const eng::TemplateInfo& info, const FireballDef& def) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    def.motion.ApplyTo(*root->AddComponent<MagicEffectFireball>());
    EffectCollider<eng::CircleCollider2D>(root)->radius = def.radius;
    def.glow.AddTo(root);
    def.core.AddTo(Child("Core", root));
    def.hot.AddTo(Child("Hot", root));
    def.trail.AddTo(Child("Trail", root));
    return root;
}

// A dim body that lights up when armed, inside the outline of its trigger circle and a ring of
// sparks that fades out over the mine's life.
eng::GameObject* BuildMineVolt(const eng::TemplateInfo& info, const MineVoltDef& def) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* mine = root->AddComponent<MagicEffectMineVolt>();
    def.motion.ApplyTo(*mine);
    mine->explosion = def.explosion;
    mine->circleCollider = EffectCollider<eng::CircleCollider2D>(root);
    mine->circleDraw = AddCircleOutline(Child("Outline", root), def.outline);
    mine->idleColor = def.body.color;
    mine->armedColor = def.armedColor;
    mine->bodyRenderer = def.body.AddTo(Child("Body", root));
    def.core.AddTo(Child("Core", root));
    mine->circleParticle = def.ring.AddTo(Child("Ring", root));
    return root;
}

eng::GameObject* BuildMineVoltExplosion(const eng::TemplateInfo& info, const MineVoltExplosionDef& def) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    def.motion.ApplyTo(*root->AddComponent<MagicEffectMineVoltExplosion>());
    EffectCollider<eng::CircleCollider2D>(root)->radius = def.radius;

    FadeOut(def.fill.AddTo(Child("Fill", root), def.radius), def.fadeSeconds);
    eng::GameObject* flash = Child("Flash", root);
    flash->transform()->SetLocalScale({0.35f, 0.35f, 0.35f});
    eng::SpriteRenderer* ring = def.flash.AddTo(flash, def.radius);
    eng::tween::Scale(flash->transform(), 1.0f, def.flashSeconds);
    FadeOut(ring, def.fadeSeconds);
    def.sparks.AddTo(Child("Sparks", root));
    return root;
}

// A faint disc under a blade of wind bodies with a few swirling motes.
eng::GameObject* BuildTornadeTrap(const eng::TemplateInfo& info, const TornadeTrapDef& def) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* trap = root->AddComponent<MagicEffectTornadeTrap>();
    def.motion.ApplyTo(*trap);
    const float reach = def.reach;
    const float width = def.bodyWidth;
    def.base.AddTo(Child("Base", root), reach);
    def.rim.AddTo(Child("Rim", root), reach);

    eng::GameObject* bladeObject = Child("Blade", root);
    trap->blade = bladeObject->AddComponent<MagicEffectTornadeTrapBlade>();
    float length = reach - 0.1f;
    for (int32_t i = 0; i < def.bodies; ++i) {
        // Each body turns about the trap's centre: its collider and look reach out along its up axis.
        eng::GameObject* bodyObject = Child("Body" + std::to_string(i), bladeObject);
        bodyObject->transform()->SetLocalRotation(
            eng::Quat::FromZ(360.0f * static_cast<float>(i) / static_cast<float>(def.bodies)));
        trap->body.push_back(bodyObject->AddComponent<MagicEffectTornadeTrapBladeBody>());
        auto* box = EffectCollider<eng::BoxCollider2D>(bodyObject);
        box->size = {width, length};
        box->offset = {0, 0.1f + length * 0.5f};
        eng::GameObject* look = Child("Look", bodyObject, {0, 0.1f + length * 0.5f, 0});
        look->transform()->SetLocalRotation(eng::Quat::FromZ(-8.0f));
        eng::SpriteRenderer* shape = def.bodyLook.AddTo(look);
        shape->size = {def.bodyLook.size.x * width, def.bodyLook.size.y * length};
    }

    eng::ParticleSystem* motes = def.motes.AddTo(Child("Motes", bladeObject));
    motes->radius = reach * def.motesReach;
    return root;
}

// A bright hub on a blade that carries the arms once the cutter is thrown.
eng::GameObject* BuildWindCutter(const eng::TemplateInfo& info, const WindCutterDef& def) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* cutter = root->AddComponent<MagicEffectWindCutter>();
    def.motion.ApplyTo(*cutter);
    cutter->bladeBody = def.bladeBody;
    EffectCollider<eng::CircleCollider2D>(root)->radius = def.hubRadius;
    eng::GameObject* bladeObject = Child("Blade", root);
    cutter->blade = bladeObject->AddComponent<MagicEffectWindCutterBlade>();
    def.hub.AddTo(Child("Hub", root));
    return root;
}

eng::GameObject* BuildWindCutterBladeBody(const eng::TemplateInfo& info, const BladeBodyDef& def) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    def.motion.ApplyTo(*root->AddComponent<MagicEffectWindCutterBladeBody>());
    EffectCollider<eng::BoxCollider2D>(root)->size = {1, 1};
    def.look.AddTo(root);
    return root;
}

}  // namespace

void RegisterTrapTemplates() {
    RegisterTemplate<WeaponDef>(kFamily, kWeaponFireballTemplate, BuildWeaponFireball);
    RegisterTemplate<WeaponMineVoltDef>(kFamily, kWeaponMineVoltTemplate, BuildWeaponMineVolt);
    RegisterTemplate<WeaponTornadeTrapDef>(kFamily, kWeaponTornadeTrapTemplate, BuildWeaponTornadeTrap);
    RegisterTemplate<WeaponWindCutterDef>(kFamily, kWeaponWindCutterTemplate, BuildWeaponWindCutter);
    RegisterTemplate<FireballDef>(kFamily, kFireballTemplate, BuildFireball);
    RegisterTemplate<MineVoltDef>(kFamily, kMineVoltTemplate, BuildMineVolt);
    RegisterTemplate<MineVoltExplosionDef>(kFamily, kMineVoltExplosionTemplate, BuildMineVoltExplosion);
    RegisterTemplate<TornadeTrapDef>(kFamily, kTornadeTrapTemplate, BuildTornadeTrap);
    RegisterTemplate<WindCutterDef>(kFamily, kWindCutterTemplate, BuildWindCutter);
    RegisterTemplate<BladeBodyDef>(kFamily, kWindCutterBladeBodyTemplate, BuildWindCutterBladeBody);
}

}  // namespace game
