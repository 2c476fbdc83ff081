// The debug tools of the "GameMain" scene: the debug manager with its object sets, the enemy and
// weapon debug managers filled from the registered templates, the camera colour control and the
// automatic typer's trigger area.
#pragma once

#include "scene/SceneValueReader.h"

namespace eng {
class Camera;
}

namespace game {

// Builds the debug tools from the scene's "debug" values; call after the rest of the scene.
void BuildDebugTools(const SceneValueReader& values, eng::Camera* camera);

}  // namespace game
