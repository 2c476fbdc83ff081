/*
 * Builds the enemies whose kinds need more than the shared parts, along with the charge glow and
 * link line that two of them use. Registration reads each family's file and binds its values to a
 * builder; when a template is built, MakeEnemy assembles the common enemy and the builder adds the
 * kind's own values, children and colliders. Related templates are tied together by name: a
 * builder stores the name of a child, shot or effect and creates none of them itself.
 */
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
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "look/Looks.h"
#include "scene/EnemyTemplates.h"
#include "scene/TemplateKit.h"

namespace game {
namespace {

// The kind's component on a new root, with the shared enemy parts, the template's look and its
// enemy values.
template <class T>
T* MakeEnemy(const eng::TemplateInfo& info, EnemyType type) {
    // The builders read baseParam, canvas and monster from the returned enemy, so the shared parts
    // have to be in place before it is handed back. They test these for null and leave out what
    // depends on a missing one.
    auto param = EnemyParamOf(info);
    eng::GameObject* root = eng::GameObject::Create(info.name);
    T* enemy = root->AddComponent<T>();
    BuildEnemyParts(root, enemy, param, LookOf(info), EnemyWordDisplay::World);
    // The data file's kind must not turn one kind's template into another's.
    enemy->enemyType = type;
    return enemy;
}

// Enemy parameters are floats, but some fields are whole numbers. NaN and infinity have no whole
// value and give the fallback; a finite number too large for the type goes through SaturateToInt.
int32_t WholeOr(float value, int32_t fallback) {
    return std::isfinite(value) ? eng::Mathf::SaturateToInt(value) : fallback;
}

// ---- the kinds --------------------------------------------------------------------------------

eng::GameObject* BuildTank(const eng::TemplateInfo& info, const TankFamilyDef& family) {
    auto* tank = MakeEnemy<EnemyTank>(info, EnemyType::tank);
    if (eng::Canvas* canvas = tank->canvas.Get())
        tank->shieldGuage = AddGaugeOf(canvas->transform(), "ShieldGauge", family.shieldGauge);
    // The general-purpose parameters take a meaning per kind: here 1 is the wait before the shield
    // recovers, 2 the amount and 3 the interval. A non-finite amount keeps the component's own
    // default.
    if (const auto& param = tank->baseParam) {
        tank->shieldRecoveryWaitTime = param->ExtendParam1;
        tank->shieldRecoveryValue = WholeOr(param->ExtendParam2, tank->shieldRecoveryValue);
        tank->shieldRecoveryInterval = param->ExtendParam3;
    }
    return tank->gameObject();
}

eng::GameObject* BuildGroupHead(const eng::TemplateInfo& info, const ParentFamilyDef& family) {
    auto* head = MakeEnemy<EnemyGroupHead>(info, EnemyType::groupHead);
    head->child = family.child.name;
    // For this kind, the first extended parameter is the time between spawns.
    if (const auto& param = head->baseParam) head->spawnInterval = param->ExtendParam1;
    return head->gameObject();
}

eng::GameObject* BuildShatter(const eng::TemplateInfo& info, const ParentFamilyDef& family) {
    auto* shatter = MakeEnemy<EnemyShatter>(info, EnemyType::shatter);
    shatter->child = family.child.name;
    // Here the same parameter is a count, and a non-finite one becomes 0.
    if (const auto& param = shatter->baseParam) shatter->shuttedCount = WholeOr(param->ExtendParam1, 0);
    return shatter->gameObject();
}

eng::GameObject* BuildShatterChild(const eng::TemplateInfo& info) {
    return MakeEnemy<EnemyShatterChild>(info, EnemyType::shatterChild)->gameObject();
}

eng::GameObject* BuildSniper(const eng::TemplateInfo& info, const SniperFamilyDef& family) {
    auto* sniper = MakeEnemy<EnemySniper>(info, EnemyType::sniper);
    sniper->chargeEffect = kSniperChargeEffectTemplate;
    sniper->bullet = family.bullet.name;
    // On the rig, so the muzzle turns with the sniper when it faces the other way.
    if (eng::CharacterRig* rig = sniper->monster.Get()) {
        // The muzzle is given as a fraction of the rig's height, so one family value fits snipers
        // of different sizes. With a height of 2, a muzzle of (0.5, 0.4) lands at (1.0, 0.8).
        // Without a rig, chargePoint is left as the component set it.
        float h = rig->height();
        sniper->chargePoint =
            Child("ChargePoint", rig->transform(), {family.muzzle.x * h, family.muzzle.y * h, 0})->transform();
    }
    return sniper->gameObject();
}

// The sniper's shot is an enemy in its own right, with the shared parts and parameters, so it goes
// through MakeEnemy like the rest.
eng::GameObject* BuildSpider(const eng::TemplateInfo& info) {
    return MakeEnemy<EnemySpiderAttack>(info, EnemyType::sniperBullet)->gameObject();
}

eng::GameObject* BuildSupporter(const eng::TemplateInfo& info, const SupporterFamilyDef& family) {
    auto* supporter = MakeEnemy<EnemySupporter>(info, EnemyType::supporter);
    supporter->line = kSupporterLinkLineTemplate;
    // The link area is centred half a body height above the root: 1 unit up for a rig 2 units
    // tall, 0.5 when there is no rig.
    float h = supporter->monster ? supporter->monster->height() : 1.0f;

    // Left untagged: the player, the effects and the other enemies see no enemy in it.
    eng::GameObject* area = Child("LinkArea", supporter->transform(), {0, 0.5f * h, 0});
    auto* circle = area->AddComponent<eng::CircleCollider2D>();
    // The collider and the ring drawn below take the same radius, so what the player sees matches
    // the area that links; change them together.
    circle->radius = family.linkRadius;
    area->AddComponent<EnemySupporterLinkArea>()->supporter = supporter;
    // A faint ring on the ground shows how far the protection reaches.
    family.ring.AddTo(area, family.linkRadius);
    return supporter->gameObject();
}

// ---- the parts ------------------------------------------------------------------------------------

eng::GameObject* BuildChargeEffect(const eng::TemplateInfo& info, const SniperFamilyDef& f) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    f.chargeGlow.AddTo(root);
    f.chargeCore.AddTo(Child("Core", root));
    f.chargeRim.AddTo(Child("Rim", root));
    f.chargeSparks.AddTo(root);
    return root;
}

eng::GameObject* BuildLinkLine(const eng::TemplateInfo& info, const SupporterFamilyDef& f) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* renderer = root->AddComponent<eng::LineRenderer>();
    renderer->startColor = f.lineStart;
    renderer->endColor = f.lineEnd;
    renderer->SetWidth(f.lineWidth);
    renderer->SetSortingLayerName(f.lineLayer);
    renderer->sortingOrder = f.lineOrder;
    // LineDraw holds a width of its own, so it gets the renderer's value to keep the two in
    // agreement.
    root->AddComponent<LineDraw>()->width = f.lineWidth;
    return root;
}

}  // namespace

void RegisterEnemyKindTemplates() {
    // Each builder keeps its family's values: the files are read once, at registration.
    auto with = [](auto build, auto family) {
        // Captured by copy because the registered builders outlive this function, while the family
        // variables below end with it. References would dangle by the time a template is built.
        return [build, family](const eng::TemplateInfo& info) { return build(info, family); };
    };
    auto tanks = ReadEnemyTemplateFile<TankFamilyDef>("tank");
    RegisterEnemyFamily(tanks, EnemyType::tank, with(BuildTank, tanks));
    auto heads = ReadEnemyTemplateFile<ParentFamilyDef>("group_head");
    RegisterEnemyFamily(heads, EnemyType::groupHead, with(BuildGroupHead, heads));
    auto shatters = ReadEnemyTemplateFile<ParentFamilyDef>("shatter");
    RegisterEnemyFamily(shatters, EnemyType::shatter, with(BuildShatter, shatters));
    // Registered from the same definition BuildShatter takes the child's name from, so the name
    // stored in the parent matches a registered template. The sniper's bullet below works the same
    // way.
    RegisterEnemyTemplate(shatters.child, EnemyType::shatterChild, BuildShatterChild);
    auto snipers = ReadEnemyTemplateFile<SniperFamilyDef>("sniper");
    RegisterEnemyFamily(snipers, EnemyType::sniper, with(BuildSniper, snipers));
    RegisterEnemyTemplate(snipers.bullet, EnemyType::sniperBullet, BuildSpider);
    auto supporters = ReadEnemyTemplateFile<SupporterFamilyDef>("supporter");
    RegisterEnemyFamily(supporters, EnemyType::supporter, with(BuildSupporter, supporters));
    // These come after the enemies that name them, which does no harm, since the builders store
    // the template names without looking them up.
    RegisterTemplate(kSniperChargeEffectTemplate, with(BuildChargeEffect, snipers));
    RegisterTemplate(kSupporterLinkLineTemplate, with(BuildLinkLine, supporters));
}

}  // namespace game
