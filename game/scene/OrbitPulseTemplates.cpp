#include "scene/PlayerTemplates.h"

#include <string>

#include "Player/Weapon/MagicEffect/MagicEffectCometExplosion.h"
#include "Player/Weapon/MagicEffect/MagicEffectOrbitOrb.h"
#include "Player/Weapon/MagicEffect/MagicEffectPulseWave.h"
#include "Player/Weapon/WeaponOrbitOrb.h"
#include "Player/Weapon/WeaponPulseWave.h"
#include "Player/Weapon/WeaponPulseWaveIterator.h"
#include "core/TemplateKinds.h"
#include "engine/audio/AudioClip.h"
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

// ---- definitions (values in assets/templates/orbit_pulse/) -------------------------------------

constexpr const char* kFamily = "orbit_pulse";

// The orbit orb weapon: how long its orbs circle and how fast.
struct WeaponOrbitOrbDef {
    WeaponDef weapon;
    float lifeTime = 0;
    float speed = 0;
    static void Read(eng::DataReader& r, WeaponOrbitOrbDef& out) {
        WeaponDef::Read(r, out.weapon);
        r.Optional("lifeTime", out.lifeTime);
        r.Optional("speed", out.speed);
    }
};

// The pulse wave weapon: the sweep either side of its facing, and the chevron on its emitter
// that shows where the next wave goes.
struct WeaponPulseWaveDef {
    WeaponDef weapon;
    float spreadRange = 0;
    ShapeLook pointer;
    eng::Vec3 pointerAt{};
    static void Read(eng::DataReader& r, WeaponPulseWaveDef& out) {
        WeaponDef::Read(r, out.weapon);
        r.Optional("spreadRange", out.spreadRange, eng::Between(0.0f, 180.0f));
        r.Optional("pointer", out.pointer);
        r.Optional("pointerAt", out.pointerAt);
    }
};

// One orb: its flight, trigger, sound and blast; its glow, core, the rim shown when it will
// explode, and its short tail.
struct OrbitOrbDef {
    float speed = 0;
    float lifetime = 0;
    float radius = 0;
    std::shared_ptr<eng::AudioClip> hitSE;
    std::string explotion;
    ShapeLook glow;
    ShapeLook core;
    ShapeLook rim;
    ParticleLook tail;
    static void Read(eng::DataReader& r, OrbitOrbDef& out) {
        r.Optional("speed", out.speed);
        r.Optional("lifetime", out.lifetime);
        r.Optional("radius", out.radius, eng::AtLeast(0.0f));
        r.Optional("hitSE", out.hitSE);
        r.Optional("explotion", out.explotion);
        r.Optional("glow", out.glow);
        r.Optional("core", out.core);
        r.Optional("rim", out.rim);
        r.Optional("tail", out.tail);
    }
};

// The blast of an exploding orb: a short flash that hits what it covers. Its look is measured in
// its radius (shape sizes are multiples of it): a ring that widens and a core that fades in
// `coreFade` of the lifetime; its sparks are thrown `sparkSpeed` radii a second.
struct OrbitOrbExplosionDef {
    float lifetime = 0;
    float radius = 0;
    ShapeLook ring;
    ShapeLook core;
    float coreFade = 0;
    ParticleLook sparks;
    float sparkSpeed = 0;
    static void Read(eng::DataReader& r, OrbitOrbExplosionDef& out) {
        r.Optional("lifetime", out.lifetime);
        r.Optional("radius", out.radius, eng::AtLeast(0.0f));
        r.Optional("ring", out.ring);
        r.Optional("core", out.core);
        r.Optional("coreFade", out.coreFade, eng::Between(0.0f, 1.0f));
        r.Optional("sparks", out.sparks);
        r.Optional("sparkSpeed", out.sparkSpeed);
    }
};

// One wave: its speed, time, front (width and depth) and how much wider it ends; its halo and
// front, sized in multiples of the wave's width and depth.
struct PulseWaveDef {
    float speed = 0;
    float lifetime = 0;
    float width = 0;
    float depth = 0;
    float spread = 0;
    ShapeLook halo;
    ShapeLook front;
    static void Read(eng::DataReader& r, PulseWaveDef& out) {
        r.Optional("speed", out.speed);
        r.Optional("lifetime", out.lifetime);
        r.Optional("width", out.width, eng::AtLeast(0.0f));
        r.Optional("depth", out.depth, eng::AtLeast(0.0f));
        r.Optional("spread", out.spread, eng::AtLeast(0.0f));
        r.Optional("halo", out.halo);
        r.Optional("front", out.front);
    }
};

// ---- looks ------------------------------------------------------------------------------------

// Fades a renderer's colour to clear over `seconds`, slow at first.
void FadeOutSlowly(eng::SpriteRenderer* r, float seconds) { FadeOut(r, seconds).SetEase(eng::Ease::InQuad); }

// A shape sized in multiples of a width and a depth.
eng::SpriteRenderer* AddSized(const ShapeLook& look, eng::GameObject* at, float width, float depth) {
    eng::SpriteRenderer* shape = look.AddTo(at);
    shape->size = {look.size.x * width, look.size.y * depth};
    return shape;
}

// ---- weapons ----------------------------------------------------------------------------------

eng::GameObject* BuildWeaponOrbitOrb(const eng::TemplateInfo& info, const WeaponOrbitOrbDef& def) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* weapon = root->AddComponent<WeaponOrbitOrb>();
    def.weapon.ApplyTo(*weapon, info.name);
    weapon->lifeTime = def.lifeTime;
    weapon->speed = def.speed;
    return root;
}

eng::GameObject* BuildWeaponPulseWave(const eng::TemplateInfo& info, const WeaponPulseWaveDef& def) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* weapon = root->AddComponent<WeaponPulseWave>();
    def.weapon.ApplyTo(*weapon, info.name);

    // The emitter is a child, so the weapon's turns carry its sweep along; the small chevron on it
    // shows the player where the next wave goes.
    eng::GameObject* emitter = Child("Iterator", root);
    auto* iterator = emitter->AddComponent<WeaponPulseWaveIterator>();
    iterator->spreadRange = def.spreadRange;
    weapon->iterator = iterator;
    def.pointer.AddTo(Child("Pointer", emitter, def.pointerAt));
    return root;
}

// ---- effects ----------------------------------------------------------------------------------

eng::GameObject* BuildOrbitOrb(const eng::TemplateInfo& info, const OrbitOrbDef& def) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* orb = root->AddComponent<MagicEffectOrbitOrb>();
    orb->SetSpeed(def.speed);
    orb->SetLifetime(def.lifetime);
    orb->explotion = def.explotion;
    orb->hitSE = def.hitSE;
    root->AddComponent<eng::CircleCollider2D>()->radius = def.radius;

    eng::GameObject* look = Child("Look", root);
    orb->look = look->transform();
    def.glow.AddTo(look);
    def.core.AddTo(Child("Core", look));
    eng::SpriteRenderer* rim = def.rim.AddTo(Child("Rim", look));
    rim->SetEnabled(false);
    orb->rim = rim;

    // A short world-space tail: a few particles per orb, so hundreds of orbs stay cheap.
    def.tail.AddTo(root);
    return root;
}

eng::GameObject* BuildOrbitOrbExplosion(const eng::TemplateInfo& info, const OrbitOrbExplosionDef& def) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    // Stays where it is put and hits by the common contact rule until its lifetime ends.
    auto* blast = root->AddComponent<MagicEffectCometExplosion>();
    const float lifetime = def.lifetime;
    const float radius = def.radius;
    blast->SetLifetime(lifetime);
    root->AddComponent<eng::CircleCollider2D>()->radius = radius;

    eng::GameObject* flash = Child("Flash", root);
    flash->transform()->SetLocalScale({0.35f, 0.35f, 1});
    eng::SpriteRenderer* ring = def.ring.AddTo(flash, radius);
    eng::tween::Scale(flash->transform(), 1.0f, lifetime).SetEase(eng::Ease::OutCubic);
    FadeOutSlowly(ring, lifetime);
    FadeOutSlowly(def.core.AddTo(root, radius), lifetime * def.coreFade);

    eng::ParticleSystem* sparks = def.sparks.AddTo(root);
    sparks->duration = lifetime;
    sparks->startLifetime = lifetime;
    sparks->startSpeed = radius * def.sparkSpeed;
    return root;
}

eng::GameObject* BuildPulseWave(const eng::TemplateInfo& info, const PulseWaveDef& def) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* wave = root->AddComponent<MagicEffectPulseWave>();
    wave->SetSpeed(def.speed);
    const float lifetime = def.lifetime;
    wave->SetLifetime(lifetime);
    const float width = def.width;
    const float depth = def.depth;
    root->AddComponent<eng::BoxCollider2D>()->size = {width, depth};

    // A bright front with a soft halo, widening (collider and all) as the wave travels.
    eng::SpriteRenderer* halo = AddSized(def.halo, root, width, depth);
    eng::SpriteRenderer* front = AddSized(def.front, root, width, depth);
    if (lifetime > 0) {
        eng::tween::Scale(root->transform(), {def.spread, 1, 1}, lifetime).SetEase(eng::Ease::Linear);
        FadeOutSlowly(halo, lifetime);
        FadeOutSlowly(front, lifetime);
    }
    return root;
}

}  // namespace

void RegisterOrbitPulseTemplates() {
    RegisterTemplate<WeaponOrbitOrbDef>(kFamily, kWeaponOrbitOrbTemplate, BuildWeaponOrbitOrb);
    RegisterTemplate<OrbitOrbDef>(kFamily, kOrbitOrbTemplate, BuildOrbitOrb);
    RegisterTemplate<OrbitOrbExplosionDef>(kFamily, kOrbitOrbExplosionTemplate, BuildOrbitOrbExplosion);
    RegisterTemplate<WeaponPulseWaveDef>(kFamily, kWeaponPulseWaveTemplate, BuildWeaponPulseWave);
    RegisterTemplate<PulseWaveDef>(kFamily, kPulseWaveTemplate, BuildPulseWave);
}

}  // namespace game
