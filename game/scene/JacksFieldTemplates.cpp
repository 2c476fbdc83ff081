#include "scene/JacksFieldTemplates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Player/Weapon/AddEffect/AddEffectBase.h"
#include "Player/Weapon/MagicEffect/MagicEffectJacksField.h"
#include "Player/Weapon/MagicEffect/MagicEffectJacksFieldBeam.h"
#include "Player/Weapon/WeaponJacksField.h"
#include "core/TemplateKinds.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "scene/TemplateKit.h"

namespace game {
namespace {

using nlohmann::json;

// ---- template values ------------------------------------------------------------------------

// The weapon: damage and critical values from weapon_params/jacks_field; every beam hit may stun.
const json kWeaponValues = {
    {TemplateKinds::kWeaponKey, "jacksField"},
    {"weaponName", "Jacks Field"},
    {"weaponIcon", "icon_jacks_field"},
    {"param", "jacks_field"},
    {"magicEffect", kJacksFieldTemplate},
    {"conditionType", "none"},
    {"conditionChars", ""},
    {"lifeTime", 3.0f},
    {"range", 1.8f},
    {"damages", json::array({{{"elementType", "electric"}, {"value", 4.0f}}})},
    {"addEffects", json::array({{{"effectType", "stan"}, {"effect", kJacksFieldStanTemplate}, {"chanceValue", 10.0f}}})},
};

// One field; its weapon sets the lifetime and the radius when it lays it.
const json kFieldValues = {{"lifetime", 3.0f}, {"radius", 1.8f}, {"beam", kJacksFieldBeamTemplate}};

// One beam. Its own lifetime bounds a beam whose field ended with the enemy still inside.
const json kBeamValues = {
    {"lifetime", 4.0f},
    {"line", kJacksFieldBeamLineTemplate},
    {"start", kJacksFieldBeamStartTemplate},
    {"end", kJacksFieldBeamEndTemplate},
    {"textureScrollSpeed", 2.5f},
    {"textureLengthScale", 0.9f},
    {"widthMultiplier", 1.5f},
    {"pulseSpeed", 2.0f},
    {"scale", json::array({1.0f, 1.0f, 1.0f})},
    {"attackSE", "se_beam"},
};

// The beam's line: its width is the narrow end of the swell.
const json kLineValues = {{"width", 0.24f}};

// The stun: a small jolt twice a second for a second and a half.
const json kStanValues = {
    {TemplateKinds::kEffectKey, "stan"}, {"elementType", "electric"}, {"damage", 2.0f},
    {"attackParMinutes", 120.0f},        {"lifeSpan", 1.5f},
};

// The field's colours: electric blue area, pale cyan rim, yellow sparks and hub.
constexpr uint32_t kAreaColor = 0x4fb8ff;
constexpr uint32_t kRimColor = 0x9ff0ff;
constexpr uint32_t kSparkColor = 0xfff27a;

// A seamless strip of lightning for the beam's line: a jagged white-hot bolt over a cyan glow
// and a steady blue core band. u runs along the beam (one repeat), v across it. Built once.
std::shared_ptr<eng::Texture> BeamTexture() {
    // Never released: the window backend may already be gone when statics are torn down.
    static auto* texture = new std::shared_ptr<eng::Texture>([] {
        constexpr int W = 64, H = 16;
        // The bolt's height at nine knots; the last repeats the first so the strip tiles.
        constexpr float knots[9] = {0.0f, 3.2f, -2.6f, 1.4f, -3.6f, 2.8f, -1.2f, 3.4f, 0.0f};
        const float mid = (H - 1) * 0.5f;
        std::vector<uint8_t> px(static_cast<size_t>(W * H * 4));
        for (int x = 0; x < W; ++x) {
            float k = static_cast<float>(x) / (W / 8.0f);
            int i = std::min(static_cast<int>(k), 7);
            float f = k - static_cast<float>(i);
            float boltY = mid + knots[i] + (knots[i + 1] - knots[i]) * f;
            for (int y = 0; y < H; ++y) {
                float db = static_cast<float>(y) - boltY, dm = static_cast<float>(y) - mid;
                float core = std::exp(-db * db / (2 * 0.7f * 0.7f));
                float glow = 0.55f * std::exp(-db * db / (2 * 2.6f * 2.6f));
                float band = 0.45f * std::exp(-dm * dm / (2 * 1.8f * 1.8f));
                float sum = core + glow + band;
                float r = (core * 255 + glow * 120 + band * 80) / std::max(sum, 1e-4f);
                float g = (core * 255 + glow * 232 + band * 170) / std::max(sum, 1e-4f);
                float b = (core * 240 + glow * 255 + band * 255) / std::max(sum, 1e-4f);
                size_t o = static_cast<size_t>((y * W + x) * 4);
                px[o + 0] = static_cast<uint8_t>(std::clamp(r, 0.0f, 255.0f));
                px[o + 1] = static_cast<uint8_t>(std::clamp(g, 0.0f, 255.0f));
                px[o + 2] = static_cast<uint8_t>(std::clamp(b, 0.0f, 255.0f));
                px[o + 3] = static_cast<uint8_t>(std::clamp(sum, 0.0f, 1.0f) * 255);
            }
        }
        return eng::Texture::Create(W, H, px.data(), eng::Texture::Filter::Linear);
    }());
    return *texture;
}

// Glow that stays where it was emitted: the decorations are turned to face along the beam, so
// anything drawn flat on them would be seen edge-on; world-space particles are drawn facing the
// camera whatever the turn.
eng::ParticleSystem* AddGlow(eng::GameObject* go, eng::Shape shape, float rate, float life, float size, float grow,
                             eng::Color color) {
    auto* ps = go->AddComponent<eng::ParticleSystem>();
    ps->loop = true;
    ps->duration = 1.0f;
    ps->rateOverTime = rate;
    ps->bursts = {eng::ParticleSystem::Burst{0.0f, 1, 1, 0.01f}};
    ps->startLifetime = life;
    ps->startSpeed = 0;
    ps->startSize = size;
    ps->endSizeMultiplier = grow;
    ps->startColor = color;
    ps->particleShape = shape;
    ps->emitterShape = eng::ParticleSystem::EmitterShape::Circle;
    ps->radius = 0;
    ps->maxParticles = 12;
    ps->simulationSpace = eng::ParticleSystem::SimulationSpace::World;
    ps->SetSortingLayerName("Effect");
    ps->sortingOrder = 3;
    return ps;
}

// ---- builders -------------------------------------------------------------------------------

eng::GameObject* BuildWeapon(const eng::TemplateInfo& info) {
    const json& v = info.values;
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* weapon = root->AddComponent<WeaponJacksField>();
    ReadWeaponValues(info, weapon, WeaponType::jacksField, kJacksFieldTemplate, ElementType::electric);
    weapon->lifeTime = ValueOr<float>(v, "lifeTime", 3.0f);
    weapon->range = ValueOr<float>(v, "range", 1.8f);
    return root;
}

eng::GameObject* BuildField(const eng::TemplateInfo& info) {
    const json& v = info.values;
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* trigger = root->AddComponent<eng::CircleCollider2D>();
    trigger->radius = ValueOr<float>(v, "radius", 1.8f);
    auto* field = root->AddComponent<MagicEffectJacksField>();
    field->SetLifetime(ValueOr<float>(v, "lifetime", 3.0f));
    field->beam = ValueOr<std::string>(v, "beam", kJacksFieldBeamTemplate);
    field->circleCollider = trigger;

    // The drawn area is one unit in radius; the field scales it to its range and spins it.
    eng::GameObject* area = Child("Area", root);
    area->transform()->SetLocalScale({0, 0, 1});
    field->area = area->transform();
    AddShape(area, eng::ShapeKind::Circle, {2, 2}, eng::Color::Hex(kAreaColor, 0.13f), "Default", 1);
    AddShape(area, Ring(0.05f), {2, 2}, eng::Color::Hex(kRimColor, 0.75f), "Default", 2);
    AddShape(Child("Inner", area), Ring(0.04f), {1.2f, 1.2f}, eng::Color::Hex(kRimColor, 0.3f), "Default", 2);
    // Six jacks on the rim and a six-pointed hub where the beams meet.
    for (int i = 0; i < 6; ++i) {
        float a = static_cast<float>(i) * 60.0f;
        eng::GameObject* node = Child("Jack", area, {std::cos(a * eng::kDeg2Rad), std::sin(a * eng::kDeg2Rad), 0});
        node->transform()->SetLocalEulerAngles({0, 0, a});
        AddShape(node, eng::ShapeKind::Diamond, {0.16f, 0.09f}, eng::Color::Hex(kSparkColor, 0.9f), "Default", 3);
    }
    eng::Shape hub{eng::ShapeKind::Star};
    hub.points = 6;
    hub.innerRatio = 0.4f;
    AddShape(Child("Hub", area), hub, {0.2f, 0.2f}, eng::Color::Hex(kSparkColor, 0.95f), "Default", 4);

    auto* sparks = area->AddComponent<eng::ParticleSystem>();
    sparks->loop = true;
    sparks->rateOverTime = 12;
    sparks->startLifetime = 0.25f;
    sparks->startSpeed = 0.25f;
    sparks->startSize = 0.05f;
    sparks->endSizeMultiplier = 0.3f;
    sparks->startColor = eng::Color::Hex(kSparkColor);
    sparks->emitterShape = eng::ParticleSystem::EmitterShape::Circle;
    sparks->radius = 1.0f;
    sparks->maxParticles = 16;
    sparks->simulationSpace = eng::ParticleSystem::SimulationSpace::World;
    sparks->SetSortingLayerName("Default");
    sparks->sortingOrder = 5;
    return root;
}

eng::GameObject* BuildBeam(const eng::TemplateInfo& info) {
    const json& v = info.values;
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* beam = root->AddComponent<MagicEffectJacksFieldBeam>();
    beam->SetLifetime(ValueOr<float>(v, "lifetime", 4.0f));
    beam->beamLineRendererPrefab = ValueOr<std::string>(v, "line", kJacksFieldBeamLineTemplate);
    beam->beamStartPrefab = ValueOr<std::string>(v, "start", "");
    beam->beamEndPrefab = ValueOr<std::string>(v, "end", "");
    beam->textureScrollSpeed = ValueOr<float>(v, "textureScrollSpeed", 2.5f);
    beam->textureLengthScale = ValueOr<float>(v, "textureLengthScale", 1.0f);
    beam->widthMultiplier = ValueOr<float>(v, "widthMultiplier", 1.5f);
    beam->pulseSpeed = ValueOr<float>(v, "pulseSpeed", 1.0f);
    beam->scale = VecOr(v, "scale", {1, 1, 1});
    std::string se = ValueOr<std::string>(v, "attackSE", "");
    if (!se.empty()) beam->attackSE = eng::AudioClip::Load(se);
    return root;
}

eng::GameObject* BuildBeamLine(const eng::TemplateInfo& info) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* line = root->AddComponent<eng::LineRenderer>();
    line->SetWidth(ValueOr<float>(info.values, "width", 0.24f));
    line->SetColor(eng::Color::White());
    line->useWorldSpace = true;
    line->texture = BeamTexture();
    line->textureMode = eng::LineRenderer::TextureMode::Stretch;
    line->SetSortingLayerName("Effect");
    line->sortingOrder = 2;
    return root;
}

eng::GameObject* BuildBeamStart(const eng::TemplateInfo& info) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    AddGlow(root, eng::Shape{eng::ShapeKind::Circle}, 5, 0.4f, 0.16f, 2.0f, eng::Color::Hex(kRimColor, 0.35f));
    return root;
}

eng::GameObject* BuildBeamEnd(const eng::TemplateInfo& info) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    AddGlow(root, Ring(0.25f), 7, 0.3f, 0.18f, 2.6f, eng::Color::Hex(kSparkColor, 0.85f));
    return root;
}

eng::GameObject* BuildStan(const eng::TemplateInfo& info) {
    const json& v = info.values;
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* effect = root->AddComponent<AddEffectBase>();
    effect->effectType = EnumOr(v, TemplateKinds::kEffectKey, AddEffectType::stan);
    effect->elementType = EnumOr(v, "elementType", ElementType::electric);
    effect->damage = ValueOr<float>(v, "damage", 2.0f);
    effect->attackParMinutes = ValueOr<float>(v, "attackParMinutes", 120.0f);
    effect->lifeSpan = ValueOr<float>(v, "lifeSpan", 1.5f);
    return root;
}

}  // namespace

void RegisterJacksFieldTemplates() {
    RegisterTemplate(kWeaponJacksFieldTemplate, BuildWeapon, kWeaponValues);
    RegisterTemplate(kJacksFieldTemplate, BuildField, kFieldValues);
    RegisterTemplate(kJacksFieldBeamTemplate, BuildBeam, kBeamValues);
    RegisterTemplate(kJacksFieldBeamLineTemplate, BuildBeamLine, kLineValues);
    RegisterTemplate(kJacksFieldBeamStartTemplate, BuildBeamStart);
    RegisterTemplate(kJacksFieldBeamEndTemplate, BuildBeamEnd);
    RegisterTemplate(kJacksFieldStanTemplate, BuildStan, kStanValues);
}

}  // namespace game
