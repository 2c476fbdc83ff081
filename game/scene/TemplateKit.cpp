#include "scene/TemplateKit.h"


#include "Enemy/EnemyWordPlate.h"
#include "Player/TimedEffect.h"
#include "Player/Weapon/MagicEffect/LineCircleDraw.h"
#include "Player/Weapon/WeaponBase.h"
#include "core/EvolutionTree.h"
#include "core/GameLayers.h"
#include "core/TemplateKinds.h"
#include "core/WeaponParameter.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/DataAssets.h"
#include "engine/core/DataReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/CharacterRig.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Tween.h"
#include "look/Looks.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "typing/InputWordControl.h"
#include "typing/WordoutEffect.h"

namespace game {

using nlohmann::json;

namespace template_kit_detail {

namespace {
std::string Prefix(std::string_view where) { return where.empty() ? std::string() : std::string(where) + ": "; }
}  // namespace

void LogUnreadable(std::string_view where, const char* key, const std::string& fallback) {
    eng::LogError("{}template value \"{}\": unreadable, {} is used", Prefix(where), key, fallback);
}

void LogUnknownName(std::string_view where, const char* key, const std::string& fallback) {
    eng::LogError("{}template value \"{}\": not a known name, {} is used", Prefix(where), key, fallback);
}

}  // namespace template_kit_detail

// ---- reading values ---------------------------------------------------------------------------

eng::Vec3 VecOr(const json& values, const char* key, eng::Vec3 fallback) {
    if (!values.is_object() || !values.contains(key)) return fallback;
    const json& v = values.at(key);
    if (v.is_array() && (v.size() == 2 || v.size() == 3) && v[0].is_number() && v[1].is_number() &&
        (v.size() == 2 || v[2].is_number())) {
        return {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : fallback.z};
    }
    eng::LogError("template value \"{}\": not [x, y] or [x, y, z], {} is used", key,
                  json::array({fallback.x, fallback.y, fallback.z}).dump());
    return fallback;
}

std::shared_ptr<eng::AudioClip> ClipOr(const json& values, const char* key, const char* fallback) {
    std::string name = ValueOr<std::string>(values, key, fallback);
    return name.empty() ? nullptr : eng::AudioClip::Load(name);
}

void ReadWeaponValues(const eng::TemplateInfo& info, WeaponBase* weapon, WeaponType kind, const char* effect,
                      ElementType element) {
    const json& v = info.values;
    const std::string& where = info.name;
    weapon->type = EnumOr(where, v, TemplateKinds::kWeaponKey, kind);
    weapon->weaponName = ValueOr<std::string>(where, v, "weaponName", "");
    weapon->weaponIcon = ValueOr<std::string>(where, v, "weaponIcon", "");
    weapon->magicEffect = ValueOr<std::string>(where, v, "magicEffect", effect);
    weapon->conditionType = EnumOr(where, v, "conditionType", ConditionType::none);
    for (char c : ValueOr<std::string>(where, v, "conditionChars", "")) weapon->conditionChars.push_back(c);
    weapon->multiLaunchCount = ValueOr<int32_t>(where, v, "multiLaunchCount", weapon->multiLaunchCount);
    weapon->attackInterval = ValueOr<float>(where, v, "attackInterval", weapon->attackInterval);
    if (v.contains("damages") && v.at("damages").is_array())
        for (const json& d : v.at("damages"))
            weapon->damages.push_back(
                {EnumOr(where, d, "elementType", element), ValueOr<float>(where, d, "value", 0.0f)});
    if (v.contains("addEffects") && v.at("addEffects").is_array())
        for (const json& a : v.at("addEffects"))
            weapon->addEffects.push_back({EnumOr(where, a, "effectType", AddEffectType::None),
                                          ValueOr<std::string>(where, a, "effect", ""),
                                          ValueOr<float>(where, a, "chanceValue", 0.0f)});

    std::string param = ValueOr<std::string>(where, v, "param", "");
    if (!param.empty()) {
        weapon->weaponParam = eng::DataAssets::Get<WeaponParameter>(param);
        if (!weapon->weaponParam)
            eng::LogError("{}: no weapon values \"{}\"; the template's own damage is used", where, param);
    }
    std::string tree = ValueOr<std::string>(where, v, "evolutionTree", "");
    if (!tree.empty()) {
        weapon->evolutionTree = eng::DataAssets::Get<EvolutionTree>(tree);
        if (!weapon->evolutionTree) eng::LogError("{}: no evolution tree \"{}\"; the weapon does not evolve", where, tree);
    }
}

void RegisterTemplate(const std::string& name, eng::Templates::Builder builder, const json& values) {
    // Templates name the game's layers; they stand before the first template is built.
    UseGameSortingLayers();
    eng::Templates::Register(name, std::move(builder), eng::TemplateInfo{name, values, {}});
}

// ---- building parts -------------------------------------------------------------------------

eng::GameObject* Child(const std::string& name, eng::Transform* parent, eng::Vec3 local) {
    eng::GameObject* go = eng::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(local);
    return go;
}

eng::GameObject* Child(const std::string& name, eng::GameObject* parent, eng::Vec3 local) {
    return Child(name, parent->transform(), local);
}

eng::SpriteRenderer* AddShape(eng::GameObject* at, eng::Shape shape, eng::Vec2 size, eng::Color color,
                              const char* layer, int order) {
    auto* sr = at->AddComponent<eng::SpriteRenderer>();
    sr->shape = shape;
    sr->size = size;
    sr->color = color;
    sr->SetSortingLayerName(layer);
    sr->sortingOrder = order;
    return sr;
}

eng::SpriteRenderer* AddShape(eng::GameObject* at, eng::ShapeKind kind, eng::Vec2 size, eng::Color color,
                              const char* layer, int order) {
    return AddShape(at, eng::Shape{kind}, size, color, layer, order);
}

eng::Shape Ring(float thickness) {
    eng::Shape s{eng::ShapeKind::Ring};
    s.thickness = thickness;
    return s;
}

eng::TweenHandle FadeOut(eng::SpriteRenderer* shape, float seconds) {
    return eng::tween::Fade(
        shape, [shape] { return shape->color; }, [shape](eng::Color c) { shape->color = c; }, 0.0f, seconds);
}

eng::CharacterRig* AddRig(eng::GameObject* at, const std::string& look, const char* layer, int order) {
    auto* rig = at->AddComponent<eng::CharacterRig>();
    rig->SetDrawing(Looks::Get(look));
    rig->SetSortingLayerName(layer);
    rig->sortingOrder = order;
    return rig;
}

LineCircleDraw* AddCircleOutline(eng::GameObject* at, eng::Color color, const char* layer, int order, float width,
                                 int segments) {
    auto* line = at->AddComponent<eng::LineRenderer>();
    line->useWorldSpace = true;
    line->SetColor(color);
    line->SetSortingLayerName(layer);
    line->sortingOrder = order;
    auto* outline = at->AddComponent<LineCircleDraw>();
    outline->width = width;
    outline->segments = segments;
    outline->lineRenderer = line;
    return outline;
}

void BurstOnce(eng::ParticleSystem* ps, int count, float duration) {
    ps->loop = false;
    ps->duration = duration;
    ps->rateOverTime = 0;
    ps->bursts = {eng::ParticleSystem::Burst{0.0f, count, 1, 0.01f}};
}

void BurstLook::Read(eng::DataReader& r, BurstLook& out) {
    r.Optional("color", out.color);
    r.Optional("count", out.count, eng::Range<int>{0, 1000});
    r.Optional("speed", out.speed, eng::Range<float>{0.0f, 1000.0f});
    r.Optional("size", out.size, eng::Range<float>{0.0f, 100.0f});
    r.Optional("lifetime", out.lifetime, eng::Range<float>{0.0f, 60.0f});
    r.Optional("radius", out.radius, eng::Range<float>{0.0f, 100.0f});
}

eng::GameObject* BuildBurst(const eng::TemplateInfo& info, const BurstLook& look) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* ps = root->AddComponent<eng::ParticleSystem>();
    BurstOnce(ps, look.count, 0.3f);
    ps->startLifetime = look.lifetime;
    ps->startSpeed = look.speed;
    ps->startSize = look.size;
    ps->startColor = look.color;
    ps->emitterShape = eng::ParticleSystem::EmitterShape::Circle;
    ps->radius = look.radius;
    ps->simulationSpace = eng::ParticleSystem::SimulationSpace::World;
    ps->SetSortingLayerName("Effect");
    root->AddComponent<TimedEffect>()->lifetime = 1.0f;
    return root;
}

eng::Slider* AddGauge(eng::Transform* parent, const std::string& name, eng::Vec2 size, eng::Color fillColor) {
    eng::RectTransform* gaugeRect = eng::RectTransform::Create(name, parent);
    gaugeRect->SetSizeDelta(size);
    auto* back = gaugeRect->gameObject()->AddComponent<eng::Image>();
    back->color = eng::Color::Hex(0x1b1424, 0.85f);
    back->raycastTarget = false;
    auto* slider = gaugeRect->gameObject()->AddComponent<eng::Slider>();
    slider->transition = eng::Selectable::Transition::None;
    slider->SetInteractable(false);

    eng::RectTransform* fillRect = eng::RectTransform::Create("Fill", gaugeRect);
    fillRect->SetSizeDelta({0, 0});  // the slider's anchors alone size the fill
    auto* fill = fillRect->gameObject()->AddComponent<eng::Image>();
    fill->color = fillColor;
    fill->raycastTarget = false;
    slider->SetFillRect(fillRect);
    return slider;
}

// ---- words ----------------------------------------------------------------------------------

eng::WorldText* AddOutlinedText(eng::GameObject* at, EnemyWordPlate* plate) {
    auto* text = at->AddComponent<eng::WorldText>();
    text->outlineWidth = kWordOutline;
    text->outlineColor = plate->outlineColor;
    plate->word = text;
    return text;
}

EnemyWordPlate* AddWorldWord(eng::GameObject* root, eng::Vec3 local) {
    eng::GameObject* wordObject = Child("Word", root, local);
    auto* group = wordObject->AddComponent<eng::SortingGroup>();
    group->SetSortingLayerName(kWordLayer);
    group->sortingOrder = kWordOrder;
    auto* plate = wordObject->AddComponent<EnemyWordPlate>();

    auto* plateShape = Child("Plate", wordObject)->AddComponent<eng::SpriteRenderer>();
    plateShape->shape = eng::Shape{eng::ShapeKind::RoundedRect};
    plateShape->sortingOrder = -2;
    plateShape->SetEnabled(false);
    plate->plate = plateShape;

    eng::WorldText* text = AddOutlinedText(wordObject, plate);
    text->fontSize = kWordSize;
    text->color = eng::Color::White();
    auto* display = wordObject->AddComponent<WordoutEffect>();

    auto* word = root->AddComponent<InputWordControl>();
    word->wordText = display;
    return plate;
}

}  // namespace game
