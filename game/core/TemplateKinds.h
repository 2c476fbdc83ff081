// The kind of a registered object template, read from its values without building it.
//
// Templates say what they are in their TemplateInfo values:
//     weapon templates        "type":       a WeaponType      ("manaBullet" or 0)
//     enemy templates         "enemyType":  an EnemyType      ("soldier" or 0)
//     status-effect templates "effectType": an AddEffectType  ("bleeding" or 1)
#pragma once

#include <optional>
#include <string>

#include "Enemy/EnemyTypes.h"
#include "Player/Weapon/AddEffect/AddEffectTypes.h"
#include "Player/Weapon/WeaponTypes.h"
#include "core/DataCheck.h"

namespace game {

class TemplateKinds {
public:
    static constexpr const char* kWeaponKey = "type";
    static constexpr const char* kEnemyKey = "enemyType";
    static constexpr const char* kEffectKey = "effectType";

    // The weapon kind of a weapon template; empty when unregistered or its values name none.
    static std::optional<WeaponType> WeaponTypeOf(const std::string& templateName);
    // The enemy kind of an enemy template; empty when unregistered or its values name none.
    static std::optional<EnemyType> EnemyTypeOf(const std::string& templateName);
    // The kind of a status-effect template; empty when unregistered or its values name none.
    static std::optional<AddEffectType> AddEffectTypeOf(const std::string& templateName);

    // Checks a data field that names a weapon template and returns the template's kind when known.
    // The name must not be empty; with Required the template must be registered and give its kind.
    static std::optional<WeaponType> CheckWeapon(const DataCheck& c, const std::string& key,
                                                 const std::string& name, TemplateCheck mode);
    // The same for an enemy template.
    static std::optional<EnemyType> CheckEnemy(const DataCheck& c, const std::string& key,
                                               const std::string& name, TemplateCheck mode);
    // The same for a status-effect template.
    static std::optional<AddEffectType> CheckAddEffect(const DataCheck& c, const std::string& key,
                                                       const std::string& name, TemplateCheck mode);
};

}  // namespace game
