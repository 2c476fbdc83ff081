#include "scene/EnemyTemplates.h"

#include "Enemy/DamegePopupEffect.h"
#include "Enemy/EnemyBase.h"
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
#include "engine/render/Font.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scene/TemplateKit.h"
#include "typing/InputWordControl.h"
#include "typing/WordoutEffectUI.h"

namespace game {
namespace {

// World-space canvases are laid out in hundredths of a unit.
constexpr float kCanvasScale = 0.01f;
// Gap between an enemy's head and its word, in world units.
constexpr float kWordGap = 0.38f;
// The damage number is built at a tenth of a unit per font size step (critical hits: 12 -> 1.2 units).
constexpr float kPopupScale = 0.1f;
constexpr float kPopupFontSize = 6.0f;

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

// A world-space canvas under the enemy, laid out in hundredths of a unit.
eng::Canvas* AddWorldCanvas(const std::string& name, eng::GameObject* root, eng::Vec3 local, eng::Vec2 size,
                            int order) {
    eng::GameObject* canvasObject = eng::GameObject::CreateWith<eng::RectTransform>(name);
    auto* canvasRect = static_cast<eng::RectTransform*>(canvasObject->transform());
    canvasRect->SetParent(root->transform(), false);
    canvasRect->SetLocalPosition(local);
    canvasRect->SetLocalScale({kCanvasScale, kCanvasScale, kCanvasScale});
    canvasRect->SetSizeDelta(size);
    auto* canvas = canvasObject->AddComponent<eng::Canvas>();
    canvas->renderMode = eng::RenderMode::WorldSpace;
    canvas->sortingOrder = order;
    return canvas;
}

void AddHealthGauge(eng::GameObject* root, EnemyBase* enemy) {
    eng::Canvas* canvas = AddWorldCanvas("Canvas", root, {0, -0.16f, 0}, {110, 18}, 1);
    enemy->canvas = canvas;
    eng::Slider* slider = AddGauge(canvas->transform(), "HealthGauge", {100, 12}, eng::Color::Hex(0xe0463c));
    enemy->healthGauge = slider;
    // The gauge appears with the first hit on the health.
    slider->gameObject()->SetActive(false);
}

eng::Canvas* AddMaskedWord(eng::GameObject* root, float height) {
    eng::Canvas* canvas = AddWorldCanvas("WordCanvas", root, {0, height + kWordGap, 0}, {400, 80}, kWordOrder);
    eng::GameObject* canvasObject = canvas->gameObject();
    auto* canvasRect = static_cast<eng::RectTransform*>(canvasObject->transform());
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

constexpr EnemyKindDef kSoldier{"EnemySoldier", EnemyType::soldier, "soldier", eng::RigKind::Soldier};
constexpr EnemyKindDef kCovert{"EnemyCovert", EnemyType::covert, "covert", eng::RigKind::Covert};
constexpr EnemyKindDef kGroupChild{"EnemyGroupChild", EnemyType::groupChild, "group_child", eng::RigKind::GroupChild};

eng::GameObject* BuildSoldier(const eng::TemplateInfo& info) {
    auto param = EnemyParamOf(info);
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* enemy = root->AddComponent<EnemySoldier>();
    enemy->enemyType = kSoldier.type;
    BuildEnemyParts(root, enemy, param, kSoldier.look, EnemyWordDisplay::World);
    if (param) {
        enemy->EnlargedAppearProbability = eng::Mathf::SaturateToInt(param->ExtendParam1);
        enemy->HastenedAppearProbability = eng::Mathf::SaturateToInt(param->ExtendParam2);
    }
    return root;
}

eng::GameObject* BuildCovert(const eng::TemplateInfo& info) {
    auto param = EnemyParamOf(info);
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* enemy = root->AddComponent<EnemyCovert>();
    enemy->enemyType = kCovert.type;
    enemy->wordCanvas = BuildEnemyParts(root, enemy, param, kCovert.look, EnemyWordDisplay::Masked)
                            ->GetComponent<eng::Canvas>();
    return root;
}

eng::GameObject* BuildGroupChild(const eng::TemplateInfo& info) {
    auto param = EnemyParamOf(info);
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* enemy = root->AddComponent<EnemyGroupChild>();
    enemy->enemyType = kGroupChild.type;
    BuildEnemyParts(root, enemy, param, kGroupChild.look, EnemyWordDisplay::World);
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
    // The outline is as wide in world units as a word's, whatever the pop-up's scale.
    text->outlineWidth = kWordOutline / kPopupScale;
    text->fontSize = kPopupFontSize;
    text->color = eng::Color::Hex(0xffe14d);
    root->AddComponent<DamegePopupEffect>();
    return root;
}

eng::GameObject* BuildNoEntryArea(const eng::TemplateInfo& info) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    root->tag = EnemyBase::kNoEntryTag;
    root->AddComponent<eng::BoxCollider2D>()->size = {1, 1};
    return root;
}

}  // namespace

void RegisterEnemyKind(const EnemyKindDef& kind, eng::Templates::Builder builder) {
    RegisterTemplate(kind.templateName, std::move(builder),
                     {{TemplateKinds::kEnemyKey, EnumName(kind.type)}, {"param", kind.param}});
}

std::shared_ptr<const EnemyParameter> EnemyParamOf(const eng::TemplateInfo& info) {
    const nlohmann::json& v = info.values;
    return EnemyParamOf(info.name, v.is_object() && v.contains("param") ? v["param"].get<std::string>() : "");
}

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
    enemy->monster = AddRig(Child("Monster", root), look, "Enemy");
    AddHealthGauge(root, enemy);
    if (display == EnemyWordDisplay::Masked) return AddMaskedWord(root, height)->gameObject();
    AddWorldWord(root, {0, height + kWordGap, 0});
    return nullptr;
}

void PrepareEnemyTextGlyphs(float pixelsPerUnit) {
    eng::Font* bold = eng::Font::Default(true);
    // World words and canvas words show at the same size: the canvas maps its units back.
    bold->Prepare(eng::Font::PrintableAscii(), kWordSize * pixelsPerUnit, kWordOutline / kWordSize);
    const std::string digits = "-0123456789";
    const float popupOutline = kWordOutline / kPopupScale;
    bold->Prepare(digits, kPopupFontSize * kPopupScale * pixelsPerUnit, popupOutline / kPopupFontSize);
    bold->Prepare(digits, DamegePopupEffect::kCriticalFontSize * kPopupScale * pixelsPerUnit,
                  popupOutline / DamegePopupEffect::kCriticalFontSize);
}

void RegisterEnemyTemplates() {
    RegisterEnemyKind(kSoldier, BuildSoldier);
    RegisterEnemyKind(kCovert, BuildCovert);
    RegisterEnemyKind(kGroupChild, BuildGroupChild);
    RegisterTemplate(kDamagePopupTemplate, BuildDamagePopup);
    RegisterTemplate(kEnemyHitEffectTemplate, [](const eng::TemplateInfo& info) {
        return BuildBurst(info, {eng::Color::Hex(0xfff1a8), 8, 3.5f, 0.12f, 0.45f, 0.15f});
    });
    RegisterTemplate(kEnemyDeadEffectTemplate, [](const eng::TemplateInfo& info) {
        return BuildBurst(info, {eng::Color::Hex(0xb9a6d9), 18, 2.2f, 0.22f, 0.45f, 0.15f});
    });
    RegisterTemplate(kNoEntryAreaTemplate, BuildNoEntryArea);
}

}  // namespace game
