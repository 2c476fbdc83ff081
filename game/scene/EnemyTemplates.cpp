#include "scene/EnemyTemplates.h"

#include <array>

#include "Enemy/DamegePopupEffect.h"
#include "Enemy/EnemyBase.h"
#include "Enemy/EnemyBurstEffect.h"
#include "Enemy/EnemyCovert.h"
#include "Enemy/EnemyGroupChild.h"
#include "Enemy/EnemyParameter.h"
#include "Enemy/EnemySoldier.h"
#include "Enemy/EnemyWordPlate.h"
#include "core/TemplateKinds.h"
#include "engine/core/DataAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/CharacterRig.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "typing/InputWordControl.h"
#include "typing/WordoutEffect.h"
#include "typing/WordoutEffectUI.h"

namespace game {
namespace {

// World-space canvases are laid out in hundredths of a unit.
constexpr float kCanvasScale = 0.01f;
// Line height of an enemy's word in world units, and its gap above the head.
constexpr float kWordSize = 0.42f;
constexpr float kWordGap = 0.38f;
// Offset of each outline copy from the word, in world units.
constexpr float kOutline = 0.035f;
// The damage number is built at a tenth of a unit per font size step (critical hits: 12 -> 1.2 units).
constexpr float kPopupScale = 0.1f;
constexpr float kPopupFontSize = 6.0f;

// Words draw over enemies and effects; a dimmed word drops behind the others.
constexpr const char* kWordLayer = "UI";
constexpr int kWordOrder = 5;

eng::GameObject* Child(const std::string& name, eng::GameObject* parent, eng::Vec3 local = {}) {
    eng::GameObject* go = eng::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(local);
    return go;
}

eng::RectTransform* UiChild(const std::string& name, eng::Transform* parent, eng::Vec2 size) {
    eng::RectTransform* rt = eng::RectTransform::Create(name, parent);
    rt->SetSizeDelta(size);
    return rt;
}

// ---- shared parts ---------------------------------------------------------------------------

void AddColliders(eng::GameObject* root, EnemyBase* enemy, float height) {
    root->tag = EnemyBase::kBodyTag;
    auto* body = root->AddComponent<eng::CircleCollider2D>();
    body->radius = 0.42f * height;
    body->offset = {0, 0.5f * height};

    eng::GameObject* hitObject = Child("HitArea", root);
    hitObject->tag = EnemyBase::kHitTag;
    auto* hit = hitObject->AddComponent<eng::CircleCollider2D>();
    hit->radius = 0.36f * height;
    hit->offset = {0, 0.5f * height};
    enemy->hitAreaCollider = hit;
}

void AddRig(eng::GameObject* root, EnemyBase* enemy, eng::RigKind look) {
    eng::GameObject* rigObject = Child("Monster", root);
    auto* rig = rigObject->AddComponent<eng::CharacterRig>();
    rig->SetKind(look);
    rig->SetSortingLayerName("Enemy");
    enemy->monster = rig;
}

void AddHealthGauge(eng::GameObject* root, EnemyBase* enemy) {
    eng::GameObject* canvasObject = eng::GameObject::CreateWith<eng::RectTransform>("Canvas");
    auto* canvasRect = static_cast<eng::RectTransform*>(canvasObject->transform());
    canvasRect->SetParent(root->transform(), false);
    canvasRect->SetLocalPosition({0, -0.16f, 0});
    canvasRect->SetLocalScale({kCanvasScale, kCanvasScale, kCanvasScale});
    canvasRect->SetSizeDelta({110, 18});
    auto* canvas = canvasObject->AddComponent<eng::Canvas>();
    canvas->renderMode = eng::RenderMode::WorldSpace;
    canvas->sortingOrder = 1;
    enemy->canvas = canvas;

    eng::RectTransform* gaugeRect = UiChild("HealthGauge", canvasRect, {100, 12});
    auto* back = gaugeRect->gameObject()->AddComponent<eng::Image>();
    back->color = eng::Color::Hex(0x1b1424, 0.85f);
    back->raycastTarget = false;
    auto* slider = gaugeRect->gameObject()->AddComponent<eng::Slider>();
    slider->transition = eng::Selectable::Transition::None;
    slider->SetInteractable(false);

    eng::RectTransform* fillRect = UiChild("Fill", gaugeRect, {0, 0});
    auto* fill = fillRect->gameObject()->AddComponent<eng::Image>();
    fill->color = eng::Color::Hex(0xe0463c);
    fill->raycastTarget = false;
    slider->SetFillRect(fillRect);
    enemy->healthGauge = slider;
    // The gauge appears with the first hit on the health.
    gaugeRect->gameObject()->SetActive(false);
}

eng::WorldText* AddOutlinedText(eng::GameObject* at, EnemyWordPlate* plate) {
    static constexpr std::array<eng::Vec2, 8> kAround{{{-1, 0}, {1, 0}, {0, -1}, {0, 1},
                                                       {-0.7f, -0.7f}, {0.7f, -0.7f}, {-0.7f, 0.7f}, {0.7f, 0.7f}}};
    for (eng::Vec2 d : kAround) {
        eng::GameObject* copyObject = Child("Outline", at, eng::Vec3{d.x * kOutline, d.y * kOutline, 0});
        auto* copy = copyObject->AddComponent<eng::WorldText>();
        copy->sortingOrder = -1;
        plate->outline.emplace_back(copy);
    }
    auto* text = at->AddComponent<eng::WorldText>();
    plate->word = text;
    return text;
}

InputWordControl* AddWorldWord(eng::GameObject* root, float height) {
    eng::GameObject* wordObject = Child("Word", root, {0, height + kWordGap, 0});
    auto* group = wordObject->AddComponent<eng::SortingGroup>();
    group->SetSortingLayerName(kWordLayer);
    group->sortingOrder = kWordOrder;
    auto* plate = wordObject->AddComponent<EnemyWordPlate>();

    eng::GameObject* plateObject = Child("Plate", wordObject);
    auto* plateShape = plateObject->AddComponent<eng::SpriteRenderer>();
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
    return word;
}

eng::Canvas* AddMaskedWord(eng::GameObject* root, float height) {
    eng::GameObject* canvasObject = eng::GameObject::CreateWith<eng::RectTransform>("WordCanvas");
    auto* canvasRect = static_cast<eng::RectTransform*>(canvasObject->transform());
    canvasRect->SetParent(root->transform(), false);
    canvasRect->SetLocalPosition({0, height + kWordGap, 0});
    canvasRect->SetLocalScale({kCanvasScale, kCanvasScale, kCanvasScale});
    canvasRect->SetSizeDelta({400, 80});
    auto* canvas = canvasObject->AddComponent<eng::Canvas>();
    canvas->renderMode = eng::RenderMode::WorldSpace;
    canvas->sortingOrder = kWordOrder;
    const float fontSize = kWordSize / kCanvasScale;

    // Drawn in child order: the plate, the (invisible) readable part that the cover is measured
    // by, the whole word, and over it the cover, which hides with the word.
    eng::RectTransform* plateRect = UiChild("Plate", canvasRect, {100, fontSize * 1.3f});
    auto* plateImage = plateRect->gameObject()->AddComponent<eng::Image>();
    plateImage->shape = eng::Shape{eng::ShapeKind::RoundedRect};
    plateImage->raycastTarget = false;
    plateImage->SetEnabled(false);

    auto styleText = [fontSize](eng::Text* t) {
        t->fontSize = fontSize;
        t->bold = true;
        t->alignment = eng::TextAlign::Center;
        t->verticalAlignment = eng::TextVAlign::Middle;
        t->raycastTarget = false;
    };
    eng::RectTransform* openRect = UiChild("OpenWord", canvasRect, {400, 80});
    auto* open = openRect->gameObject()->AddComponent<eng::Text>();
    styleText(open);
    open->color = eng::Color::Clear();

    eng::RectTransform* wordRect = UiChild("Word", canvasRect, {400, 80});
    auto* text = wordRect->gameObject()->AddComponent<eng::Text>();
    styleText(text);
    text->color = eng::Color::White();
    text->outlineWidth = 3.0f;
    text->outlineColor = eng::Color::Hex(0x14101c);
    auto* display = wordRect->gameObject()->AddComponent<WordoutEffectUI>();
    display->canvas = canvas;

    eng::RectTransform* coverRect = UiChild("Cover", wordRect, {0, fontSize * 1.2f});
    auto* cover = coverRect->gameObject()->AddComponent<eng::Image>();
    cover->shape = eng::Shape{eng::ShapeKind::RoundedRect};
    cover->color = eng::Color::Hex(0x3b2f52);
    cover->raycastTarget = false;

    auto* plate = canvasObject->AddComponent<EnemyWordPlate>();
    plate->uiWord = text;
    plate->uiPlate = plateImage;

    auto* word = root->AddComponent<InputWordControl>();
    word->useWordMask = true;
    word->wordTextGUI = display;
    word->openWordText = open;
    word->wordCover = cover;
    return canvas;
}

void ApplyValues(EnemyBase* enemy, const EnemyParameter* p) {
    enemy->damagePopup = kDamagePopupTemplate;
    enemy->damageEffect = kEnemyHitEffectTemplate;
    enemy->deadEffect = kEnemyDeadEffectTemplate;
    if (!p) return;
    enemy->enemyType = p->EnemyType;
    enemy->level = p->WordLevel;
    enemy->health = p->Health;
    enemy->shield = p->Shield;
    enemy->damage = p->Damage;
    enemy->speed = p->Speed;
    enemy->exp = p->Exp;
}

// ---- the kinds --------------------------------------------------------------------------------

struct KindDef {
    const char* templateName;
    EnemyType type;
    const char* param;
};
constexpr KindDef kSoldier{"EnemySoldier", EnemyType::soldier, "soldier"};
constexpr KindDef kCovert{"EnemyCovert", EnemyType::covert, "covert"};
constexpr KindDef kGroupChild{"EnemyGroupChild", EnemyType::groupChild, "group_child"};

eng::TemplateInfo InfoFor(const KindDef& k) {
    eng::TemplateInfo info;
    info.name = k.templateName;
    info.values = {{TemplateKinds::kEnemyKey, EnumName(k.type)}, {"param", k.param}};
    return info;
}

std::string ParamId(const eng::TemplateInfo& info) {
    return info.values.is_object() && info.values.contains("param") ? info.values["param"].get<std::string>() : "";
}

eng::GameObject* BuildSoldier(const eng::TemplateInfo& info) {
    auto param = EnemyParamOf(info.name, ParamId(info));
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* enemy = root->AddComponent<EnemySoldier>();
    enemy->enemyType = EnemyType::soldier;
    BuildEnemyParts(root, enemy, param, eng::RigKind::Soldier, EnemyWordDisplay::World);
    if (param) {
        enemy->EnlargedAppearProbability = eng::Mathf::SaturateToInt(param->ExtendParam1);
        enemy->HastenedAppearProbability = eng::Mathf::SaturateToInt(param->ExtendParam2);
    }
    return root;
}

eng::GameObject* BuildCovert(const eng::TemplateInfo& info) {
    auto param = EnemyParamOf(info.name, ParamId(info));
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* enemy = root->AddComponent<EnemyCovert>();
    enemy->enemyType = EnemyType::covert;
    enemy->wordCanvas = BuildEnemyParts(root, enemy, param, eng::RigKind::Covert, EnemyWordDisplay::Masked)
                            ->GetComponent<eng::Canvas>();
    return root;
}

eng::GameObject* BuildGroupChild(const eng::TemplateInfo& info) {
    auto param = EnemyParamOf(info.name, ParamId(info));
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* enemy = root->AddComponent<EnemyGroupChild>();
    enemy->enemyType = EnemyType::groupChild;
    BuildEnemyParts(root, enemy, param, eng::RigKind::GroupChild, EnemyWordDisplay::World);
    return root;
}

// ---- the damage number and the effects -----------------------------------------------------------

eng::GameObject* BuildDamagePopup(const eng::TemplateInfo& info) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    root->transform()->SetLocalScale({kPopupScale, kPopupScale, kPopupScale});
    auto* group = root->AddComponent<eng::SortingGroup>();
    group->SetSortingLayerName("Effect");
    group->sortingOrder = 10;
    auto* plate = root->AddComponent<EnemyWordPlate>();
    eng::WorldText* text = AddOutlinedText(root, plate);
    // The outline copies sit a fixed distance away in world units, whatever the pop-up's scale.
    for (const auto& o : plate->outline)
        if (eng::WorldText* copy = o.Get()) copy->transform()->SetLocalPosition(copy->transform()->localPosition() / kPopupScale);
    text->fontSize = kPopupFontSize;
    text->color = eng::Color::Hex(0xffe14d);
    root->AddComponent<DamegePopupEffect>();
    return root;
}

eng::GameObject* BuildBurst(const eng::TemplateInfo& info, eng::Color color, int count, float speed, float size) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* ps = root->AddComponent<eng::ParticleSystem>();
    ps->loop = false;
    ps->duration = 0.3f;
    ps->rateOverTime = 0;
    ps->bursts = {eng::ParticleSystem::Burst{0.0f, count, 1, 0.01f}};
    ps->startLifetime = 0.45f;
    ps->startSpeed = speed;
    ps->startSize = size;
    ps->startColor = color;
    ps->emitterShape = eng::ParticleSystem::EmitterShape::Circle;
    ps->radius = 0.15f;
    ps->simulationSpace = eng::ParticleSystem::SimulationSpace::World;
    ps->SetSortingLayerName("Effect");
    root->AddComponent<EnemyBurstEffect>()->lifetime = 1.0f;
    return root;
}

eng::GameObject* BuildNoEntryArea(const eng::TemplateInfo& info) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    root->tag = EnemyBase::kNoEntryTag;
    root->AddComponent<eng::BoxCollider2D>()->size = {1, 1};
    return root;
}

}  // namespace

std::shared_ptr<const EnemyParameter> EnemyParamOf(const std::string& templateName, const std::string& paramId) {
    std::shared_ptr<const EnemyParameter> p;
    if (!paramId.empty()) p = eng::DataAssets::Get<EnemyParameter>(paramId);
    if (!p) eng::LogError("{}: no enemy values \"{}\" in {}; the template's defaults are used", templateName, paramId,
                          EnemyParameter::kFolder);
    return p;
}

eng::GameObject* BuildEnemyParts(eng::GameObject* root, EnemyBase* enemy, const std::shared_ptr<const EnemyParameter>& param,
                                 eng::RigKind look, EnemyWordDisplay display) {
    ApplyValues(enemy, param.get());
    enemy->baseParam = param;
    float height = eng::RigLook::For(look).height;
    AddColliders(root, enemy, height);
    AddRig(root, enemy, look);
    AddHealthGauge(root, enemy);
    if (display == EnemyWordDisplay::Masked) return AddMaskedWord(root, height)->gameObject();
    AddWorldWord(root, height);
    return nullptr;
}

void RegisterEnemyTemplates() {
    eng::Templates::Register(kSoldier.templateName, BuildSoldier, InfoFor(kSoldier));
    eng::Templates::Register(kCovert.templateName, BuildCovert, InfoFor(kCovert));
    eng::Templates::Register(kGroupChild.templateName, BuildGroupChild, InfoFor(kGroupChild));
    eng::Templates::Register(kDamagePopupTemplate, BuildDamagePopup, eng::TemplateInfo{kDamagePopupTemplate, {}, {}});
    eng::Templates::Register(
        kEnemyHitEffectTemplate,
        [](const eng::TemplateInfo& info) { return BuildBurst(info, eng::Color::Hex(0xfff1a8), 8, 3.5f, 0.12f); },
        eng::TemplateInfo{kEnemyHitEffectTemplate, {}, {}});
    eng::Templates::Register(
        kEnemyDeadEffectTemplate,
        [](const eng::TemplateInfo& info) { return BuildBurst(info, eng::Color::Hex(0xb9a6d9), 18, 2.2f, 0.22f); },
        eng::TemplateInfo{kEnemyDeadEffectTemplate, {}, {}});
    eng::Templates::Register(kNoEntryAreaTemplate, BuildNoEntryArea, eng::TemplateInfo{kNoEntryAreaTemplate, {}, {}});
}

}  // namespace game
