// The drawings of the game's characters: each body plan painted in rig pixels for a given pose.
#pragma once

#include "engine/render/RigDrawing.h"
#include "look/RigLook.h"

namespace game {

class RigArt {
public:
    // Paints the whole character: origin at its feet, facing +x, `look.height` spread over
    // eng::RigDrawing::kPixelsTall rig pixels.
    static void Paint(const RigLook& look, const eng::RigPose& pose, eng::RigPainter& p);
    // Whether the drawing of `look` moves with the pose's ambient time (glowing staffs, wings,
    // eye stalks); the others look the same at any time.
    static bool MovesWithTime(const RigLook& look);
};

}  // namespace game
