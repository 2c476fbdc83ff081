/*
 * Tells which kind of weapon, enemy or status effect a template is from its registered values. The
 * public methods choose the enum type and the value key, and two shared helpers do the work:
 * KindOf just looks the kind up, while CheckKind also reports a bad name against the data field it
 * came from.
 */
#include "core/TemplateKinds.h"

#include "engine/core/Templates.h"

namespace game {
namespace {

template <class E>
std::optional<E> KindOf(const std::string& name, const char* valueKey) {
    const eng::TemplateInfo* info = eng::Templates::Info(name);
    // The order matters: info may be null, and the key can be looked up only once values is known
    // to be an object.
    if (!info || !info->values.is_object() || !info->values.contains(valueKey)) return std::nullopt;
    return DataCheck::ParseEnum<E>(info->values.at(valueKey));
}

// The empty name is refused in either mode, but an unregistered template or a missing kind is a
// failure only with Required; otherwise the caller gets an empty result and must cope with it. For
// the messages, "an enemy" has its first space at index 2, so noun starts at index 3 and becomes
// "enemy".
template <class E>
std::optional<E> CheckKind(const DataCheck& c, const std::string& key, const std::string& name,
                           TemplateCheck mode, const char* valueKey, const std::string& what) {
    // what is the kind with its article ("a weapon"); the registered form drops the article.
    std::string noun = what.substr(what.find(' ') + 1);
    c.Require(!name.empty(), key, "the name of " + what + " template");
    if (!eng::Templates::Exists(name)) {
        if (mode == TemplateCheck::Required) c.Fail(key, "a registered " + noun + " template, got \"" + name + "\"");
        return std::nullopt;
    }
    auto kind = KindOf<E>(name, valueKey);
    if (!kind && mode == TemplateCheck::Required)
        c.Fail(key, what + " template whose values give its \"" + valueKey + "\", got \"" + name + "\"");
    return kind;
}

}  // namespace

std::optional<WeaponType> TemplateKinds::WeaponTypeOf(const std::string& templateName) {
    return KindOf<WeaponType>(templateName, kWeaponKey);
}

std::optional<EnemyType> TemplateKinds::EnemyTypeOf(const std::string& templateName) {
    return KindOf<EnemyType>(templateName, kEnemyKey);
}

std::optional<AddEffectType> TemplateKinds::AddEffectTypeOf(const std::string& templateName) {
    return KindOf<AddEffectType>(templateName, kEffectKey);
}

std::optional<WeaponType> TemplateKinds::CheckWeapon(const DataCheck& c, const std::string& key,
                                                     const std::string& name, TemplateCheck mode) {
    return CheckKind<WeaponType>(c, key, name, mode, kWeaponKey, "a weapon");
}

std::optional<EnemyType> TemplateKinds::CheckEnemy(const DataCheck& c, const std::string& key,
                                                   const std::string& name, TemplateCheck mode) {
    return CheckKind<EnemyType>(c, key, name, mode, kEnemyKey, "an enemy");
}

std::optional<AddEffectType> TemplateKinds::CheckAddEffect(const DataCheck& c, const std::string& key,
                                                           const std::string& name, TemplateCheck mode) {
    return CheckKind<AddEffectType>(c, key, name, mode, kEffectKey, "a status-effect");
}

}  // namespace game
