// Builds the UI of the run's event screens and of the player's display for the 1080 x 1920
// portrait reference, and puts the five event screens on the game manager's object:
//
//   start screen     title over the field until the camera's zoom-out; StartZoomout is its signal
//   level-up screen  three cards (icon, name, texts, target weapon, rarity stars) and a reroll button
//   result screens   game over / game clear: title drop-in (its end gives ForNext), result panel,
//                    return button that reloads "GameMain" through GameManager::ReloadScene
//   player display   experience and health gauges, level, run timer, weapon list
//   pause button     above the keyboard area, shown when play begins
//
// Call it while the scene is being built (inside an eng::BuildScope, as scene builders are), so
// that the game manager finds its screens when its creation step runs:
//
//   game::EventScreenValues values;
//   values.cameraAnimator = cameraAnimator;      // receives "Out"; bind its opening's end to
//   values.player = player;                      // built.gamestart->StartZoomout()
//   game::EventScreens built = game::BuildEventScreens(managerObject, values);
//   gameManager->bossTimer = built.bossTimer;    // done here when the manager is already on the object
#pragma once

#include <memory>

#include "core/LevelUpLootTable.h"
#include "core/SoundManager.h"

namespace eng {
class Animator;
class GameObject;
class RectTransform;
}  // namespace eng

namespace game {

class EvolutionEventControl;
class ExpGaugeControl;
class GameClearEventControl;
class GameOverEventControl;
class GameStartEventControl;
class HealthGaugeControl;
class LevelupEventControl;
class PauseButtonControl;
class PlayerManager;
class RemainTimer;
class WeaponListControl;

// Scene values the screens take from the rest of the scene.
struct EventScreenValues {
    // The camera's animator that zooms out on the trigger "Out" (optional).
    eng::Animator* cameraAnimator = nullptr;
    // The player whose display the builder makes (its playerUI is set when given).
    PlayerManager* player = nullptr;
    // What the level-up lottery draws from; the "main" loot table when left empty.
    std::shared_ptr<const LevelUpLootTable> lootTable;
    // The run's music and the level-up sound; "bgm_main" and "se_levelup" when left empty.
    SoundManager::Clip mainBGM;
    SoundManager::Clip levelupSE;
    // Weapon slots of the weapon list (the player holds at most five weapons) and stars per slot.
    int weaponSlots = 5;
    int evolutionStars = 3;
};

// What the builder made, for the scene's own bindings and for drivers that press buttons.
struct EventScreens {
    GameStartEventControl* gamestart = nullptr;
    LevelupEventControl* levelup = nullptr;
    EvolutionEventControl* evolution = nullptr;
    GameOverEventControl* gameover = nullptr;
    GameClearEventControl* gameclear = nullptr;
    // The player's display (PlayerManager::playerUI), its gauges, the run timer and the weapon list.
    eng::GameObject* playerUI = nullptr;
    ExpGaugeControl* expGauge = nullptr;
    HealthGaugeControl* healthGauge = nullptr;
    RemainTimer* bossTimer = nullptr;
    WeaponListControl* weaponList = nullptr;
    // The pause button (hidden until play begins).
    PauseButtonControl* pauseButton = nullptr;
    // The result titles' drop-in animators; their end gives the screen's ForNext.
    eng::Animator* gameoverTitle = nullptr;
    eng::Animator* gameclearTitle = nullptr;
};

// Adds the five event screens to `managerObject` (reusing any already there) and builds their
// canvases, the player's display and the pause button.
EventScreens BuildEventScreens(eng::GameObject* managerObject, const EventScreenValues& values = {});

}  // namespace game
