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
// with its file and field and the default written here is used. The values stand in the files
// alone: the defaults here are plain ones (nothing drawn, nothing offset) that only a missing or
// broken value falls back to.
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
    eng::Vec2 size{100, 10};
    eng::Color color = eng::Color::White();
    static void Read(eng::DataReader& r, GaugeDef& out);
};

// The damage number of every hit.
struct DamagePopupDef {
    float scale = 0.1f;     // world units per font size step (a critical hit's 12 is 1.2 units)
    float fontSize = 6.0f;  // a normal hit's size
    eng::Color color = eng::Color::White();
    std::string layer = "Default";
    int order = 0;
    static void Read(eng::DataReader& r, DamagePopupDef& out);
};

struct EnemyPartsDef {
    // Colliders: radii as fractions of the look's height, centred halfway up it.
    float bodyRadius = 0.5f;
    float hitRadius = 0.5f;
    // World units between the top of the look and its word.
    float wordGap = 0;
    // The health bar under the enemy (its offset in world units from the feet).
    eng::Vec2 healthGaugeAt{0, 0};
    GaugeDef healthGauge;
    // A masked word's cover over the letters still hidden, and its letters' outline.
    eng::Color wordCover = eng::Color::Black();
    eng::Color wordOutline = eng::Color::Black();
    DamagePopupDef damagePopup;
    BurstLook hitEffect{eng::Color::White()};
    BurstLook deadEffect{eng::Color::White()};
    static void Read(eng::DataReader& r, EnemyPartsDef& out);
};

// A kind's templates, in the debug console's order.
struct EnemyFamilyDef {
    std::vector<EnemyEntryDef> templates;
    static void Read(eng::DataReader& r, EnemyFamilyDef& out);
};

struct TankFamilyDef : EnemyFamilyDef {
    // The shield bar just over the health bar, shown from the start.
    GaugeDef shieldGauge;
    static void Read(eng::DataReader& r, TankFamilyDef& out);
};

// The group head's and the shatter's families: the template their children are made from.
struct ParentFamilyDef : EnemyFamilyDef {
    EnemyEntryDef child;
    static void Read(eng::DataReader& r, ParentFamilyDef& out);
};

struct SniperFamilyDef : EnemyFamilyDef {
    EnemyEntryDef bullet;
    // Where the shot gathers and leaves, as fractions of the look's height from its feet.
    eng::Vec2 muzzle{0, 0};
    // The charge: a glow with a star at its core and a rim (world units, before it shrinks), and
    // sparks drawn in towards the muzzle while the shot gathers.
    ShapeLook chargeGlow, chargeCore, chargeRim;
    ParticleLook chargeSparks;
    static void Read(eng::DataReader& r, SniperFamilyDef& out);
};

struct SupporterFamilyDef : EnemyFamilyDef {
    // The link area's radius in world units and the faint ring on the ground that shows it (its
    // size counts in link radii across: 2 reaches the rim).
    float linkRadius = 1.0f;
    ShapeLook ring;
    // The line drawn to each protected enemy (under the enemies, over the ground).
    float lineWidth = 0.1f;
    eng::Color lineStart = eng::Color::White();
    eng::Color lineEnd = eng::Color::White();
    std::string lineLayer = "Default";
    int32_t lineOrder = 0;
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
