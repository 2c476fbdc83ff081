#include "scene/PlayerTemplates.h"

#include <string>

#include "Enemy/EnemyWordPlate.h"
#include "Player/Weapon/MagicEffect/LineCircleDraw.h"
#include "Player/Weapon/MagicEffect/MagicEffectComet.h"
#include "Player/Weapon/MagicEffect/MagicEffectCometBody.h"
#include "Player/Weapon/MagicEffect/MagicEffectCometExplosion.h"
#include "Player/Weapon/WeaponComet.h"
#include "core/TemplateKinds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "scene/TemplateKit.h"
#include "scene/TemplateLooks.h"

namespace game {
namespace {

// ---- definitions (values in assets/templates/comet/) -------------------------------------------

constexpr const char* kFamily = "comet";

// The comet weapon: the marker's range, the shower's rate, and the box markers land in (offset
// from the player and size; the weapon reads only these, its collider joins no contacts). The
// box runs from 2.2 units left of the player to 2.2 right and from 9 to 10.2 above: the top of
// the field, where enemies walk in, with the whole circle of the starting range on the screen
// (the reference screen shows 5.4 units either side of the player and 13.6 above it) and the
// marker's word, drawn under its centre, clear of the player's display over the top 3.4.
struct WeaponCometDef {
    WeaponDef weapon;
    float range = 0;
    float spawnRate = 0;
    eng::Vec2 boxOffset{};
    eng::Vec2 boxSize{};
    static void Read(eng::DataReader& r, WeaponCometDef& out) {
        WeaponDef::Read(r, out.weapon);
        r.Optional("range", out.range, eng::AtLeast(0.0f));
        r.Optional("spawnRate", out.spawnRate, eng::AtLeast(0.0f));
        r.Optional("boxOffset", out.boxOffset);
        r.Optional("boxSize", out.boxSize, eng::AtLeast(0.0f));
    }
};

// A marker: how long it waits for its word, its comet, and its look. The waiting and active
// looks are drawn at unit radius and scaled by the range; the ping's ring sweeps out and fades
// every `pingSeconds`.
struct MarkerDef {
    float timeLimit = 0;
    float lifetime = 0;
    std::string cometBody;
    float triggerRadius = 0;
    ShapeLook waitingIcon;
    ShapeLook completeIcon;
    OutlineLook outline;
    ShapeLook waitArea;
    ShapeLook ping;
    float pingSeconds = 0;
    ShapeLook activeArea;
    ShapeLook landing;
    ParticleLook embers;
    float wordHeight = 0;
    eng::Color plateColor = eng::Color::White();
    static void Read(eng::DataReader& r, MarkerDef& out) {
        r.Optional("timeLimit", out.timeLimit);
        r.Optional("lifetime", out.lifetime);
        r.Optional("cometBody", out.cometBody);
        r.Optional("triggerRadius", out.triggerRadius, eng::AtLeast(0.0f));
        r.Optional("waitingIcon", out.waitingIcon);
        r.Optional("completeIcon", out.completeIcon);
        r.Optional("outline", out.outline);
        r.Optional("waitArea", out.waitArea);
        r.Optional("ping", out.ping);
        r.Optional("pingSeconds", out.pingSeconds, eng::Above(0.0f));
        r.Optional("activeArea", out.activeArea);
        r.Optional("landing", out.landing);
        r.Optional("embers", out.embers);
        r.Optional("wordHeight", out.wordHeight);
        r.Optional("plateColor", out.plateColor);
    }
};

// A comet: its fall, and its tail, glow, head and trail.
struct BodyDef {
    float speed = 0;
    float lifetime = 0;
    eng::Vec3 startPosition{};
    std::string explosion;
    ShapeLook tail;
    eng::Vec3 tailAt{};
    ShapeLook glow;
    ShapeLook head;
    ParticleLook trail;
    static void Read(eng::DataReader& r, BodyDef& out) {
        r.Optional("speed", out.speed);
        r.Optional("lifetime", out.lifetime);
        r.Optional("startPosition", out.startPosition);
        r.Optional("explosion", out.explosion);
        r.Optional("tail", out.tail);
        r.Optional("tailAt", out.tailAt);
        r.Optional("glow", out.glow);
        r.Optional("head", out.head);
        r.Optional("trail", out.trail);
    }
};

// The burst: its time and circle, and a look measured in its diameter (shape sizes are
// multiples of it) that plays within the lifetime: a flash, a hot core, a shock ring and sparks
// thrown `sparkSpeed` diameters a second from `sparkSpread` of the radius. About the landing
// area's radius, so that a shower low enough to keep its circle on the screen still reaches the
// enemies at the top of the field.
struct ExplosionDef {
    float lifetime = 0;
    float radius = 0;
    float damageCorrection = 0;
    ShapeLook flash;
    ShapeLook core;
    ShapeLook shock;
    ParticleLook sparks;
    float sparkSpeed = 0;
    float sparkSpread = 0;
    float lookSeconds = 0;  // how long the look plays when the burst has no lifetime of its own
    static void Read(eng::DataReader& r, ExplosionDef& out) {
        r.Optional("lifetime", out.lifetime);
        r.Optional("radius", out.radius, eng::AtLeast(0.0f));
        r.Optional("damageCorrection", out.damageCorrection);
        r.Optional("flash", out.flash);
        r.Optional("core", out.core);
        r.Optional("shock", out.shock);
        r.Optional("sparks", out.sparks);
        r.Optional("sparkSpeed", out.sparkSpeed);
        r.Optional("sparkSpread", out.sparkSpread, eng::AtLeast(0.0f));
        r.Optional("lookSeconds", out.lookSeconds, eng::AtLeast(0.0f));
    }
};

// ---- the weapon -----------------------------------------------------------------------------

eng::GameObject* BuildWeaponComet(const eng::TemplateInfo& info, const WeaponCometDef& def) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* weapon = root->AddComponent<WeaponComet>();
    def.weapon.ApplyTo(*weapon, info.name);
    weapon->range = def.range;
    weapon->spawnRate = def.spawnRate;
    auto* box = root->AddComponent<eng::BoxCollider2D>();
    box->offset = def.boxOffset;
    box->size = def.boxSize;
    box->SetEnabled(false);
    return root;
}

// ---- the marker -----------------------------------------------------------------------------

// Shown while the marker waits: a faint disc and a ring that keeps sweeping out to the rim and
// fading, like a ping.
eng::GameObject* AddWaitEffect(eng::GameObject* root, const MarkerDef& def) {
    eng::GameObject* wait = Child("CircleEffectWait", root);
    def.waitArea.AddTo(Child("Area", wait));
    eng::GameObject* pulse = Child("Pulse", wait);
    eng::SpriteRenderer* ring = def.ping.AddTo(pulse);
    pulse->transform()->SetLocalScale({0.3f, 0.3f, 1});
    eng::tween::Scale(pulse->transform(), eng::Vec3{1, 1, 1}, def.pingSeconds)
        .SetEase(eng::Ease::OutSine)
        .SetLoops(-1, eng::LoopType::Restart);
    FadeOut(ring, def.pingSeconds)
        .SetEase(eng::Ease::InQuad)
        .SetLoops(-1, eng::LoopType::Restart);
    return wait;
}

// Shown during the shower: a hot disc, the landing area (half the range) and rising embers.
eng::GameObject* AddActiveEffect(eng::GameObject* root, const MarkerDef& def) {
    eng::GameObject* active = Child("CircleEffectActive", root);
    def.activeArea.AddTo(Child("Area", active));
    def.landing.AddTo(Child("Landing", active));
    def.embers.AddTo(Child("Embers", active));
    active->SetActive(false);
    return active;
}

eng::GameObject* BuildMarker(const eng::TemplateInfo& info, const MarkerDef& def) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    root->tag = MagicEffectComet::kCometAreaTag;
    auto* marker = root->AddComponent<MagicEffectComet>();
    marker->timeLimit = def.timeLimit;
    marker->SetLifetime(def.lifetime);
    marker->cometBody = def.cometBody;
    marker->completeIcon = {nullptr, def.completeIcon.ToShape(), def.completeIcon.color};
    root->AddComponent<eng::CircleCollider2D>()->radius = def.triggerRadius;
    // The waiting icon; the typed marker shows its complete icon here instead.
    def.waitingIcon.AddTo(root);
    marker->circleDraw = AddCircleOutline(Child("Outline", root), def.outline);
    marker->circleEffectWait = AddWaitEffect(root, def);
    marker->circleEffectActive = AddActiveEffect(root, def);
    // The word above the centre, readable like an enemy's on a warm plate.
    AddWorldWord(root, {0, def.wordHeight, 0})->plateColor = def.plateColor;
    return root;
}

// ---- the comet and its explosion ------------------------------------------------------------

eng::GameObject* BuildBody(const eng::TemplateInfo& info, const BodyDef& def) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* body = root->AddComponent<MagicEffectCometBody>();
    body->SetSpeed(def.speed);
    body->SetLifetime(def.lifetime);
    body->startPosition = def.startPosition;
    body->explosion = def.explosion;
    // The comet faces along its path: the tail trails behind it (down its local y).
    def.tail.AddTo(Child("Tail", root, def.tailAt));
    def.glow.AddTo(Child("Glow", root));
    def.head.AddTo(Child("Head", root));
    def.trail.AddTo(root);
    return root;
}

eng::GameObject* BuildExplosion(const eng::TemplateInfo& info, const ExplosionDef& def) {
    eng::GameObject* root = eng::GameObject::Create(info.name);
    auto* burst = root->AddComponent<MagicEffectCometExplosion>();
    burst->SetLifetime(def.lifetime);
    burst->damageCorrection = def.damageCorrection;
    root->AddComponent<eng::CircleCollider2D>()->radius = def.radius;

    // The look plays within the lifetime: a flash that swells and fades, a shock ring and sparks.
    const float look = def.lifetime > 0 ? def.lifetime : def.lookSeconds;
    const float d = def.radius * 2;
    eng::GameObject* flash = Child("Flash", root);
    eng::SpriteRenderer* flashShape = def.flash.AddTo(flash, d);
    flash->transform()->SetLocalScale({0.45f, 0.45f, 1});
    eng::tween::Scale(flash->transform(), eng::Vec3{1, 1, 1}, look * 0.35f);
    FadeOut(flashShape, look);
    FadeOut(def.core.AddTo(Child("Core", root), d), look * 0.6f);
    eng::GameObject* shock = Child("Shock", root);
    eng::SpriteRenderer* shockShape = def.shock.AddTo(shock, d);
    shock->transform()->SetLocalScale({0.3f, 0.3f, 1});
    eng::tween::Scale(shock->transform(), eng::Vec3{1, 1, 1}, look).SetEase(eng::Ease::OutCubic);
    FadeOut(shockShape, look);

    eng::ParticleSystem* sparks = def.sparks.AddTo(root);
    sparks->startLifetime = look;
    sparks->startSpeed = d * def.sparkSpeed;
    sparks->radius = def.radius * def.sparkSpread;
    return root;
}

}  // namespace

void RegisterCometTemplates() {
    RegisterTemplate<WeaponCometDef>(kFamily, kWeaponCometTemplate, BuildWeaponComet);
    RegisterTemplate<MarkerDef>(kFamily, kCometMarkerTemplate, BuildMarker);
    RegisterTemplate<BodyDef>(kFamily, kCometBodyTemplate, BuildBody);
    RegisterTemplate<ExplosionDef>(kFamily, kCometExplosionTemplate, BuildExplosion);
}

}  // namespace game
