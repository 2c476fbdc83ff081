#include "scene/EnemyKindTemplates.h"

#include <cmath>
#include <memory>
#include <string>

#include "Enemy/EnemyBase.h"
#include "Enemy/EnemyGroupHead.h"
#include "Enemy/EnemyParameter.h"
#include "Enemy/EnemyShatter.h"
#include "Enemy/EnemyShatterChild.h"
#include "Enemy/EnemySniper.h"
#include "Enemy/EnemySpiderAttack.h"
#include "Enemy/EnemySupporter.h"
#include "Enemy/EnemySupporterLinkArea.h"
#include "Enemy/EnemyTank.h"
#include "Enemy/LineDraw.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/CharacterRig.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RigLook.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "scene/EnemyTemplates.h"
#include "scene/TemplateKit.h"

namespace game {
namespace {

// Where the long gun's muzzle sits on the sniper's rig, as fractions of the rig's height
// (the rig is drawn 24 pixels tall; the barrel ends about 15 pixels forward at chest height).
constexpr eng::Vec2 kMuzzle{0.65f, 0.48f};
// The charge glow's size in world units before it shrinks.
constexpr float kChargeSize = 0.8f;
// Width of a link line in world units.
constexpr float kLinkWidth = 0.07f;

constexpr EnemyKindDef kTank{kEnemyTankTemplate, EnemyType::tank, "tank", eng::RigKind::Tank};
constexpr EnemyKindDef kGroupHead{kEnemyGroupHeadTemplate, EnemyType::groupHead, "group_head",
                                  eng::RigKind::GroupHead};
constexpr EnemyKindDef kShatter{kEnemyShatterTemplate, EnemyType::shatter, "shatter", eng::RigKind::Shatter};
constexpr EnemyKindDef kShatterChild{kEnemyShatterChildTemplate, EnemyType::shatterChild, "shatter_child",
                                     eng::RigKind::ShatterChild};
constexpr EnemyKindDef kSniper{kEnemySniperTemplate, EnemyType::sniper, "sniper", eng::RigKind::Sniper};
constexpr EnemyKindDef kSpider{kEnemySpiderAttackTemplate, EnemyType::sniperBullet, "sniper_bullet",
                               eng::RigKind::SniperBullet};
constexpr EnemyKindDef kSupporter{kEnemySupporterTemplate, EnemyType::supporter, "supporter",
                                  eng::RigKind::Supporter};

// The kind's component on a new root, with the shared enemy parts and the kind's data values.
template <class T>
T* MakeEnemy(const eng::TemplateInfo& info, const EnemyKindDef& k, std::shared_ptr<const EnemyParameter>& param) {
    param = EnemyParamOf(info);
    eng::GameObject* root = eng::GameObject::Create(info.name);
    T* enemy = root->AddComponent<T>();
    enemy->enemyType = k.type;
    BuildEnemyParts(root, enemy, param, k.look, EnemyWordDisplay::World);
    // The data file's kind must not turn one kind's template into another's.
    enemy->enemyType = k.type;
    return enemy;
}

int32_t WholeOr(float value, int32_t fallback) {
    return std::isfinite(value) ? eng::Mathf::SaturateToInt(value) : fallback;
}

// ---- the kinds --------------------------------------------------------------------------------

// A blue shield bar just over the health bar, shown from the start.
eng::Slider* AddShieldGauge(EnemyBase* enemy) {
    eng::Canvas* canvas = enemy->canvas.Get();
    if (!canvas) return nullptr;
    eng::Slider* slider = AddGauge(canvas->transform(), "ShieldGauge", {100, 8}, eng::Color::Hex(0x4fa3ff));
    static_cast<eng::RectTransform*>(slider->transform())->SetAnchoredPosition({0, 12});
    return slider;
}

eng::GameObject* BuildTank(const eng::TemplateInfo& info) {
    std::shared_ptr<const EnemyParameter> param;
    auto* tank = MakeEnemy<EnemyTank>(info, kTank, param);
    tank->shieldGuage = AddShieldGauge(tank);
    if (param) {
        tank->shieldRecoveryWaitTime = param->ExtendParam1;
        tank->shieldRecoveryValue = WholeOr(param->ExtendParam2, tank->shieldRecoveryValue);
        tank->shieldRecoveryInterval = param->ExtendParam3;
    }
    return tank->gameObject();
}

eng::GameObject* BuildGroupHead(const eng::TemplateInfo& info) {
    std::shared_ptr<const EnemyParameter> param;
    auto* head = MakeEnemy<EnemyGroupHead>(info, kGroupHead, param);
    head->child = kEnemyGroupChildTemplate;
    if (param) head->spawnInterval = param->ExtendParam1;
    return head->gameObject();
}

eng::GameObject* BuildShatter(const eng::TemplateInfo& info) {
    std::shared_ptr<const EnemyParameter> param;
    auto* shatter = MakeEnemy<EnemyShatter>(info, kShatter, param);
    shatter->child = kEnemyShatterChildTemplate;
    if (param) shatter->shuttedCount = WholeOr(param->ExtendParam1, 0);
    return shatter->gameObject();
}

eng::GameObject* BuildShatterChild(const eng::TemplateInfo& info) {
    std::shared_ptr<const EnemyParameter> param;
    return MakeEnemy<EnemyShatterChild>(info, kShatterChild, param)->gameObject();
}

eng::GameObject* BuildSniper(const eng::TemplateInfo& info) {
    std::shared_ptr<const EnemyParameter> param;
    auto* sniper = MakeEnemy<EnemySniper>(info, kSniper, param);
    sniper->chargeEffect = kSniperChargeEffectTemplate;
    sniper->bullet = kEnemySpiderAttackTemplate;
    // On the rig, so the muzzle turns with the sniper when it faces the other way.
    if (eng::CharacterRig* rig = sniper->monster.Get()) {
        float h = eng::RigLook::For(kSniper.look).height;
        sniper->chargePoint = Child("ChargePoint", rig->transform(), {kMuzzle.x * h, kMuzzle.y * h, 0})->transform();
    }
    return sniper->gameObject();
}

eng::GameObject* BuildSpider(const eng::TemplateInfo& info) {
    std::shared_ptr<const EnemyParameter> param;
    return MakeEnemy<EnemySpiderAttack>(info, kSpider, param)->gameObject();
}

eng::GameObject* BuildSupporter(const eng::TemplateInfo& info) {
    std::shared_ptr<const EnemyParameter> param;
    auto* supporter = MakeEnemy<EnemySupporter>(info, kSupporter, param);
    supporter->line = kSupporterLinkLineTemplate;
    float h = eng::RigLook::For(kSupporter.look).height;

    // Left untagged: the player, the effects and the other enemies see no enemy in it.
    eng::GameObject* area = Child("LinkArea", supporter->transform(), {0, 0.5f * h, 0});
    auto* circle = area->AddComponent<eng::CircleCollider2D>();
    circle->radius = kSupporterLinkRadius;
    area->AddComponent<EnemySupporterLinkArea>()->supporter = supporter;
    // A faint ring on the ground shows how far the protection reaches.
    AddShape(area, Ring(0.04f), {2 * kSupporterLinkRadius, 2 * kSupporterLinkRadius}, eng::Color::Hex(0x6cc96c, 0.35f),
             "Default");
    return supporter->gameObject();
}

// ---- the parts ------------------------------------------------------------------------------------

eng::GameObject* BuildChargeEffect(const eng::TemplateInfo& info) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    AddShape(root, eng::ShapeKind::Circle, {kChargeSize, kChargeSize}, eng::Color::Hex(0xff5a3c, 0.45f), "Effect");
    AddShape(Child("Core", root), eng::ShapeKind::Star, {0.35f * kChargeSize, 0.35f * kChargeSize},
             eng::Color::Hex(0xffe08a), "Effect", 1);
    AddShape(Child("Rim", root), Ring(0.12f), {1.25f * kChargeSize, 1.25f * kChargeSize},
             eng::Color::Hex(0xff8a5c, 0.8f), "Effect");

    // Sparks drawn in towards the muzzle while the shot gathers.
    auto* sparks = root->AddComponent<eng::ParticleSystem>();
    sparks->loop = true;
    sparks->duration = 1.0f;
    sparks->rateOverTime = 14;
    sparks->startLifetime = 0.4f;
    sparks->startSpeed = -1.2f;
    sparks->startSize = 0.07f;
    sparks->startColor = eng::Color::Hex(0xffc36b);
    sparks->emitterShape = eng::ParticleSystem::EmitterShape::Circle;
    sparks->radius = 0.5f;
    sparks->simulationSpace = eng::ParticleSystem::SimulationSpace::World;
    sparks->SetSortingLayerName("Effect");
    return root;
}

eng::GameObject* BuildLinkLine(const eng::TemplateInfo& info) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* renderer = root->AddComponent<eng::LineRenderer>();
    renderer->startColor = eng::Color::Hex(0x9dff9d, 0.9f);
    renderer->endColor = eng::Color::Hex(0xfff176, 0.7f);
    renderer->SetWidth(kLinkWidth);
    // Under the enemies, over the ground.
    renderer->SetSortingLayerName("Default");
    renderer->sortingOrder = 5;
    root->AddComponent<LineDraw>()->width = kLinkWidth;
    return root;
}

}  // namespace

void RegisterEnemyKindTemplates() {
    RegisterEnemyKind(kTank, BuildTank);
    RegisterEnemyKind(kGroupHead, BuildGroupHead);
    RegisterEnemyKind(kShatter, BuildShatter);
    RegisterEnemyKind(kShatterChild, BuildShatterChild);
    RegisterEnemyKind(kSniper, BuildSniper);
    RegisterEnemyKind(kSpider, BuildSpider);
    RegisterEnemyKind(kSupporter, BuildSupporter);
    RegisterTemplate(kSniperChargeEffectTemplate, BuildChargeEffect);
    RegisterTemplate(kSupporterLinkLineTemplate, BuildLinkLine);
}

}  // namespace game
