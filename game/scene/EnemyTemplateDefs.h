// The values of the enemy templates, as they stand in assets/templates/enemies/:
//
//   parts.json                 what every enemy shares: colliders, gauges, words, the damage
//                              number and the hit and death bursts
//   soldier.json, tank.json, covert.json, sniper.json, shatter.json, supporter.json,
//   group_head.json            a family per kind: its templates, in the order the debug console
//                              lists them, and the kind's own parts (children, gauges, effects)
//
// Each template entry names its look (assets/looks/<look>.json) and its enemy values
// (assets/data/enemy_params/<param>.json). The files are read leniently: a broken value is logged
// with its file and field and the default written here is used.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "scene/TemplateKit.h"
#include "scene/TemplateLooks.h"

namespace eng {
class DataReader;
}

namespace game {

// One enemy template.
struct EnemyEntryDef {
    std::string name;   // the template's name
    std::string look;   // its look's id
    std::string param;  // the id of its enemy values
    static void Read(eng::DataReader& r, EnemyEntryDef& out);
};

// A bar on the enemy's canvas, in canvas units (hundredths of a world unit).
struct GaugeDef {
    eng::Vec2 offset{0, 0};
    eng::Vec2 size{100, 12};
    eng::Color color = eng::Color::Hex(0xe0463c);
    static void Read(eng::DataReader& r, GaugeDef& out);
};

// The damage number of every hit.
struct DamagePopupDef {
    float scale = 0.1f;     // world units per font size step (a critical hit's 12 is 1.2 units)
    float fontSize = 6.0f;  // a normal hit's size
    eng::Color color = eng::Color::Hex(0xffe14d);
    std::string layer = "Effect";
    int order = 10;
    static void Read(eng::DataReader& r, DamagePopupDef& out);
};

struct EnemyPartsDef {
    // Colliders: radii as fractions of the look's height, centred halfway up it.
    float bodyRadius = 0.42f;
    float hitRadius = 0.36f;
    // World units between the top of the look and its word.
    float wordGap = 0.38f;
    // The health bar under the enemy (its offset in world units from the feet).
    eng::Vec2 healthGaugeAt{0, -0.16f};
    GaugeDef healthGauge;
    // A masked word's cover over the letters still hidden, and its letters' outline.
    eng::Color wordCover = eng::Color::Hex(0x3b2f52);
    eng::Color wordOutline = eng::Color::Hex(0x14101c);
    DamagePopupDef damagePopup;
    BurstLook hitEffect{eng::Color::Hex(0xfff1a8), 8, 3.5f, 0.12f, 0.45f, 0.15f};
    BurstLook deadEffect{eng::Color::Hex(0xb9a6d9), 18, 2.2f, 0.22f, 0.45f, 0.15f};
    static void Read(eng::DataReader& r, EnemyPartsDef& out);
};

// A kind's templates, in the debug console's order.
struct EnemyFamilyDef {
    std::vector<EnemyEntryDef> templates;
    static void Read(eng::DataReader& r, EnemyFamilyDef& out);
};

struct TankFamilyDef : EnemyFamilyDef {
    // The shield bar just over the health bar, shown from the start.
    GaugeDef shieldGauge{{0, 12}, {100, 8}, eng::Color::Hex(0x4fa3ff)};
    static void Read(eng::DataReader& r, TankFamilyDef& out);
};

// The group head's and the shatter's families: the template their children are made from.
struct ParentFamilyDef : EnemyFamilyDef {
    EnemyEntryDef child;
    static void Read(eng::DataReader& r, ParentFamilyDef& out);
};

struct SniperFamilyDef : EnemyFamilyDef {
    EnemyEntryDef bullet{"EnemySpiderAttack", "spiderling", "sniper_bullet"};
    // Where the shot gathers and leaves, as fractions of the look's height from its feet.
    eng::Vec2 muzzle{0.4f, 0.18f};
    // The charge: a glow with a star at its core and a rim (world units, before it shrinks), and
    // sparks drawn in towards the muzzle while the shot gathers.
    ShapeLook chargeGlow{.kind = eng::ShapeKind::Circle, .size = {0.8f, 0.8f},
                         .color = eng::Color::Hex(0xff5a3c, 0.45f), .layer = "Effect"};
    ShapeLook chargeCore{.kind = eng::ShapeKind::Star, .size = {0.28f, 0.28f}, .color = eng::Color::Hex(0xffe08a),
                         .layer = "Effect", .order = 1};
    ShapeLook chargeRim{.kind = eng::ShapeKind::Ring, .thickness = 0.12f, .size = {1.0f, 1.0f},
                        .color = eng::Color::Hex(0xff8a5c, 0.8f), .layer = "Effect"};
    ParticleLook chargeSparks{.loop = true, .duration = 1.0f, .rateOverTime = 14, .startLifetime = 0.4f,
                              .startSpeed = -1.2f, .startSize = 0.07f, .startColor = eng::Color::Hex(0xffc36b),
                              .emitterShape = eng::ParticleSystem::EmitterShape::Circle, .radius = 0.5f,
                              .simulationSpace = eng::ParticleSystem::SimulationSpace::World, .layer = "Effect"};
    static void Read(eng::DataReader& r, SniperFamilyDef& out);
};

struct SupporterFamilyDef : EnemyFamilyDef {
    // The link area's radius in world units and the faint ring on the ground that shows it (its
    // size counts in link radii across: 2 reaches the rim).
    float linkRadius = 2.5f;
    ShapeLook ring{.kind = eng::ShapeKind::Ring, .thickness = 0.04f, .size = {2.0f, 2.0f},
                   .color = eng::Color::Hex(0x6cc96c, 0.35f), .layer = "Default"};
    // The line drawn to each protected enemy (under the enemies, over the ground).
    float lineWidth = 0.07f;
    eng::Color lineStart = eng::Color::Hex(0x9dff9d, 0.9f);
    eng::Color lineEnd = eng::Color::Hex(0xfff176, 0.7f);
    std::string lineLayer = "Default";
    int32_t lineOrder = 5;
    static void Read(eng::DataReader& r, SupporterFamilyDef& out);
};

// Reads assets/templates/enemies/<file>.json into a T, leniently (a missing file is logged, and
// T's defaults stand).
template <class T>
T ReadEnemyTemplateFile(const std::string& file);

// Every enemy template the spawn tables and the debug console can name, kind by kind in the
// console's order, each with its look.
struct RosterEntry {
    std::string kind;  // the family ("soldier", "tank", ...)
    EnemyEntryDef entry;
};
std::vector<RosterEntry> EnemyRoster();

}  // namespace game
