/*
 * Holds the player's side of a run: counters, a queue of targeted enemies and the list of owned
 * weapons. AttackTick takes one queue entry per tick and offers it to the weapons, until a deadly
 * hit in Damage stops it and reports game over. EnemyKilled adds experience and may ask
 * GameManager for a level-up; the cost is deducted only when LevelupComplete or LevelupResume is
 * called, so one of them has to follow each request. CreateWeapon is the single way into the
 * weapon list and keeps it to one weapon per type, which the lookups by type rely on.
 */
#include "Player/PlayerManager.h"

#include <algorithm>
#include <limits>

#include "Enemy/EnemyBase.h"
#include "Player/Weapon/WeaponBase.h"
#include "core/EvolutionTree.h"
#include "core/GameManager.h"
#include "core/LevelUpItem.h"
#include "core/TemplateKinds.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/CharacterRig.h"
#include "engine/ui/Image.h"

namespace game {

void PlayerManager::Awake() {
    if (!SingletonAwake()) return;
    level = 1;
    health = maxHealth;
    exp = 0;
    reqiredExp = kFirstRequiredExp;
    totalInputWordCount = 0;
    perfectInputWordCount = 0;
    missInputWordCount = 0;
    isDead = false;
}

void PlayerManager::Start() {
    CreateWeapon(firstWeapon);
    attackRoutine = StartCoroutine(AttackTick());
}

void PlayerManager::OnTriggerEnter2D(eng::Collider2D* other) {
    // The tagged hit collider sits on a child object, so the enemy itself is looked up on the
    // parent; a tagged collider without a parent is ignored.
    if (isDead || !other || !other->CompareTag(EnemyBase::kHitTag)) return;
    eng::Transform* parent = other->transform()->parent();
    if (!parent) return;
    if (EnemyBase* enemy = parent->gameObject()->GetComponent<EnemyBase>()) enemy->Attack();
}

void PlayerManager::OnDestroy() { SingletonOnDestroy(); }

// ---- the attack tick ------------------------------------------------------------------------

eng::Routine PlayerManager::AttackTick() {
    for (;;) {
        if (!targetEnemys.empty()) {
            eng::Ref<EnemyBase> enemy = targetEnemys.front();
            if (enemy) {
                bool attacked = false;
                // Read once up front, because an attack may destroy the enemy while later weapons
                // still have to be asked. For the same reason the loop below tests the enemy again
                // before each weapon.
                std::string word = enemy->LastWord();
                // A copy, so a weapon created from inside an attack cannot upset the walk.
                std::vector<eng::Ref<WeaponBase>> list = weapons;
                for (const eng::Ref<WeaponBase>& w : list) {
                    WeaponBase* weapon = w.Get();
                    if (!weapon || !enemy || !weapon->AttackCheck(word)) continue;
                    weapon->Attack(BasePosition(), enemy.Get());
                    attacked = true;
                }
                if (attacked)
                    if (eng::CharacterRig* rig = character.Get()) rig->SetTrigger("Attack");
            }
            // The entry leaves the queue whether or not its enemy was still there or attacked.
            if (!targetEnemys.empty()) targetEnemys.erase(targetEnemys.begin());
        }
        // Waits after empty ticks too, so the queue is served at most one entry per interval: with
        // 0.2 seconds, the third of three waiting enemies is reached about 0.4 seconds after the
        // first.
        co_await eng::WaitForSeconds(attackInterval);
        if (eng::CharacterRig* rig = character.Get()) rig->SetState(eng::CharacterRig::State::Idle);
    }
}

// ---- damage and death -----------------------------------------------------------------------

void PlayerManager::Damage(int32_t hitDamage, eng::Vec3 /*position*/) {
    if (eng::CharacterRig* rig = character.Get()) rig->Blink();
    // Subtracting in 64 bits keeps an extreme hit from overflowing before the clamp. Health is not
    // held at zero: 10 health and a hit of 25 leave -15.
    health = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(health) - hitDamage,
                                                      std::numeric_limits<int32_t>::min(),
                                                      std::numeric_limits<int32_t>::max()));
    if (health > 0) {
        PlayEffect(damageEffect);
        if (damageSE) SoundManager::Instance()->PlaySE(damageSE, false);
        flashRoutine = StartCoroutine(DamageFlash());
        return;
    }
    // From here on OnTriggerEnter2D and EnemyKilled ignore what reaches them, so a dead player
    // starts no contact attack and gains no experience.
    isDead = true;
    // The tick has to stop before the Dead state is set below, since its next pass would put the
    // rig back to Idle.
    StopCoroutine(attackRoutine);
    for (const eng::Ref<WeaponBase>& w : weapons)
        if (WeaponBase* weapon = w.Get()) weapon->DisableAttack();
    UIDisp(false);
    if (eng::CharacterRig* rig = character.Get()) rig->SetState(eng::CharacterRig::State::Dead);
    PlayEffect(deadEffect);
    GameManager::Instance()->GameOverEvent();
}

eng::Routine PlayerManager::DamageFlash() {
    eng::Image* cover = damageEffectCover.Get();
    if (!cover) co_return;
    cover->color.a = kFlashAlpha;
    co_await eng::WaitForSeconds(damageFlashTime);
    // The cover is looked up again because it may have been destroyed during the wait, which would
    // leave the earlier pointer dangling.
    if (eng::Image* still = damageEffectCover.Get()) still->color.a = 0;
}

void PlayerManager::PlayEffect(const std::string& effectTemplate) {
    // An empty name means that no effect was set.
    if (effectTemplate.empty()) return;
    if (eng::GameObject* effect = eng::Templates::Instantiate(effectTemplate))
        effect->transform()->SetPosition(transform()->localPosition());
}

// ---- experience and level -------------------------------------------------------------------

void PlayerManager::EnemyKilled(int32_t getExp) {
    if (isDead) return;
    exp += static_cast<float>(getExp);
    // The requirement must be exceeded, not just met: at 100 required, 95 plus 5 does nothing,
    // while 95 plus 10 asks for a level-up. The experience stays at 105 until LevelupResume
    // settles it.
    if (exp > reqiredExp) LevelUp();
}

void PlayerManager::LevelUp() {
    // The guard avoids signed overflow at the highest level; the level-up event is requested all
    // the same.
    if (level < std::numeric_limits<int32_t>::max()) ++level;
    GameManager::Instance()->LevelUpEvent();
}

void PlayerManager::LevelupComplete(const LevelUpItem& item) {
    if (item.IsNewWeapon()) {
        CreateWeapon(item.weapon);
    } else if (std::optional<WeaponType> kind = TemplateKinds::WeaponTypeOf(item.weapon)) {
        for (const eng::Ref<WeaponBase>& w : weapons)
            if (WeaponBase* weapon = w.Get(); weapon && weapon->Type() == *kind)
                weapon->Upgrade(item.upgradeData1, item.upgradeData2);
    } else {
        eng::LogError("level-up card \"{}\": weapon template \"{}\" names no weapon kind; nothing is upgraded",
                      item.name, item.weapon);
    }
    // Reached from all three branches, including the error, so a card that changes nothing still
    // ends the pause and pays for the level.
    LevelupResume();
}

void PlayerManager::LevelupResume() {
    GameManager::Instance()->GamePause(false);
    // The old requirement is deducted before it grows: 105 experience against 100 leaves 5 towards
    // 110. Whatever remains is not checked here, so even if it exceeds the new requirement, the
    // next level-up waits for another kill.
    exp -= reqiredExp;
    reqiredExp += kRequiredExpStep;
}

void PlayerManager::EvolutionComplete(WeaponType type, const EvolutionData& data) {
    if (WeaponBase* weapon = FindWeapon(type)) weapon->EvolutionComplete(data);
    // Play resumes even when no weapon of the type is owned. Unlike LevelupResume, this leaves
    // experience and requirement alone.
    GameManager::Instance()->GamePause(false);
}

// ---- weapons --------------------------------------------------------------------------------

void PlayerManager::CreateWeapon(const std::string& weaponTemplate) {
    if (weaponTemplate.empty()) return;
    // The template says its kind without being built, so an owned kind costs no build.
    if (std::optional<WeaponType> kind = TemplateKinds::WeaponTypeOf(weaponTemplate); kind && FindWeapon(*kind))
        return;
    eng::GameObject* go = eng::Templates::Instantiate(weaponTemplate);
    if (!go) return;
    WeaponBase* weapon = go->GetComponent<WeaponBase>();
    if (!weapon) {
        eng::LogError("weapon template \"{}\" carries no weapon", weaponTemplate);
        eng::Destroy(go);
        return;
    }
    // Catches an owned type when the template lookup above gave no kind; only the built weapon can
    // then tell its type, and the surplus object is destroyed again.
    if (FindWeapon(weapon->Type())) {
        eng::Destroy(go);
        return;
    }
    go->transform()->SetParent(transform(), true);
    go->transform()->SetPosition(transform()->position());
    weapons.emplace_back(weapon);
    // Invoked after the weapon has joined the list, so a subscriber that reads WeaponList or
    // WeaponCount already finds it there.
    if (OnWeaponAddedAction.HasSubscribers()) OnWeaponAddedAction.Invoke(weapon);
}

WeaponBase* PlayerManager::FindWeapon(WeaponType type) const {
    // References to destroyed weapons stay in the list and yield null, so each walk over it has to
    // test the pointer first.
    for (const eng::Ref<WeaponBase>& w : weapons)
        if (WeaponBase* weapon = w.Get(); weapon && weapon->Type() == type) return weapon;
    return nullptr;
}

void PlayerManager::AddWeapon(const std::string& /*weaponTemplate*/) {}

void PlayerManager::ResetWeapon() {}

void PlayerManager::UIDisp(bool enable) {
    if (eng::GameObject* ui = playerUI.Get()) ui->SetActive(enable);
}

std::string PlayerManager::GetWeaponName(WeaponType type) const {
    WeaponBase* weapon = FindWeapon(type);
    return weapon ? weapon->WeaponName() : std::string();
}

std::string PlayerManager::GetWeaponIcon(WeaponType type) const {
    WeaponBase* weapon = FindWeapon(type);
    return weapon ? weapon->Icon() : std::string();
}

// ---- properties -----------------------------------------------------------------------------

eng::Vec3 PlayerManager::BasePosition() const { return transform()->position(); }

eng::Vec3 PlayerManager::position() const {
    // A draw of 3 raises the point by 3 * 0.5 = 1.5. Two reads can differ, so a caller that needs
    // one steady point must keep the result.
    return BasePosition() + eng::Vec3{0, kAimStep * static_cast<float>(eng::Random::Range(0, kAimSteps)), 0};
}

int32_t PlayerManager::Exp() const { return eng::Mathf::SaturateToInt(exp); }

int32_t PlayerManager::RequiredExp() const { return eng::Mathf::SaturateToInt(reqiredExp); }

std::vector<std::string> PlayerManager::WeaponIconList() const {
    std::vector<std::string> icons;
    for (const eng::Ref<WeaponBase>& w : weapons)
        if (WeaponBase* weapon = w.Get()) icons.push_back(weapon->Icon());
    return icons;
}

void PlayerManager::SetPerfectInputCount(int32_t value) {
    perfectInputWordCount = value;
    // The total is stored, not computed on reading, so both setters have to refresh it. The value
    // passed in replaces the old count; it is not added to it.
    totalInputWordCount = perfectInputWordCount + missInputWordCount;
}

void PlayerManager::SetMissInputCount(int32_t value) {
    missInputWordCount = value;
    totalInputWordCount = perfectInputWordCount + missInputWordCount;
}

float PlayerManager::Accuracy() const {
    // The casts come before the division, as whole numbers would give 0 for any share below one: 7
    // perfect words of 8 give 0.875 * 100 = 87.5.
    float res = totalInputWordCount > 0
                    ? static_cast<float>(perfectInputWordCount) / static_cast<float>(totalInputWordCount) * 100.0f
                    : 0.0f;
    eng::Log("parfect > {}", perfectInputWordCount);
    eng::Log("total > {}", totalInputWordCount);
    eng::Log("res > {}", res);
    return res;
}

WeaponBase* PlayerManager::BestWeapon() const {
    WeaponBase* best = nullptr;
    WeaponBase* first = nullptr;
    float bestDps = 0;
    for (const eng::Ref<WeaponBase>& w : weapons) {
        WeaponBase* weapon = w.Get();
        if (!weapon) continue;
        if (!first) first = weapon;
        float dps = weapon->DPS();
        // The strict comparison keeps the earlier weapon on ties: figures of 4, 9 and 9 pick the
        // second. If none is above 0, best stays null and the first living weapon is returned.
        if (dps > bestDps) {
            best = weapon;
            bestDps = dps;
        }
    }
    return best ? best : first;
}

}  // namespace game
