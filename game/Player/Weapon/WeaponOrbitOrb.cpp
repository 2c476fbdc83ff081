/*
 * Releases a batch of orbs per attack and keeps references to them. Attack takes the batch size
 * from the word, starts each orb, sets its damage and lifetime and, depending on the mode, the
 * super and explosion extras, then adds it to orbList. Start launches ListCheck, which trims that
 * list; DisableAttack ends the trimming and destroys the orbs still listed. Upgrades and
 * evolutions change the fields that later attacks read.
 */
#include "Player/Weapon/WeaponOrbitOrb.h"

#include <string>

#include "Enemy/EnemyBase.h"
#include "Player/Weapon/MagicEffect/MagicEffectOrbitOrb.h"
#include "core/EvolutionItem.h"
#include "core/EvolutionTree.h"
#include "core/LevelUpItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace game {

void WeaponOrbitOrb::Start() {
    WeaponBase::Start();
    // Only the extra orb and the counter are reset; mode, lifetime and speed keep their values.
    isExtend = false;
    orbCount = 0;
    listCheckRoutine = StartCoroutine(ListCheck());
}

MagicEffectOrbitOrb* WeaponOrbitOrb::CreateOrb() {
    return CreateMagicEffect<MagicEffectOrbitOrb>("orb", "orb");
}

void WeaponOrbitOrb::Attack(eng::Vec3 origin, EnemyBase* enemy) {
    if (!enemy) return;
    std::string word = enemy->LastWord();
    int32_t n = IncludeGryphCount(word);
    // Seven characters are enough, six are not: with 3 matches, a seven-character word gives 4
    // orbs.
    if (isExtend && word.size() > kExtendLength) n = SaturatingAdd(n, 1);
    eng::Log("オーブ生成数：{}個", n);
    eng::Vec3 target = enemy->Position();
    for (int32_t i = 0; i < n; ++i) {
        MagicEffectOrbitOrb* orb = CreateOrb();
        // A template that builds no orb would fail the same way for every other orb of the attack.
        if (!orb) return;
        orb->StartAttack(origin, target);
        orb->damageCorrection = 1;
        orb->SetLifeTime(lifeTime);
        if (modeType == ModeType::Super || modeType == ModeType::Double) {
            // At 19, this orb makes it 20, becomes super and sets the count back to 0. The count
            // carries over between attacks, so a super orb can fall anywhere in a batch.
            orbCount = SaturatingAdd(orbCount, 1);
            if (orbCount >= kSuperOrbEvery) {
                orbCount = 0;
                orb->damageCorrection = kSuperCorrection;
                // With the default values a super orb gets speed 60 and 7.5 seconds instead of 5.
                orb->SetSpeed(speed * kSuperFactor);
                // An endless orb stays endless; 1.5 times -1 would end it at once.
                orb->SetLifeTime(lifeTime == -1 ? lifeTime : lifeTime * kSuperFactor);
            }
        }
        if (modeType == ModeType::Explotion || modeType == ModeType::Double) orb->SetIsExplotionMode(true);
        orbList.emplace_back(orb);
    }
}

void WeaponOrbitOrb::DisableAttack() {
    StopCoroutine(listCheckRoutine);
    // A copy: an exploding orb creates effects while the list is walked.
    std::vector<eng::Ref<MagicEffectOrbitOrb>> live = orbList;
    for (const eng::Ref<MagicEffectOrbitOrb>& orb : live)
        if (MagicEffectOrbitOrb* o = orb.Get()) eng::Destroy(o->gameObject());
}

eng::Routine WeaponOrbitOrb::ListCheck() {
    for (;;) {
        // Walks from the back, so erasing an entry shifts only those already checked.
        for (size_t i = orbList.size(); i-- > 0;)
            if (!orbList[i]) orbList.erase(orbList.begin() + static_cast<std::ptrdiff_t>(i));
        co_await eng::WaitForSeconds(kListCheckInterval);
    }
}

bool WeaponOrbitOrb::UpgradeEntry(const LevelUpItemUpgradeData& entry, bool second) {
    const bool first = !second;
    // The parameter is a fraction: 0.2 turns 5 seconds into 6.
    if (first && entry.upgradeType == LevelUpUpgradeType::lifeTime) lifeTime = lifeTime * (1 + entry.upgradeParamater);
    else if (first && entry.upgradeType == LevelUpUpgradeType::unique) isExtend = true;
    else return WeaponBase::UpgradeEntry(entry, second);
    return true;
}

void WeaponOrbitOrb::EvolutionEntry(const EvolutionItemUpgradeData& u) {
    switch (u.Type) {
        case EvolutionUpgradeType::extension:
            // The two extension values combine in either order: 1 then 11 goes Normal, Super,
            // Double; 11 then 1 goes Normal, Explotion, Double.
            if (u.Paramater == 1) {
                if (modeType == ModeType::Normal) modeType = ModeType::Super;
                else if (modeType == ModeType::Explotion) modeType = ModeType::Double;
                orbCount = 0;
            } else if (u.Paramater == 11) {
                if (modeType == ModeType::Super) {
                    modeType = ModeType::Double;
                    orbCount = 0;
                } else if (modeType == ModeType::Normal) {
                    modeType = ModeType::Explotion;
                }
            }
            break;
        case EvolutionUpgradeType::speed:
            // Evolution parameters are percentages here, unlike the level-up fractions: 25 turns a
            // speed of 40 into 50, and super orbs then get 75.
            speed = speed * (1 + u.Paramater / 100.0f);
            break;
        case EvolutionUpgradeType::duration:
            lifeTime = lifeTime * (1 + u.Paramater / 100.0f);
            break;
        case EvolutionUpgradeType::damage:
            DamageDataUpgrade(u.ElementType, u.Paramater);
            break;
        case EvolutionUpgradeType::none:
        case EvolutionUpgradeType::chance:
        case EvolutionUpgradeType::range:
        case EvolutionUpgradeType::attackCount:
            break;
    }
}

}  // namespace game
