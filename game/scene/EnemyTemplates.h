// The enemy templates of the simple kinds, the damage number and the enemies' effects, wired in
// code; their values come from assets/templates/enemies (see EnemyTemplateDefs.h), each enemy's
// own from assets/data/enemy_params.
//
//   the soldiers and coverts of soldier.json and covert.json, and the group head's child
//                                                       (values: "enemyType", "param", "look")
//   "DamagePopup"                                       the damage number of every hit
//   "EnemyHitEffect", "EnemyDeadEffect"                 the hit spark and the puff at death
//   "NoEntryArea"                                       a 1 x 1 area enemies are pushed out of
#pragma once

#include <memory>
#include <string>

#include "Enemy/EnemyTypes.h"
#include "engine/core/Templates.h"
#include "scene/EnemyTemplateDefs.h"

namespace eng {
class GameObject;
class Slider;
class Transform;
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

// What every enemy template shares, read once from assets/templates/enemies/parts.json.
const EnemyPartsDef& EnemyParts();

// Registers a template of kind `type` with its values: the kind ("enemyType"), its enemy values
// ("param") and its look ("look").
void RegisterEnemyTemplate(const EnemyEntryDef& entry, EnemyType type, eng::Templates::Builder builder);
// Registers every template of a family as `type`, each built by `builder`.
void RegisterEnemyFamily(const EnemyFamilyDef& family, EnemyType type, const eng::Templates::Builder& builder);
// The look a template names in its "look" value (empty when it names none).
std::string LookOf(const eng::TemplateInfo& info);

// A gauge on an enemy's canvas as `gauge` describes it.
eng::Slider* AddGaugeOf(eng::Transform* parent, const std::string& name, const GaugeDef& gauge);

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
                                 const std::string& look, EnemyWordDisplay display);

// The enemy values of a template (its "param" value), or null (logged) when they cannot be read.
std::shared_ptr<const EnemyParameter> EnemyParamOf(const std::string& templateName, const std::string& paramId);
// The enemy values named by a template's own "param" value, or null (logged).
std::shared_ptr<const EnemyParameter> EnemyParamOf(const eng::TemplateInfo& info);

}  // namespace game
