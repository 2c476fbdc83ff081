// The enemy templates: each walking enemy kind, the damage number and the enemies' effects,
// built in code with their values from assets/data/enemy_params.
//
//   "EnemySoldier", "EnemyCovert", "EnemyGroupChild"   enemies (values: "enemyType", "param")
//   "DamagePopup"                                       the damage number of every hit
//   "EnemyHitEffect", "EnemyDeadEffect"                 the hit spark and the puff at death
//   "NoEntryArea"                                       a 1 x 1 area enemies are pushed out of
#pragma once

#include <memory>
#include <string>

#include "Enemy/EnemyTypes.h"
#include "engine/core/Templates.h"
#include "engine/render/RigLook.h"

namespace eng {
class GameObject;
}

namespace game {

class EnemyBase;
class EnemyParameter;

// Template names the enemies use.
inline constexpr const char* kDamagePopupTemplate = "DamagePopup";
inline constexpr const char* kEnemyHitEffectTemplate = "EnemyHitEffect";
inline constexpr const char* kEnemyDeadEffectTemplate = "EnemyDeadEffect";
inline constexpr const char* kNoEntryAreaTemplate = "NoEntryArea";

// How an enemy shows its word.
enum class EnemyWordDisplay {
    World,   // world text above the enemy, all of it readable
    Masked,  // on a canvas of its own, only the typed letters and the next two readable
};

// What an enemy kind's template is made of: its name, the kind, the id of its data record in
// enemy_params and the rig look it is drawn with.
struct EnemyKindDef {
    const char* templateName;
    EnemyType type;
    const char* param;
    eng::RigKind look;
};

// Registers a kind's template with its values: its kind ("enemyType") and its data record ("param").
void RegisterEnemyKind(const EnemyKindDef& kind, eng::Templates::Builder builder);

// Registers every enemy template with the engine; safe to call more than once.
void RegisterEnemyTemplates();

// Rasterises the glyphs of the texts the enemy templates show (words, damage numbers) at the
// sizes they show at through a camera of `pixelsPerUnit`, so spawning rasterises nothing.
void PrepareEnemyTextGlyphs(float pixelsPerUnit);

// Builds the parts every enemy shares around the kind's component `enemy` on `root`: the body
// and hit colliders, the rig with the kind's look, the health gauge, the word state with its
// display, the effect templates and the values of `param` (defaults when it is null). Returns
// the object of the canvas that shows a masked word (null for a world word).
eng::GameObject* BuildEnemyParts(eng::GameObject* root, EnemyBase* enemy, const std::shared_ptr<const EnemyParameter>& param,
                                 eng::RigKind look, EnemyWordDisplay display);

// The enemy values of a template (its "param" value), or null (logged) when they cannot be read.
std::shared_ptr<const EnemyParameter> EnemyParamOf(const std::string& templateName, const std::string& paramId);
// The enemy values named by a template's own "param" value, or null (logged).
std::shared_ptr<const EnemyParameter> EnemyParamOf(const eng::TemplateInfo& info);

}  // namespace game
