// The drawings behind CharacterRig: each body plan painted in rig pixels for a given pose.
#pragma once

#include "engine/render/RigLook.h"
#include "engine/render/RigPainter.h"

namespace eng {

// Where the character is in its animation, as the drawing needs it.
struct RigPose {
    enum class Motion { Idle, Run, Attack, Dead };
    Motion motion = Motion::Idle;
    float cycle = 0;        // 0..1 through the idle or run loop
    float attack = 0;       // 0..1 through the attack
    float fall = 0;         // 0..1 through falling over
    bool running = false;   // legs keep moving during an attack made while running
    bool eyesClosed = false;
    float time = 0;         // seconds, for ambient motion (halo, shards, wings)
};

class RigArt {
public:
    // Rig pixels per character height (the look's height maps onto this many pixels).
    static constexpr float kPixelsTall = 24.0f;
    // Paints the whole character: origin at its feet, facing +x.
    static void Paint(const RigLook& look, const RigPose& pose, RigPainter& p);
    // Whether the drawing of `look` moves with the pose's ambient time (halos, glowing staffs,
    // shards, tails, wings); the others look the same at any time.
    static bool MovesWithTime(const RigLook& look);

private:
    static void Humanoid(const RigLook& l, const RigPose& pose, RigPainter& p);
    static void Head(const RigLook& l, const RigPose& pose, RigPainter& p, float bob);
    static void Eyes(const RigLook& l, const RigPose& pose, RigPainter& p, float x, float y);
    static void Hat(const RigLook& l, const RigPose& pose, RigPainter& p);
    static void HeldWeapon(const RigLook& l, const RigPose& pose, RigPainter& p, float armAngle);
    static void Spider(const RigLook& l, const RigPose& pose, RigPainter& p);
    static void Crystal(const RigLook& l, const RigPose& pose, RigPainter& p);
    static void Beast(const RigLook& l, const RigPose& pose, RigPainter& p);
    static void Fairy(const RigLook& l, const RigPose& pose, RigPainter& p);
};

}  // namespace eng
