// A walking enemy whose word is shown on a canvas of its own.
#pragma once

#include "Enemy/EnemyBase.h"

namespace eng {
class Canvas;
}

namespace game {

class EnemyCovert : public EnemyBase {
public:
    // The canvas that shows the covert's word; may be absent.
    eng::Ref<eng::Canvas> wordCanvas;

    // Binds the word canvas to the main camera, then walks at the player.
    void Start() override;
    // The hit shake.
    void Update() override;
    // Stops where it stands.
    void MoveStop() override;
};

}  // namespace game
