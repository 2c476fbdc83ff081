/*
 * Keeps the typing switch and its routine handle in step, and sorts entering colliders by their
 * object's tag into two lists.
 */
#include "Debug/AutoWordInputManager.h"

#include "Enemy/EnemyBase.h"
#include "Player/Weapon/MagicEffect/MagicEffectComet.h"
#include "engine/physics/Collider2D.h"
#include "typing/InputWordControl.h"

namespace game {

void AutoWordInputManager::Awake() { SingletonAwake(); }

void AutoWordInputManager::OnDestroy() { SingletonOnDestroy(); }

void AutoWordInputManager::SetEnabled(bool value) {
    enabled = value;
    if (value)
        inputRoutine = StartCoroutine(AutoInputAction());
    else if (inputRoutine)
        StopCoroutine(inputRoutine);
}

eng::Routine AutoWordInputManager::AutoInputAction() { co_await eng::NextFrame{}; }

void AutoWordInputManager::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!other) return;
    eng::GameObject* go = other->gameObject();
    // The tag decides first: an object with another tag is not recorded as an enemy even if it
    // carries an EnemyBase.
    if (go->tag == EnemyBase::kBodyTag) {
        if (EnemyBase* enemy = go->GetComponent<EnemyBase>()) {
            // No search for an earlier entry is made, so an enemy that enters twice is listed
            // twice.
            enemies.push_back(enemy);
            return;
        }
    }
    if (go->tag == MagicEffectComet::kCometAreaTag) {
        if (InputWordControl* word = go->GetComponent<InputWordControl>()) objects.push_back(word);
    }
}

}  // namespace game
