/*
 * Supplies what game templates are put together from, in two stages. While loading,
 * LoadTemplateFile returns a JSON object, the static Read functions turn such JSON into plain
 * definition structs, and RegisterTemplate hands the engine a builder together with the values.
 * While building, the ApplyTo methods copy a definition into a live component, and the part
 * helpers add children, shapes, rigs, outlines, gauges and words to an object. The helpers return
 * what they made, so a caller can go on adjusting it.
 */
#include "scene/TemplateKit.h"

#include <filesystem>
#include <optional>

#include "Enemy/EnemyWordPlate.h"
#include "Player/Weapon/AddEffect/AddEffectBase.h"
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
#include "engine/core/Resources.h"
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

// ---- template files ---------------------------------------------------------------------------

json LoadTemplateFile(const std::string& family, const std::string& name, std::string& file) {
    // Set before anything can fail, so the caller has a name for its own messages even when it
    // gets the empty object back. generic_string keeps forward slashes on each platform, as in
    // "templates/screens/EventScreens.json".
    file = (std::filesystem::path("templates") / family / (name + ".json")).generic_string();
    try {
        // Lenient: a number too large for a double spoils only its own field.
        json values = eng::DataAssets::LoadJson(eng::Resources::Root() / file, file, eng::ReadMode::Lenient);
        // Valid JSON of another type falls through to the warning and shares the empty object
        // below with the failed load.
        if (values.is_object()) return values;
        eng::LogWarning("{}: expected a JSON object; the template's defaults are used", file);
    } catch (const eng::DataError& e) {
        eng::LogWarning("{}; the template's defaults are used", e.what());
    }
    return json::object();
}

void RegisterTemplate(const std::string& name, eng::Templates::Builder builder, const json& values) {
    // Templates name the game's layers; they stand before the first template is built.
    UseGameSortingLayers();
    eng::Templates::Register(name, std::move(builder), eng::TemplateInfo{name, values, {}});
}

void DamageDef::Read(eng::DataReader& r, DamageDef& out) {
    r.Optional("elementType", out.elementType);
    r.Optional("value", out.value, eng::AtLeast(0.0f));
}

void AddEffectDef::Read(eng::DataReader& r, AddEffectDef& out) {
    r.Field("effectType", out.effectType);
    r.Field("effect", out.effect);
    r.Optional("chanceValue", out.chanceValue, eng::Between(0.0f, 100.0f));
}

void WeaponDef::Read(eng::DataReader& r, WeaponDef& out) {
    r.Field(TemplateKinds::kWeaponKey, out.type);
    r.Field("weaponName", out.weaponName);
    r.Field("weaponIcon", out.weaponIcon);
    r.Field("magicEffect", out.magicEffect);
    r.Optional("conditionType", out.conditionType);
    r.Optional("conditionChars", out.conditionChars);
    r.Optional("multiLaunchCount", out.multiLaunchCount, eng::AtLeast(0));
    r.Optional("attackInterval", out.attackInterval, eng::AtLeast(0.0f));
    r.Optional("damages", out.damages);
    r.Optional("addEffects", out.addEffects);
    r.Optional("param", out.param);
    r.Optional("evolutionTree", out.evolutionTree);
}

// Meant for a freshly added weapon: plain fields are overwritten, but damages and added effects
// are appended, so applying a definition with two damages twice leaves four. `where` serves only
// to name the source in the error messages.
void WeaponDef::ApplyTo(WeaponBase& weapon, const std::string& where) const {
    weapon.type = type;
    weapon.weaponName = weaponName;
    weapon.weaponIcon = weaponIcon;
    weapon.magicEffect = magicEffect;
    weapon.conditionType = conditionType;
    weapon.conditionChars.assign(conditionChars.begin(), conditionChars.end());
    weapon.multiLaunchCount = multiLaunchCount;
    weapon.attackInterval = attackInterval;
    for (const DamageDef& d : damages) weapon.damages.push_back({d.elementType, d.value});
    for (const AddEffectDef& a : addEffects) weapon.addEffects.push_back({a.effectType, a.effect, a.chanceValue});
    // An empty name means the template asks for no shared values and is skipped silently. A name
    // that finds nothing is logged and leaves the pointer null, without stopping the rest of the
    // setup.
    if (!param.empty()) {
        weapon.weaponParam = eng::DataAssets::Get<WeaponParameter>(param);
        if (!weapon.weaponParam)
            eng::LogError("{}: no weapon values \"{}\"; the template's own damage is used", where, param);
    }
    if (!evolutionTree.empty()) {
        weapon.evolutionTree = eng::DataAssets::Get<EvolutionTree>(evolutionTree);
        if (!weapon.evolutionTree)
            eng::LogError("{}: no evolution tree \"{}\"; the weapon does not evolve", where, evolutionTree);
    }
}

void StatusEffectDef::Read(eng::DataReader& r, StatusEffectDef& out) {
    r.Field(TemplateKinds::kEffectKey, out.effectType);
    r.Optional("elementType", out.elementType);
    r.Optional("damage", out.damage, eng::AtLeast(0.0f));
    r.Optional("attackParMinutes", out.attackParMinutes, eng::AtLeast(0.0f));
    // Read without a range, unlike the two values above, so zero and negative numbers are
    // accepted.
    r.Optional("lifeSpan", out.lifeSpan);
}

// Plain assignments throughout, so applying the same definition again changes nothing.
void StatusEffectDef::ApplyTo(AddEffectBase& effect) const {
    effect.effectType = effectType;
    effect.elementType = elementType;
    effect.damage = damage;
    effect.attackParMinutes = attackParMinutes;
    effect.lifeSpan = lifeSpan;
}

void OutlineLook::Read(eng::DataReader& r, OutlineLook& out) {
    r.Optional("color", out.color);
    r.Optional("layer", out.layer);
    r.Optional("order", out.order);
    r.Optional("width", out.width, eng::AtLeast(0.0f));
    // Three segments are the fewest that enclose an area.
    r.Optional("segments", out.segments, eng::AtLeast(3));
}

// ---- building parts -------------------------------------------------------------------------

eng::GameObject* Child(const std::string& name, eng::Transform* parent, eng::Vec3 local) {
    eng::GameObject* go = eng::GameObject::Create(name);
    // False keeps the child's local values instead of its world position. The position is set
    // after the parenting, so `local` is an offset in the parent's space.
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(local);
    return go;
}

eng::GameObject* Child(const std::string& name, eng::GameObject* parent, eng::Vec3 local) {
    return Child(name, parent->transform(), local);
}

// Adds a new renderer on each call, so give each shape an object of its own when it needs its own
// position.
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
    // Both lambdas hold the bare pointer, so the shape must stay alive for as long as the tween
    // runs. Nothing here removes the object once it has faded; that is left to the caller, who
    // gets the handle.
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

LineCircleDraw* AddCircleOutline(eng::GameObject* at, const OutlineLook& look) {
    auto* line = at->AddComponent<eng::LineRenderer>();
    // The line's points count as world coordinates, so whatever fills them has to include the
    // object's position.
    line->useWorldSpace = true;
    line->SetColor(look.color);
    line->SetSortingLayerName(look.layer);
    line->sortingOrder = look.order;
    auto* outline = at->AddComponent<LineCircleDraw>();
    // The look is split between two components: colour, layer and order went to the line, while
    // width and segment count go to the component that draws through it.
    outline->width = look.width;
    outline->segments = look.segments;
    outline->lineRenderer = line;
    return outline;
}

void BurstLook::Read(eng::DataReader& r, BurstLook& out) {
    r.Optional("color", out.color);
    // The limits reject and do not clamp: with a lenient reader, a count of 5000 is reported and
    // the previous count stays, not 1000.
    r.Optional("count", out.count, eng::Range<int>{0, 1000});
    r.Optional("speed", out.speed, eng::Range<float>{0.0f, 1000.0f});
    r.Optional("size", out.size, eng::Range<float>{0.0f, 100.0f});
    r.Optional("lifetime", out.lifetime, eng::Range<float>{0.0f, 60.0f});
    r.Optional("radius", out.radius, eng::Range<float>{0.0f, 100.0f});
}

eng::GameObject* BuildBurst(const eng::TemplateInfo& info, const BurstLook& look) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* ps = root->AddComponent<eng::ParticleSystem>();
    // Thrown once at the start; the system stops 0.3 s later.
    ps->loop = false;
    ps->duration = 0.3f;
    // With no continuous rate, all particles come from the single burst at time 0.
    ps->rateOverTime = 0;
    ps->bursts = {eng::ParticleSystem::Burst{0.0f, look.count, 1, 0.01f}};
    ps->startLifetime = look.lifetime;
    ps->startSpeed = look.speed;
    ps->startSize = look.size;
    ps->startColor = look.color;
    ps->emitterShape = eng::ParticleSystem::EmitterShape::Circle;
    ps->radius = look.radius;
    // Particles already thrown keep their place in the world if the root moves.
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
    // Neither image takes pointer hits and the slider is not interactive, so the gauge only
    // displays a value and leaves input to what lies beneath it.
    back->raycastTarget = false;
    auto* slider = gaugeRect->gameObject()->AddComponent<eng::Slider>();
    slider->transition = eng::Selectable::Transition::None;
    slider->SetInteractable(false);

    eng::RectTransform* fillRect = eng::RectTransform::Create("Fill", gaugeRect);
    fillRect->SetSizeDelta({0, 0});  // the slider's anchors alone size the fill
    auto* fill = fillRect->gameObject()->AddComponent<eng::Image>();
    fill->color = fillColor;
    fill->raycastTarget = false;
    // From here the slider's value drives the fill's width. The value and its range are not set
    // here, so the caller does that on the returned slider.
    slider->SetFillRect(fillRect);
    return slider;
}

// ---- words ----------------------------------------------------------------------------------

eng::WorldText* AddOutlinedText(eng::GameObject* at, EnemyWordPlate* plate) {
    auto* text = at->AddComponent<eng::WorldText>();
    text->outlineWidth = kWordOutline;
    // Copied from the plate at this moment, so a different outline colour has to be set on the
    // plate before this call.
    text->outlineColor = plate->outlineColor;
    plate->word = text;
    return text;
}

// Spreads a word over three objects: the root gets the typing control, its child "Word" holds the
// sorting group, the plate component, the text and its effect, and the grandchild "Plate" holds
// the background shape. The returned component links to both the shape and the text.
EnemyWordPlate* AddWorldWord(eng::GameObject* root, eng::Vec3 local) {
    eng::GameObject* wordObject = Child("Word", root, local);
    auto* group = wordObject->AddComponent<eng::SortingGroup>();
    group->SetSortingLayerName(kWordLayer);
    group->sortingOrder = kWordOrder;
    auto* plate = wordObject->AddComponent<EnemyWordPlate>();

    auto* plateShape = Child("Plate", wordObject)->AddComponent<eng::SpriteRenderer>();
    plateShape->shape = eng::Shape{eng::ShapeKind::RoundedRect};
    // Negative, so that the background is drawn behind the text within the word's sorting group.
    plateShape->sortingOrder = -2;
    // The background starts hidden and stays so until other code enables it.
    plateShape->SetEnabled(false);
    plate->plate = plateShape;

    // Needs the plate component to exist already, since it reads the outline colour from it and
    // stores the text in it.
    eng::WorldText* text = AddOutlinedText(wordObject, plate);
    text->fontSize = kWordSize;
    text->color = eng::Color::White();
    auto* display = wordObject->AddComponent<WordoutEffect>();

    // Sits on the root and not on the word object, so it is found beside the root's other
    // components; the link below is how it reaches the displayed text.
    auto* word = root->AddComponent<InputWordControl>();
    word->wordText = display;
    return plate;
}

}  // namespace game
