/*
 * Plays the opening sound if there is one, waits lifeTime seconds and destroys its own object, all
 * in one routine launched by Start.
 */
#include "Player/Weapon/MagicEffect/MagicEffectFamiliarWolfPortal.h"

#include "core/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

void MagicEffectFamiliarWolfPortal::Start() { StartCoroutine(SequenceAction()); }

eng::Routine MagicEffectFamiliarWolfPortal::SequenceAction() {
    if (openSE) SoundManager::Instance()->PlaySE(openSE, false);
    co_await eng::WaitForSeconds(lifeTime);
    eng::Destroy(gameObject());
}

}  // namespace game
