#include "scene/PlayerTemplates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
#include "scene/TemplateLooks.h"

namespace game {
namespace {

// ---- definitions (values in assets/templates/jacks_field/) -------------------------------------

constexpr const char* kFamily = "jacks_field";

// The weapon: how long its fields last and how far they reach.
struct WeaponJacksFieldDef {
    WeaponDef weapon;
    float lifeTime = 0;
    float range = 0;
    static void Read(eng::DataReader& r, WeaponJacksFieldDef& out) {
        WeaponDef::Read(r, out.weapon);
        r.Optional("lifeTime", out.lifeTime);
        r.Optional("range", out.range, eng::AtLeast(0.0f));
    }
};

// One field (its weapon sets the lifetime and radius when it lays it), and its look at unit
// radius: the area and its rims, `jacks` jacks round the rim, the hub and the sparks.
struct FieldDef {
    float lifetime = 0;
    float radius = 0;
    std::string beam;
    ShapeLook area;
    ShapeLook rim;
    ShapeLook innerRim;
    int32_t jacks = 0;
    ShapeLook jack;
    ShapeLook hub;
    ParticleLook sparks;
    static void Read(eng::DataReader& r, FieldDef& out) {
        r.Optional("lifetime", out.lifetime);
        r.Optional("radius", out.radius, eng::AtLeast(0.0f));
        r.Optional("beam", out.beam);
        r.Optional("area", out.area);
        r.Optional("rim", out.rim);
        r.Optional("innerRim", out.innerRim);
        r.Optional("jacks", out.jacks, eng::Between(0, 64));
        r.Optional("jack", out.jack);
        r.Optional("hub", out.hub);
        r.Optional("sparks", out.sparks);
    }
};

// One beam: its own lifetime bounds a beam whose field ended with the enemy still inside.
struct BeamDef {
    float lifetime = 0;
    std::string line;
    std::string start;
    std::string end;
    float textureScrollSpeed = 0;
    float textureLengthScale = 0;
    float widthMultiplier = 0;
    float pulseSpeed = 0;
    eng::Vec3 scale{1, 1, 1};
    std::shared_ptr<eng::AudioClip> attackSE;
    static void Read(eng::DataReader& r, BeamDef& out) {
        r.Optional("lifetime", out.lifetime);
        r.Optional("line", out.line);
        r.Optional("start", out.start);
        r.Optional("end", out.end);
        r.Optional("textureScrollSpeed", out.textureScrollSpeed);
        r.Optional("textureLengthScale", out.textureLengthScale, eng::Above(0.0f));
        r.Optional("widthMultiplier", out.widthMultiplier, eng::AtLeast(0.0f));
        r.Optional("pulseSpeed", out.pulseSpeed);
        r.Optional("scale", out.scale);
        r.Optional("attackSE", out.attackSE);
    }
};

// The beam's line: its width is the narrow end of the swell.
struct BeamLineDef {
    float width = 0;
    std::string layer;
    int32_t order = 0;
    static void Read(eng::DataReader& r, BeamLineDef& out) {
        r.Optional("width", out.width, eng::AtLeast(0.0f));
        r.Optional("layer", out.layer);
        r.Optional("order", out.order);
    }
};

// A glow at one end of a beam. The decorations are turned to face along the beam, so anything
// drawn flat on them would be seen edge-on; world-space particles face the camera whatever the turn.
struct BeamEndDef {
    ParticleLook glow;
    static void Read(eng::DataReader& r, BeamEndDef& out) { r.Optional("glow", out.glow); }
};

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

// ---- builders -------------------------------------------------------------------------------

eng::GameObject* BuildWeapon(const eng::TemplateInfo& info, const WeaponJacksFieldDef& def) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* weapon = root->AddComponent<WeaponJacksField>();
    def.weapon.ApplyTo(*weapon, info.name);
    weapon->lifeTime = def.lifeTime;
    weapon->range = def.range;
    return root;
}

eng::GameObject* BuildField(const eng::TemplateInfo& info, const FieldDef& def) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* trigger = root->AddComponent<eng::CircleCollider2D>();
    trigger->radius = def.radius;
    auto* field = root->AddComponent<MagicEffectJacksField>();
    field->SetLifetime(def.lifetime);
    field->beam = def.beam;
    field->circleCollider = trigger;

    // The drawn area is one unit in radius; the field scales it to its range and spins it.
    eng::GameObject* area = Child("Area", root);
    area->transform()->SetLocalScale({0, 0, 1});
    field->area = area->transform();
    def.area.AddTo(area);
    def.rim.AddTo(area);
    def.innerRim.AddTo(Child("Inner", area));
    // Jacks evenly round the rim, each turned along it, and the hub where the beams meet.
    for (int i = 0; i < def.jacks; ++i) {
        float a = static_cast<float>(i) * 360.0f / static_cast<float>(def.jacks);
        eng::GameObject* node = Child("Jack", area, {std::cos(a * eng::kDeg2Rad), std::sin(a * eng::kDeg2Rad), 0});
        node->transform()->SetLocalEulerAngles({0, 0, a});
        def.jack.AddTo(node);
    }
    def.hub.AddTo(Child("Hub", area));
    def.sparks.AddTo(area);
    return root;
}

eng::GameObject* BuildBeam(const eng::TemplateInfo& info, const BeamDef& def) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* beam = root->AddComponent<MagicEffectJacksFieldBeam>();
    beam->SetLifetime(def.lifetime);
    beam->beamLineRendererPrefab = def.line;
    beam->beamStartPrefab = def.start;
    beam->beamEndPrefab = def.end;
    beam->textureScrollSpeed = def.textureScrollSpeed;
    beam->textureLengthScale = def.textureLengthScale;
    beam->widthMultiplier = def.widthMultiplier;
    beam->pulseSpeed = def.pulseSpeed;
    beam->scale = def.scale;
    beam->attackSE = def.attackSE;
    return root;
}

eng::GameObject* BuildBeamLine(const eng::TemplateInfo& info, const BeamLineDef& def) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* line = root->AddComponent<eng::LineRenderer>();
    line->SetWidth(def.width);
    line->SetColor(eng::Color::White());
    line->useWorldSpace = true;
    line->texture = BeamTexture();
    line->textureMode = eng::LineRenderer::TextureMode::Stretch;
    line->SetSortingLayerName(def.layer);
    line->sortingOrder = def.order;
    return root;
}

eng::GameObject* BuildBeamEnd(const eng::TemplateInfo& info, const BeamEndDef& def) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    def.glow.AddTo(root);
    return root;
}

eng::GameObject* BuildStan(const eng::TemplateInfo& info, const StatusEffectDef& def) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    def.ApplyTo(*root->AddComponent<AddEffectBase>());
    return root;
}

}  // namespace

void RegisterJacksFieldTemplates() {
    RegisterTemplate<WeaponJacksFieldDef>(kFamily, kWeaponJacksFieldTemplate, BuildWeapon);
    RegisterTemplate<FieldDef>(kFamily, kJacksFieldTemplate, BuildField);
    RegisterTemplate<BeamDef>(kFamily, kJacksFieldBeamTemplate, BuildBeam);
    RegisterTemplate<BeamLineDef>(kFamily, kJacksFieldBeamLineTemplate, BuildBeamLine);
    RegisterTemplate<BeamEndDef>(kFamily, kJacksFieldBeamStartTemplate, BuildBeamEnd);
    RegisterTemplate<BeamEndDef>(kFamily, kJacksFieldBeamEndTemplate, BuildBeamEnd);
    RegisterTemplate<StatusEffectDef>(kFamily, kJacksFieldStanTemplate, BuildStan);
}

}  // namespace game
