/*
 * Builds the simple enemy kinds, the damage number and the small effects in code, and registers
 * them as named templates. Registration stores a builder together with the values "param" and
 * "look"; when a template is built, the builder gets these back in its TemplateInfo. MakeEnemy
 * then resolves them, adds the kind's component to a new root and lets BuildEnemyParts attach
 * colliders, rig, gauge and word around it. Measures shared by the enemies come from EnemyParts,
 * which is read once and also feeds the glyph preparation, so prepared sizes and shown sizes
 * agree.
 */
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
#include "look/Looks.h"
#include "scene/EnemyTemplateDefs.h"
#include "scene/TemplateKit.h"
#include "typing/InputWordControl.h"
#include "typing/WordoutEffectUI.h"

namespace game {
namespace {

// World-space canvases are laid out in hundredths of a unit.
constexpr float kCanvasScale = 0.01f;

eng::RectTransform* UiChild(const std::string& name, eng::Transform* parent, eng::Vec2 size) {
    eng::RectTransform* rt = eng::RectTransform::Create(name, parent);
    rt->SetSizeDelta(size);
    return rt;
}

// ---- shared parts ---------------------------------------------------------------------------

void AddColliders(eng::GameObject* root, EnemyBase* enemy, float height) {
    const EnemyPartsDef& parts = EnemyParts();
    // The root carries the body tag and the child below the hit tag, so a collision can tell the
    // two circles apart by the tag of the object it met.
    root->tag = EnemyBase::kBodyTag;
    auto* body = root->AddComponent<eng::CircleCollider2D>();
    body->radius = parts.bodyRadius * height;
    // Lifts the circle from the feet to the middle of the look. For a look 2 units high and a
    // bodyRadius of 0.5, the radius is 1 and the centre lies 1 above the feet, so the circle spans
    // the full height.
    body->offset = {0, 0.5f * height};

    eng::GameObject* hitObject = Child("HitArea", root);
    hitObject->tag = EnemyBase::kHitTag;
    auto* hit = hitObject->AddComponent<eng::CircleCollider2D>();
    hit->radius = parts.hitRadius * height;
    hit->offset = {0, 0.5f * height};
    enemy->hitAreaCollider = hit;
}

// A world-space canvas under the enemy, laid out in hundredths of a unit.
eng::Canvas* AddWorldCanvas(const std::string& name, eng::GameObject* root, eng::Vec3 local, eng::Vec2 size,
                            int order) {
    eng::GameObject* canvasObject = eng::GameObject::CreateWith<eng::RectTransform>(name);
    auto* canvasRect = static_cast<eng::RectTransform*>(canvasObject->transform());
    canvasRect->SetParent(root->transform(), false);
    // The position is in the root's units, while the size set below is in canvas units: a width of
    // 400 at a scale of 0.01 is 4 units across.
    canvasRect->SetLocalPosition(local);
    canvasRect->SetLocalScale({kCanvasScale, kCanvasScale, kCanvasScale});
    canvasRect->SetSizeDelta(size);
    auto* canvas = canvasObject->AddComponent<eng::Canvas>();
    canvas->renderMode = eng::RenderMode::WorldSpace;
    canvas->sortingOrder = order;
    return canvas;
}

void AddHealthGauge(eng::GameObject* root, EnemyBase* enemy) {
    const EnemyPartsDef& parts = EnemyParts();
    const GaugeDef& g = parts.healthGauge;
    // The canvas is a little larger than its bar: a gauge of 100 by 10 gets a canvas of 110 by 16,
    // or 1.1 by 0.16 world units. healthGaugeAt moves the canvas in world units; the gauge's own
    // offset then moves the bar inside it in canvas units.
    eng::Canvas* canvas = AddWorldCanvas("Canvas", root, {parts.healthGaugeAt.x, parts.healthGaugeAt.y, 0},
                                         {g.size.x + 10, g.size.y + 6}, 1);
    enemy->canvas = canvas;
    eng::Slider* slider = AddGaugeOf(canvas->transform(), "HealthGauge", g);
    enemy->healthGauge = slider;
    // The gauge appears with the first hit on the health.
    slider->gameObject()->SetActive(false);
}

eng::Canvas* AddMaskedWord(eng::GameObject* root, float height) {
    const EnemyPartsDef& parts = EnemyParts();
    eng::Canvas* canvas = AddWorldCanvas("WordCanvas", root, {0, height + parts.wordGap, 0}, {400, 80}, kWordOrder);
    eng::GameObject* canvasObject = canvas->gameObject();
    auto* canvasRect = static_cast<eng::RectTransform*>(canvasObject->transform());
    // Turns a size in world units into canvas units, which the canvas scale undoes again. A word
    // size of 0.5 would be 50 here.
    const float fontSize = kWordSize / kCanvasScale;

    // Drawn in child order: the plate, the (invisible) readable part that the cover is measured
    // by, the whole word, and over it the cover, which hides with the word.
    eng::RectTransform* plateRect = UiChild("Plate", canvasRect, {100, fontSize * 1.3f});
    auto* plateImage = plateRect->gameObject()->AddComponent<eng::Image>();
    plateImage->shape = eng::Shape{eng::ShapeKind::RoundedRect};
    plateImage->raycastTarget = false;
    // The plate starts switched off; EnemyWordPlate gets both the image and the word below.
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
    // The text is clear rather than disabled, since it is there to be measured and not seen.
    open->color = eng::Color::Clear();

    eng::RectTransform* wordRect = UiChild("Word", canvasRect, {400, 80});
    auto* text = wordRect->gameObject()->AddComponent<eng::Text>();
    styleText(text);
    text->color = eng::Color::White();
    text->outlineWidth = 3.0f;
    text->outlineColor = parts.wordOutline;
    // The display component shares the object of the visible text, and it is this component, not
    // the text, that the word control gets as wordTextGUI.
    auto* display = wordRect->gameObject()->AddComponent<WordoutEffectUI>();
    display->canvas = canvas;

    // Starts with no width, so nothing is covered until the cover is sized. Being a child of the
    // word, it is drawn after it and goes away with it.
    eng::RectTransform* coverRect = UiChild("Cover", wordRect, {0, fontSize * 1.2f});
    auto* cover = coverRect->gameObject()->AddComponent<eng::Image>();
    cover->shape = eng::Shape{eng::ShapeKind::RoundedRect};
    cover->color = parts.wordCover;
    cover->raycastTarget = false;

    auto* plate = canvasObject->AddComponent<EnemyWordPlate>();
    plate->uiWord = text;
    plate->uiPlate = plateImage;

    // The typing state sits on the enemy's root, not on the canvas, and reaches the canvas parts
    // through the three references set here. useWordMask is what sets this word apart from a world
    // word.
    auto* word = root->AddComponent<InputWordControl>();
    word->useWordMask = true;
    word->wordTextGUI = display;
    word->openWordText = open;
    word->wordCover = cover;
    return canvas;
}

// Copies the data file's numbers onto the component. The effect names are set before the null
// check, so an enemy whose values could not be read still has its pop-up, hit and death effects
// and keeps the component's defaults for the rest.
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

// The kind's component on a new root with the parts every enemy shares, the template's look and
// its enemy values.
template <class T>
T* MakeEnemy(const eng::TemplateInfo& info, EnemyType type, EnemyWordDisplay display, eng::GameObject** wordCanvas = nullptr) {
    auto param = EnemyParamOf(info);
    eng::GameObject* root = eng::GameObject::Create(info.name);
    T* enemy = root->AddComponent<T>();
    // ApplyValues runs inside this call and copies the file's EnemyType, so the assignment of type
    // further down has to come after it.
    eng::GameObject* canvas = BuildEnemyParts(root, enemy, param, LookOf(info), display);
    if (wordCanvas) *wordCanvas = canvas;
    // The data file's kind must not turn one kind's template into another's.
    enemy->enemyType = type;
    return enemy;
}

eng::GameObject* BuildSoldier(const eng::TemplateInfo& info) {
    auto* enemy = MakeEnemy<EnemySoldier>(info, EnemyType::soldier, EnemyWordDisplay::World);
    // baseParam is null when the values could not be read; both probabilities then stay at the
    // component's defaults. This kind takes its two probabilities from the first two extension
    // values.
    if (const auto& param = enemy->baseParam) {
        enemy->EnlargedAppearProbability = eng::Mathf::SaturateToInt(param->ExtendParam1);
        enemy->HastenedAppearProbability = eng::Mathf::SaturateToInt(param->ExtendParam2);
    }
    return enemy->gameObject();
}

eng::GameObject* BuildCovert(const eng::TemplateInfo& info) {
    eng::GameObject* canvas = nullptr;
    auto* enemy = MakeEnemy<EnemyCovert>(info, EnemyType::covert, EnemyWordDisplay::Masked, &canvas);
    // The canvas is not null here because the Masked display makes BuildEnemyParts return one.
    // With World it would stay null and this line would fail.
    enemy->wordCanvas = canvas->GetComponent<eng::Canvas>();
    return enemy->gameObject();
}

eng::GameObject* BuildGroupChild(const eng::TemplateInfo& info) {
    return MakeEnemy<EnemyGroupChild>(info, EnemyType::groupChild, EnemyWordDisplay::World)->gameObject();
}

// ---- the damage number and the effects -----------------------------------------------------------

eng::GameObject* BuildDamagePopup(const eng::TemplateInfo& info) {
    const DamagePopupDef& look = EnemyParts().damagePopup;
    eng::GameObject* root = eng::GameObject::Create(info.name);
    // Scaling the root turns font size into world units: size 6 at a scale of 0.1 shows 0.6 units
    // high. Anything set in the text's own units is shrunk by the same factor.
    root->transform()->SetLocalScale({look.scale, look.scale, look.scale});
    auto* group = root->AddComponent<eng::SortingGroup>();
    group->SetSortingLayerName(look.layer);
    group->sortingOrder = look.order;
    auto* plate = root->AddComponent<EnemyWordPlate>();
    // The helper creates the text and wires it to the plate; the width, size and colour set below
    // then replace what it chose, so they must follow this call.
    eng::WorldText* text = AddOutlinedText(root, plate);
    // The outline is as wide in world units as a word's, whatever the pop-up's scale.
    text->outlineWidth = kWordOutline / look.scale;
    text->fontSize = look.fontSize;
    text->color = look.color;
    root->AddComponent<DamegePopupEffect>();
    return root;
}

eng::GameObject* BuildNoEntryArea(const eng::TemplateInfo& info) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    root->tag = EnemyBase::kNoEntryTag;
    // A unit square, so scaling the object sets the area's size directly.
    root->AddComponent<eng::BoxCollider2D>()->size = {1, 1};
    return root;
}

}  // namespace

const EnemyPartsDef& EnemyParts() {
    // Read on the first call and kept until the program ends, so references to it stay valid.
    // Edits to the file show after a restart.
    static const EnemyPartsDef parts = ReadEnemyTemplateFile<EnemyPartsDef>("parts");
    return parts;
}

void RegisterEnemyTemplate(const EnemyEntryDef& entry, EnemyType type, eng::Templates::Builder builder) {
    // A template file that names none (its error is in the log) registers nothing.
    if (entry.name.empty()) return;
    // These values come back to the builder in its TemplateInfo, where LookOf and EnemyParamOf
    // look for "look" and "param". The keys must be spelled the same in both places.
    RegisterTemplate(entry.name, std::move(builder),
                     {{TemplateKinds::kEnemyKey, EnumName(type)}, {"param", entry.param}, {"look", entry.look}});
}

void RegisterEnemyFamily(const EnemyFamilyDef& family, EnemyType type, const eng::Templates::Builder& builder) {
    // The builder is copied for each entry, because RegisterEnemyTemplate takes it by value and
    // moves it on.
    for (const EnemyEntryDef& e : family.templates) RegisterEnemyTemplate(e, type, builder);
}

eng::Slider* AddGaugeOf(eng::Transform* parent, const std::string& name, const GaugeDef& gauge) {
    eng::Slider* slider = AddGauge(parent, name, gauge.size, gauge.color);
    // The offset is applied after the gauge exists. The cast relies on the slider sitting on a
    // RectTransform.
    static_cast<eng::RectTransform*>(slider->transform())->SetAnchoredPosition(gauge.offset);
    return slider;
}

std::string LookOf(const eng::TemplateInfo& info) {
    const nlohmann::json& v = info.values;
    // The checks run from left to right and must stay in this order: indexing a const JSON object
    // with a key it lacks is undefined, so contains comes first. Values that are no object, lack
    // the key or hold something other than a string give an empty id.
    return v.is_object() && v.contains("look") && v["look"].is_string() ? v["look"].get<std::string>() : "";
}

std::shared_ptr<const EnemyParameter> EnemyParamOf(const eng::TemplateInfo& info) {
    const nlohmann::json& v = info.values;
    // A template without "param" passes an empty id on, which the other overload logs and answers
    // with null.
    return EnemyParamOf(info.name, v.is_object() && v.contains("param") ? v["param"].get<std::string>() : "");
}

std::shared_ptr<const EnemyParameter> EnemyParamOf(const std::string& templateName, const std::string& paramId) {
    std::shared_ptr<const EnemyParameter> p;
    // An empty id skips the lookup, so a missing name and an unknown name end in the same single
    // log line and a null result. Callers must handle null.
    if (!paramId.empty()) p = eng::DataAssets::Get<EnemyParameter>(paramId);
    if (!p) eng::LogError("{}: no enemy values \"{}\" in {}; the template's defaults are used", templateName, paramId,
                          EnemyParameter::kFolder);
    return p;
}

eng::GameObject* BuildEnemyParts(eng::GameObject* root, EnemyBase* enemy, const std::shared_ptr<const EnemyParameter>& param,
                                 const std::string& look, EnemyWordDisplay display) {
    ApplyValues(enemy, param.get());
    // Keeps shared ownership of the values for the enemy's lifetime; ApplyValues only borrowed the
    // pointer. The kinds' builders read their extension values from here afterwards.
    enemy->baseParam = param;
    // MakeEnemy named the root after the template, so this is the registered template name.
    // Renaming the root before this call would change it.
    enemy->templateName = root->name;
    // Colliders and word are placed from the look's height, so a taller look moves them without
    // new numbers. At height 2 and a wordGap of 0.3 the word stands 2.3 above the feet.
    float height = Looks::Get(look)->height();
    AddColliders(root, enemy, height);
    enemy->monster = AddRig(Child("Monster", root), look, "Enemy");
    AddHealthGauge(root, enemy);
    // A masked word needs its canvas handed back to the kind's builder; a world word has none,
    // hence the null below.
    if (display == EnemyWordDisplay::Masked) return AddMaskedWord(root, height)->gameObject();
    AddWorldWord(root, {0, height + EnemyParts().wordGap, 0});
    return nullptr;
}

void PrepareEnemyTextGlyphs(float pixelsPerUnit) {
    eng::Font* bold = eng::Font::Default(true);
    // World words and canvas words show at the same size: the canvas maps its units back.
    bold->Prepare(eng::Font::PrintableAscii(), kWordSize * pixelsPerUnit, kWordOutline / kWordSize);
    const std::string digits = "-0123456789";
    const DamagePopupDef& popup = EnemyParts().damagePopup;
    // Repeats the division in BuildDamagePopup and must change with it, or the prepared glyphs
    // would not match the ones shown.
    const float popupOutline = kWordOutline / popup.scale;
    // With a scale of 0.1, a font size of 6 and 100 pixels per unit, the digits are prepared at 60
    // pixels. The next call does the same for critical hits, whose larger size would otherwise
    // need fresh glyphs in play.
    bold->Prepare(digits, popup.fontSize * popup.scale * pixelsPerUnit, popupOutline / popup.fontSize);
    bold->Prepare(digits, DamegePopupEffect::kCriticalFontSize * popup.scale * pixelsPerUnit,
                  popupOutline / DamegePopupEffect::kCriticalFontSize);
}

void RegisterEnemyTemplates() {
    RegisterEnemyFamily(ReadEnemyTemplateFile<EnemyFamilyDef>("soldier"), EnemyType::soldier, BuildSoldier);
    RegisterEnemyFamily(ReadEnemyTemplateFile<EnemyFamilyDef>("covert"), EnemyType::covert, BuildCovert);
    // Of this file only the child is registered here; the group head's own templates are not.
    RegisterEnemyTemplate(ReadEnemyTemplateFile<ParentFamilyDef>("group_head").child, EnemyType::groupChild,
                          BuildGroupChild);
    RegisterTemplate(kDamagePopupTemplate, BuildDamagePopup);
    // EnemyParts is called inside the builder, so the burst's look is fetched when the effect is
    // built, not while registering.
    RegisterTemplate(kEnemyHitEffectTemplate,
                     [](const eng::TemplateInfo& info) { return BuildBurst(info, EnemyParts().hitEffect); });
    RegisterTemplate(kEnemyDeadEffectTemplate,
                     [](const eng::TemplateInfo& info) { return BuildBurst(info, EnemyParts().deadEffect); });
    RegisterTemplate(kNoEntryAreaTemplate, BuildNoEntryArea);
}

}  // namespace game
