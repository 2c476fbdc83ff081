#include "scene/OrbitPulseTemplates.h"

#include <string>

#include <nlohmann/json.hpp>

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

namespace game {
namespace {

using nlohmann::json;

// ---- template values ------------------------------------------------------------------------

// The orbit orb: one orb per vowel of the word; damage and critical values come from
// weapon_params/orbit_orb, the routes from evolution_trees/orbit_orb.
const json kWeaponOrbitOrbValues = {
    {TemplateKinds::kWeaponKey, "orbitOrb"},
    {"weaponName", "Orbit Orb"},
    {"weaponIcon", "icon_orbit_orb"},
    {"param", "orbit_orb"},
    {"evolutionTree", "orbit_orb"},
    {"magicEffect", kOrbitOrbTemplate},
    {"conditionType", "include"},
    {"conditionChars", "aeiou"},
    {"lifeTime", 4.0f},
    {"speed", 40.0f},
    {"damages", json::array({{{"elementType", "electric"}, {"value", 6.0f}}})},
};

// One orb: 4 units a second; a radius that reaches the hit circle of the tallest kind from a pass
// through its feet (circle 0.54 across a gap of 0.75).
const json kOrbitOrbValues = {
    {"speed", 40.0f},          {"lifetime", 4.0f},
    {"radius", 0.3f},          {"elementType", "electric"},
    {"hitSE", "se_hit"},       {"explotion", kOrbitOrbExplosionTemplate},
};

// The blast of an exploding orb: a short flash that hits what it covers.
const json kOrbitOrbExplosionValues = {{"lifetime", 0.35f}, {"radius", 1.1f}, {"elementType", "explosive"}};

// The pulse wave: a wave every 0.4 s, swept 30 degrees either side of the facing.
const json kWeaponPulseWaveValues = {
    {TemplateKinds::kWeaponKey, "pulseWave"},
    {"weaponName", "Pulse Wave"},
    {"weaponIcon", "icon_pulse_wave"},
    {"param", "pulse_wave"},
    {"magicEffect", kPulseWaveTemplate},
    {"conditionType", "none"},
    {"conditionChars", ""},
    {"attackInterval", 0.4f},
    {"spreadRange", 30.0f},
    {"damages", json::array({{{"elementType", "kinetic"}, {"value", 6.0f}}})},
};

// One wave: 7 units a second for 2.5 s (across the field), widening as it goes.
const json kPulseWaveValues = {
    {"speed", 70.0f}, {"lifetime", 2.5f}, {"width", 1.2f}, {"depth", 0.4f}, {"spread", 1.8f}, {"elementType", "kinetic"},
};

// ---- looks ------------------------------------------------------------------------------------

// The colour every effect of an element glows in.
eng::Color ElementColor(ElementType element) {
    switch (element) {
        case ElementType::kinetic: return eng::Color::Hex(0x9fe0ff);
        case ElementType::cold: return eng::Color::Hex(0x7ff6ff);
        case ElementType::explosive: return eng::Color::Hex(0xff8a3d);
        case ElementType::heat: return eng::Color::Hex(0xff4f2e);
        case ElementType::electric: return eng::Color::Hex(0xffe45c);
        case ElementType::chemical: return eng::Color::Hex(0x8dff6a);
    }
    return eng::Color::White();
}

// An effect shape drawn with a few segments: hundreds of orbs stay cheap.
eng::SpriteRenderer* Disc(eng::GameObject* on, eng::ShapeKind kind, eng::Vec2 size, eng::Color color, int order) {
    eng::Shape shape{kind};
    shape.segments = 20;
    return AddShape(on, shape, size, color, "Effect", order);
}

// Fades a renderer's colour to clear over `seconds`, slow at first.
void FadeOutSlowly(eng::SpriteRenderer* r, float seconds) { FadeOut(r, seconds).SetEase(eng::Ease::InQuad); }

// ---- weapons ----------------------------------------------------------------------------------

eng::GameObject* BuildWeaponOrbitOrb(const eng::TemplateInfo& info) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* weapon = root->AddComponent<WeaponOrbitOrb>();
    ReadWeaponValues(info, weapon, WeaponType::orbitOrb, kOrbitOrbTemplate);
    weapon->lifeTime = ValueOr<float>(info.name, info.values, "lifeTime", 4.0f);
    weapon->speed = ValueOr<float>(info.name, info.values, "speed", 40.0f);
    return root;
}

eng::GameObject* BuildWeaponPulseWave(const eng::TemplateInfo& info) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* weapon = root->AddComponent<WeaponPulseWave>();
    ReadWeaponValues(info, weapon, WeaponType::pulseWave, kPulseWaveTemplate);

    // The emitter is a child, so the weapon's turns carry its sweep along; the small chevron on it
    // shows the player where the next wave goes.
    eng::GameObject* emitter = Child("Iterator", root);
    auto* iterator = emitter->AddComponent<WeaponPulseWaveIterator>();
    iterator->spreadRange = ValueOr<float>(info.name, info.values, "spreadRange", 30.0f);
    weapon->iterator = iterator;
    eng::Color tint = ElementColor(weapon->damages.empty() ? ElementType::kinetic : weapon->damages.front().elementType);
    Disc(Child("Pointer", emitter, {0, 0.95f, 0}), eng::ShapeKind::Triangle, {0.26f, 0.16f}, tint.WithAlpha(0.7f), 2);
    return root;
}

// ---- effects ----------------------------------------------------------------------------------

eng::GameObject* BuildOrbitOrb(const eng::TemplateInfo& info) {
    const json& v = info.values;
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* orb = root->AddComponent<MagicEffectOrbitOrb>();
    orb->SetSpeed(ValueOr<float>(info.name, v, "speed", 40.0f));
    orb->SetLifetime(ValueOr<float>(info.name, v, "lifetime", 4.0f));
    orb->explotion = ValueOr<std::string>(info.name, v, "explotion", kOrbitOrbExplosionTemplate);
    std::string se = ValueOr<std::string>(info.name, v, "hitSE", "");
    if (!se.empty()) orb->hitSE = eng::AudioClip::Load(se);
    root->AddComponent<eng::CircleCollider2D>()->radius = ValueOr<float>(info.name, v, "radius", 0.3f);

    eng::Color tint = ElementColor(EnumOr(info.name, v, "elementType", ElementType::electric));
    eng::GameObject* look = Child("Look", root);
    orb->look = look->transform();
    Disc(look, eng::ShapeKind::Circle, {0.52f, 0.52f}, tint.WithAlpha(0.4f), 0);
    Disc(Child("Core", look), eng::ShapeKind::Circle, {0.22f, 0.22f}, eng::Color::Lerp(tint, eng::Color::White(), 0.7f), 2);
    eng::SpriteRenderer* rim = Disc(Child("Rim", look), eng::ShapeKind::Ring, {0.44f, 0.44f},
                                    ElementColor(ElementType::explosive).WithAlpha(0.9f), 1);
    rim->shape.thickness = 0.22f;
    rim->SetEnabled(false);
    orb->rim = rim;

    // A short world-space tail: a few particles per orb, so hundreds of orbs stay cheap.
    auto* tail = root->AddComponent<eng::ParticleSystem>();
    tail->loop = true;
    tail->rateOverTime = 14;
    tail->maxParticles = 8;
    tail->startLifetime = 0.28f;
    tail->startSpeed = 0;
    tail->startSize = 0.2f;
    tail->endSizeMultiplier = 0.2f;
    tail->startColor = tint.WithAlpha(0.6f);
    tail->emitterShape = eng::ParticleSystem::EmitterShape::Circle;
    tail->radius = 0.05f;
    tail->simulationSpace = eng::ParticleSystem::SimulationSpace::World;
    tail->particleShape.segments = 8;
    tail->SetSortingLayerName("Effect");
    return root;
}

eng::GameObject* BuildOrbitOrbExplosion(const eng::TemplateInfo& info) {
    const json& v = info.values;
    eng::GameObject* root = eng::GameObject::Create(info.name);
    // Stays where it is put and hits by the common contact rule until its lifetime ends.
    auto* blast = root->AddComponent<MagicEffectCometExplosion>();
    float lifetime = ValueOr<float>(info.name, v, "lifetime", 0.35f);
    blast->SetLifetime(lifetime);
    float radius = ValueOr<float>(info.name, v, "radius", 1.1f);
    root->AddComponent<eng::CircleCollider2D>()->radius = radius;

    eng::Color tint = ElementColor(EnumOr(info.name, v, "elementType", ElementType::explosive));
    eng::GameObject* flash = Child("Flash", root);
    flash->transform()->SetLocalScale({0.35f, 0.35f, 1});
    eng::SpriteRenderer* ring = Disc(flash, eng::ShapeKind::Ring, {2 * radius, 2 * radius}, tint, 1);
    ring->shape.thickness = 0.3f;
    ring->shape.segments = 28;
    eng::tween::Scale(flash->transform(), 1.0f, lifetime).SetEase(eng::Ease::OutCubic);
    FadeOutSlowly(ring, lifetime);
    eng::SpriteRenderer* core = Disc(root, eng::ShapeKind::Circle, {radius, radius},
                                     eng::Color::Lerp(tint, eng::Color::White(), 0.5f).WithAlpha(0.7f), 0);
    FadeOutSlowly(core, lifetime * 0.6f);

    auto* sparks = root->AddComponent<eng::ParticleSystem>();
    BurstOnce(sparks, 12, lifetime);
    sparks->startLifetime = lifetime;
    sparks->startSpeed = radius * 4;
    sparks->startSize = 0.14f;
    sparks->endSizeMultiplier = 0.3f;
    sparks->startColor = tint;
    sparks->emitterShape = eng::ParticleSystem::EmitterShape::Circle;
    sparks->radius = 0.15f;
    sparks->simulationSpace = eng::ParticleSystem::SimulationSpace::World;
    sparks->particleShape.segments = 6;
    sparks->SetSortingLayerName("Effect");
    return root;
}

eng::GameObject* BuildPulseWave(const eng::TemplateInfo& info) {
    const json& v = info.values;
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* wave = root->AddComponent<MagicEffectPulseWave>();
    wave->SetSpeed(ValueOr<float>(info.name, v, "speed", 70.0f));
    float lifetime = ValueOr<float>(info.name, v, "lifetime", 2.5f);
    wave->SetLifetime(lifetime);
    float width = ValueOr<float>(info.name, v, "width", 1.2f);
    float depth = ValueOr<float>(info.name, v, "depth", 0.4f);
    root->AddComponent<eng::BoxCollider2D>()->size = {width, depth};

    // A bright front with a soft halo, widening (collider and all) as the wave travels.
    eng::Color tint = ElementColor(EnumOr(info.name, v, "elementType", ElementType::kinetic));
    eng::SpriteRenderer* halo = Disc(root, eng::ShapeKind::Capsule, {width * 1.15f, depth * 1.1f}, tint.WithAlpha(0.3f), 0);
    eng::SpriteRenderer* front =
        Disc(root, eng::ShapeKind::Capsule, {width, depth * 0.4f}, eng::Color::Lerp(tint, eng::Color::White(), 0.6f), 1);
    if (lifetime > 0) {
        float spread = ValueOr<float>(info.name, v, "spread", 1.8f);
        eng::tween::Scale(root->transform(), {spread, 1, 1}, lifetime).SetEase(eng::Ease::Linear);
        FadeOutSlowly(halo, lifetime);
        FadeOutSlowly(front, lifetime);
    }
    return root;
}

}  // namespace

void RegisterOrbitPulseTemplates() {
    RegisterTemplate(kWeaponOrbitOrbTemplate, BuildWeaponOrbitOrb, kWeaponOrbitOrbValues);
    RegisterTemplate(kOrbitOrbTemplate, BuildOrbitOrb, kOrbitOrbValues);
    RegisterTemplate(kOrbitOrbExplosionTemplate, BuildOrbitOrbExplosion, kOrbitOrbExplosionValues);
    RegisterTemplate(kWeaponPulseWaveTemplate, BuildWeaponPulseWave, kWeaponPulseWaveValues);
    RegisterTemplate(kPulseWaveTemplate, BuildPulseWave, kPulseWaveValues);
}

}  // namespace game
