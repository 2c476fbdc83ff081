/*
 * Turns reported touches into damage, status effects and kills, and kills into evolution requests.
 * EnemyHit rolls the damage entries against one enemy; a kill goes through EnemyKilled to
 * EvolutionCheck and Evolution, which hands the tree to the game manager. EvolutionComplete then
 * clears the kills and advances evoCount, the index that picks the next kill requirement. Level-up
 * cards enter through Upgrade, which splits them into entries for the virtual UpgradeEntry.
 */
#include "Player/Weapon/WeaponBase.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Enemy/EnemyBase.h"
#include "Player/Weapon/AddEffect/AddEffectBase.h"
#include "core/EvolutionItem.h"
#include "core/EvolutionTree.h"
#include "core/GameManager.h"
#include "core/LevelUpItem.h"
#include "core/SimpleMath.h"
#include "core/WeaponParameter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"

namespace game {

void WeaponBase::Start() {
    if (const WeaponParameter* p = weaponParam.get()) {
        if (damages.empty()) {
            // Without an entry to carry it the base damage would be lost and every hit deal nothing.
            eng::LogWarning("{}: weapon has parameters \"{}\" but no damage entry; one kinetic entry is added", name(),
                            p->name);
            damages.push_back({ElementType::kinetic, 0});
        }
        // Only the first entry takes the asset's damage; further entries keep their own values.
        // Without an asset the template's values stay.
        damages.front().value = p->Damage;
        criticalChance = p->CriticalChance;
        criticalDamage = p->CriticalDamage;
        criticalMultiplier = p->CriticalMultiplier;
    }
    upgradeCount = 0;
    evoCount = 0;
    killCount = 0;
    evolutionRequested = -1;
    if (evolutionTree) evolutionTree->FlagClear();
}

bool WeaponBase::AttackCheck(const std::string& word) const {
    switch (conditionType) {
        case ConditionType::none:
            return true;
        case ConditionType::startwith:
            return !word.empty() &&
                   std::find(conditionChars.begin(), conditionChars.end(), word.front()) != conditionChars.end();
        case ConditionType::include:
            return IncludeGryphCount(word) != 0;
    }
    return true;
}

void WeaponBase::Attack(eng::Vec3 /*origin*/, EnemyBase* /*enemy*/) {}

void WeaponBase::DisableAttack() {}

// The count is raised and announced before the entries apply, so subscribers see the new count but
// the old values. A refused first entry does not stop the second.
bool WeaponBase::Upgrade(const LevelUpItemUpgradeData& data1, const LevelUpItemUpgradeData& data2) {
    upgradeCount = SaturatingAdd(upgradeCount, 1);
    if (OnUpgradeAction.HasSubscribers()) OnUpgradeAction.Invoke(upgradeCount);
    bool handled = true;
    for (const auto& [entry, second] : {std::pair{&data1, false}, std::pair{&data2, true}}) {
        if (second && entry->upgradeType == LevelUpUpgradeType::none) continue;  // no second upgrade
        if (UpgradeEntry(*entry, second)) continue;
        eng::LogError("エラーアイテム");
        handled = false;
    }
    return handled;
}

bool WeaponBase::UpgradeEntry(const LevelUpItemUpgradeData& entry, bool second) {
    if (second) return true;
    switch (entry.upgradeType) {
        case LevelUpUpgradeType::damage:
            // The parameter is a fraction of the current value, so cards compound: 10 with 0.2
            // becomes 12, then 14.4. Entries after the first do not grow.
            if (!damages.empty()) damages.front().value += damages.front().value * entry.upgradeParamater;
            return true;
        case LevelUpUpgradeType::killCount:
            // Granted kills count like real ones and can request an evolution at once.
            killCount = SaturatingAdd(killCount, entry.upgradeParamater);
            if (EvolutionCheck()) Evolution();
            return true;
        default:
            return false;
    }
}

void WeaponBase::Evolution() {
    // The check holds from the step's first qualifying kill until the step is taken: ask once.
    if (!evolutionTree || evolutionRequested == evoCount) return;
    // The evolution screen offers the next steps of two different routes; with fewer it has no offer.
    if (evolutionTree->OpenRouteCount() < 2) return;
    // Marked only after the route test passes, so a step refused for lack of routes is tried again
    // at the next kill.
    evolutionRequested = evoCount;
    GameManager::Instance()->EvolutionEvent(evolutionTree);
}

// Kills beyond the requirement are dropped, not carried over: 60 kills at the first step restart
// at 0. Raising evoCount also makes it differ from evolutionRequested, which lets Evolution ask
// for the next step.
void WeaponBase::EvolutionComplete(const EvolutionData& data) {
    killCount = 0;
    evoCount = std::min(evoCount + 1, evolutionMax);
    if (OnEvolutionAction.HasSubscribers()) OnEvolutionAction.Invoke(evoCount);
    if (data.evoItem)
        for (const EvolutionItemUpgradeData& entry : data.evoItem->upgradeData) EvolutionEntry(entry);
}

void WeaponBase::EvolutionEntry(const EvolutionItemUpgradeData& /*entry*/) {}

// Each damage entry is a separate hit with its own critical roll, spread and round of status
// effects. The enemy is held through a Ref and tested again along the way, since a hit may remove
// it.
void WeaponBase::EnemyHit(EnemyBase* target, float correction) {
    eng::Ref<EnemyBase> enemy = target;
    for (size_t i = 0; i < damages.size(); ++i) {
        if (!enemy) return;
        bool critical = SimpleMath::PercentageJudge(criticalChance);
        float base = damages[i].value;
        // A non-zero criticalDamage replaces the entry's value; otherwise the multiplier is a
        // percentage, so value 10 at 150 gives 15, which then rolls between 12 and 18 before the
        // correction.
        if (critical) base = criticalDamage != 0 ? criticalDamage : damages[i].value * criticalMultiplier / 100.0f;
        // A small base can roll below zero; a hit never heals.
        float damage = std::max(0.0f, eng::Random::Range(base - powerAmp, base + powerAmp) * correction);
        eng::Log("与えたダメージ > {}", damage);
        // Added before Damage runs, while the enemy can still be asked. The whole roll counts,
        // whatever Damage makes of it.
        totalDamage += enemy->Invincible() ? 0.0f : damage;
        if (enemy->Damage(critical, damage)) {
            EnemyKilled();
            continue;
        }
        for (const AddEffectData& add : addEffects) {
            if (!enemy) return;
            if (!SimpleMath::PercentageJudge(add.chanceValue)) continue;
            eng::GameObject* clone = eng::Templates::Instantiate(add.effect);
            if (!clone) continue;
            if (AddEffectBase* effect = clone->GetComponent<AddEffectBase>()) {
                effect->StartAttack(enemy.Get());
            } else {
                eng::LogError("{}: status-effect template \"{}\" carries no status effect", name(), add.effect);
                eng::Destroy(clone);
            }
        }
    }
}

void WeaponBase::EnemyKilled() {
    killCount = SaturatingAdd(killCount, 1);
    if (EvolutionCheck()) Evolution();
}

bool WeaponBase::EvolutionCheck() const {
    // evoCount indexes the requirement array, so its range is tested first. The comparison is
    // strict: the first step needs 51 kills, not 50.
    return evoCount >= 0 && evoCount < evolutionMax && killCount > requiredKillCount[static_cast<size_t>(evoCount)];
}

std::pair<int32_t, int32_t> WeaponBase::KillInfo() const {
    // After the last step evoCount is 3, one past the array's last index, so the clamp keeps
    // reporting 150.
    int32_t step = std::clamp(evoCount, 0, evolutionMax - 1);
    return {killCount, requiredKillCount[static_cast<size_t>(step)]};
}

float WeaponBase::DPS() const {
    if (!GameManager::Existing()) return 0;
    float elapsed = GameManager::Instance()->ElapsedTimeSeconds();
    return elapsed > 0 ? totalDamage / elapsed : 0.0f;
}

int32_t WeaponBase::IncludeGryphCount(const std::string& word) const {
    int32_t count = 0;
    for (char c : conditionChars) count += static_cast<int32_t>(std::count(word.begin(), word.end(), c));
    return count;
}

void WeaponBase::DamageDataUpgrade(ElementType element, float value) {
    for (DamageData& d : damages)
        if (d.elementType == element) {
            d.value += value;
            return;
        }
    // A new element becomes an entry of its own, which EnemyHit rolls as a further hit with its
    // own critical chance.
    damages.push_back({element, value});
}

void WeaponBase::AddEffectUpgrade(AddEffectType effectType, const std::string& effectTemplate, float chanceValue) {
    if (!RaiseEffectChance(effectType, chanceValue)) addEffects.push_back({effectType, effectTemplate, chanceValue});
}

bool WeaponBase::RaiseEffectChance(AddEffectType effectType, float chanceValue) {
    for (AddEffectData& a : addEffects)
        if (a.effectType == effectType) {
            a.chanceValue += chanceValue;
            return true;
        }
    return false;
}

int32_t WeaponBase::SaturatingAdd(int32_t counter, float amount) {
    // Summed in 64 bits so the addition cannot overflow before the clamp: 2147483647 plus 1 stays
    // 2147483647.
    int64_t sum = static_cast<int64_t>(counter) + static_cast<int64_t>(eng::Mathf::SaturateToInt(amount));
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

eng::GameObject* WeaponBase::InstantiateMagicEffect() { return eng::Templates::Instantiate(magicEffect); }

void WeaponBase::RejectMagicEffect(eng::GameObject* clone, const char* kind, const char* what) {
    eng::LogError("{}: {} template \"{}\" carries no {}", name(), kind, magicEffect, what);
    eng::Destroy(clone);
}

}  // namespace game
