/*
 * Turns the enemy template files into typed definitions. ReadEnemyTemplateFile loads one JSON
 * file, wraps it in a lenient reader and hands it to the requested type's static Read, which fills
 * a default-constructed value. The family types read the shared template list first and their own
 * extras after it. EnemyRoster takes the same path through the kinds and flattens their lists into
 * one.
 */
#include "scene/EnemyTemplateDefs.h"

#include "engine/core/DataReader.h"
#include "engine/core/Log.h"

namespace game {
namespace {
constexpr const char* kFamily = "enemies";
const eng::Range<float> kPositive{0.0f, 1000.0f, true};
const eng::Range<float> kCoordinate{-1000.0f, 1000.0f};
}  // namespace

void EnemyEntryDef::Read(eng::DataReader& r, EnemyEntryDef& out) {
    r.Field("name", out.name);
    r.Field("look", out.look);
    r.Field("param", out.param);
}

void GaugeDef::Read(eng::DataReader& r, GaugeDef& out) {
    r.Optional("offset", out.offset, kCoordinate);
    r.Optional("size", out.size, kPositive);
    r.Optional("color", out.color);
}

void DamagePopupDef::Read(eng::DataReader& r, DamagePopupDef& out) {
    r.Optional("scale", out.scale, kPositive);
    r.Optional("fontSize", out.fontSize, kPositive);
    r.Optional("color", out.color);
    r.Optional("layer", out.layer);
    r.Optional("order", out.order);
}

void EnemyPartsDef::Read(eng::DataReader& r, EnemyPartsDef& out) {
    r.Optional("bodyRadius", out.bodyRadius, kPositive);
    r.Optional("hitRadius", out.hitRadius, kPositive);
    r.Optional("wordGap", out.wordGap, kCoordinate);
    r.Optional("healthGaugeAt", out.healthGaugeAt, kCoordinate);
    r.Optional("healthGauge", out.healthGauge);
    r.Optional("wordCover", out.wordCover);
    r.Optional("wordOutline", out.wordOutline);
    r.Optional("damagePopup", out.damagePopup);
    r.Optional("hitEffect", out.hitEffect);
    r.Optional("deadEffect", out.deadEffect);
}

void EnemyFamilyDef::Read(eng::DataReader& r, EnemyFamilyDef& out) {
    std::vector<EnemyEntryDef> entries;
    // Read into a local list first, so the loop can move the usable entries into out and keep the
    // file's own numbering for the warnings. With three entries of which the second has no look,
    // out gets the first and third and the log names templates[1]. A missing param does not drop
    // an entry here.
    r.Field("templates", entries);
    // An entry without a name or a look cannot be built: it is left out, the rest stay.
    out.templates.clear();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].name.empty() || entries[i].look.empty()) {
            eng::LogWarning("{}: field \"{}\": expected a template with a name and a look; it is left out", r.file(),
                            r.Join("templates[" + std::to_string(i) + "]"));
            continue;
        }
        out.templates.push_back(std::move(entries[i]));
    }
}

void TankFamilyDef::Read(eng::DataReader& r, TankFamilyDef& out) {
    // The shared list and this kind's extras are fields of the same JSON object, so one reader
    // serves both calls.
    EnemyFamilyDef::Read(r, out);
    r.Optional("shieldGauge", out.shieldGauge);
}

void ParentFamilyDef::Read(eng::DataReader& r, ParentFamilyDef& out) {
    EnemyFamilyDef::Read(r, out);
    // The child does not pass the name and look check of the templates list. RegisterEnemyTemplate
    // skips it when its name is empty.
    r.Field("child", out.child);
}

void SniperFamilyDef::Read(eng::DataReader& r, SniperFamilyDef& out) {
    EnemyFamilyDef::Read(r, out);
    r.Optional("bullet", out.bullet);
    r.Optional("muzzle", out.muzzle, kCoordinate);
    r.Optional("chargeGlow", out.chargeGlow);
    r.Optional("chargeCore", out.chargeCore);
    r.Optional("chargeRim", out.chargeRim);
    r.Optional("chargeSparks", out.chargeSparks);
}

void SupporterFamilyDef::Read(eng::DataReader& r, SupporterFamilyDef& out) {
    EnemyFamilyDef::Read(r, out);
    r.Optional("linkRadius", out.linkRadius, kPositive);
    r.Optional("ring", out.ring);
    r.Optional("lineWidth", out.lineWidth, kPositive);
    r.Optional("lineStart", out.lineStart);
    r.Optional("lineEnd", out.lineEnd);
    r.Optional("lineLayer", out.lineLayer);
    r.Optional("lineOrder", out.lineOrder);
}

template <class T>
T ReadEnemyTemplateFile(const std::string& file) {
    std::string name;
    nlohmann::json values = LoadTemplateFile(kFamily, file, name);
    // Starts from the defaults in the header, which is what a skipped optional field leaves in
    // place.
    T out;
    eng::DataReader r(values, name, eng::ReadMode::Lenient);
    T::Read(r, out);
    return out;
}

// The template's body is visible in this file alone, so other files link against these
// instantiations. A new definition type needs its own line here.
template EnemyPartsDef ReadEnemyTemplateFile<EnemyPartsDef>(const std::string&);
template EnemyFamilyDef ReadEnemyTemplateFile<EnemyFamilyDef>(const std::string&);
template TankFamilyDef ReadEnemyTemplateFile<TankFamilyDef>(const std::string&);
template ParentFamilyDef ReadEnemyTemplateFile<ParentFamilyDef>(const std::string&);
template SniperFamilyDef ReadEnemyTemplateFile<SniperFamilyDef>(const std::string&);
template SupporterFamilyDef ReadEnemyTemplateFile<SupporterFamilyDef>(const std::string&);

std::vector<RosterEntry> EnemyRoster() {
    std::vector<RosterEntry> out;
    // Reading each file as the plain family leaves out the extras, so a group head's child is not
    // in the roster. The loop binds to a member of the returned temporary, which keeps the whole
    // object alive until the loop ends.
    for (const char* kind : {"soldier", "tank", "covert", "sniper", "shatter", "supporter", "group_head"})
        for (EnemyEntryDef& e : ReadEnemyTemplateFile<EnemyFamilyDef>(kind).templates)
            out.push_back({kind, std::move(e)});
    return out;
}

}  // namespace game
