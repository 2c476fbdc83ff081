/*
 * Plays the opening of a run as one coroutine. EventStart launches it, and it sleeps until Start
 * has run and StartZoomout has raised the flag after that. Timed steps follow, and PlayStarted
 * turns true only once the last of them is done.
 */
#include "Event/GameStartEventControl.h"

#include "Enemy/EnemyManager.h"
#include "Event/PauseButtonControl.h"
#include "Player/PlayerManager.h"
#include "core/GameManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "typing/PlayerKeyTypeControl.h"

namespace game {

namespace {

void ShowCanvas(const eng::Ref<eng::GameObject>& canvas, bool on) {
    if (eng::GameObject* go = canvas.Get()) go->SetActive(on);
}

}  // namespace

void GameStartEventControl::Start() {
    zoomoutFlag = false;
    firstFrameDone_ = true;
}

void GameStartEventControl::EventStart() {
    if (PlayerManager* player = PlayerManager::Find()) player->UIDisp(false);
    ShowCanvas(canvas, true);
    // Ends a sequence still waiting from an earlier call; two left alive would both start the run.
    StopCoroutine(routine_);
    routine_ = StartCoroutine(EventRoutine());
}

void GameStartEventControl::StartZoomout() { zoomoutFlag = true; }

eng::Routine GameStartEventControl::EventRoutine() {
    // A signal given before this screen's first frame is cleared there, so it cannot count.
    co_await eng::WaitUntil([this] { return firstFrameDone_ && zoomoutFlag; });

    // A missing animator costs only the zoom; the sequence goes on.
    if (eng::Animator* camera = cameraAnimamator.Get())
        camera->SetTrigger("Out");
    else
        eng::LogWarning("start screen: no camera animator to zoom out");
    if (mainBGM) SoundManager::Instance()->PlayBGM(mainBGM);
    co_await eng::WaitForSeconds(kZoomSeconds);

    ShowCanvas(canvas, false);
    co_await eng::WaitForSeconds(kHideSeconds);

    // Hides again after the wait, so a screen reshown meanwhile does not cover play.
    ShowCanvas(canvas, false);
    if (PlayerManager* player = PlayerManager::Find()) player->UIDisp(true);
    GameManager* gm = GameManager::Existing() ? GameManager::Instance() : nullptr;
    // Without a game manager the timers are skipped, but spawning and the keyboard still start.
    if (gm) {
        gm->BossTimerActive(true);
        gm->StartGameTimer();
    }
    EnemyManager::Instance()->StartSpawn();
    PlayerKeyTypeControl::Instance()->KeyboardOpen();
    if (PauseButtonControl* pause = pauseButton.Get()) pause->gameObject()->SetActive(true);
    playStarted_ = true;
}

}  // namespace game
