/*
 * Leaves walking, shaking and stopping to EnemyBase, adding only the main camera for its canvas,
 * set before the walk.
 */
#include "Enemy/EnemyCovert.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace game {

void EnemyCovert::Start() {
    EnemyBase::Start();
    if (eng::Canvas* c = wordCanvas.Get()) c->SetWorldCamera(eng::Camera::main());
    Walk();
}

void EnemyCovert::Update() { EnemyBase::Update(); }

void EnemyCovert::MoveStop() { StopWalking(); }

}  // namespace game
