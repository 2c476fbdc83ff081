// What a character rig draws. The rig (CharacterRig) runs the animation and hands the drawing a
// pose; the drawing paints one frame of it in rig pixels. The game supplies the drawings (the
// engine knows no characters); one drawing is shared by every rig that looks the same.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/RigPainter.h"

namespace eng {

// Where the character is in its animation, as a drawing needs it.
struct RigPose {
    enum class Motion { Idle, Run, Attack, Dead };
    Motion motion = Motion::Idle;
    float cycle = 0;        // 0..1 through the idle or run loop
    float attack = 0;       // 0..1 through the attack
    float fall = 0;         // 0..1 through falling over
    bool running = false;   // legs keep moving during an attack made while running
    bool eyesClosed = false;
    float time = 0;         // seconds, for ambient motion (hovering, flapping, glowing)
};

class RigDrawing {
public:
    // Rig pixels per drawing height: `height` world units map onto this many pixels.
    static constexpr float kPixelsTall = 24.0f;

    RigDrawing();
    virtual ~RigDrawing() = default;
    RigDrawing(const RigDrawing&) = delete;
    RigDrawing& operator=(const RigDrawing&) = delete;

    // Paints the character in rig pixels: origin at its feet, facing +x.
    virtual void Paint(const RigPose& pose, RigPainter& p) const = 0;
    // Whether the painting changes with the pose's ambient time; drawings that do not look the
    // same at any time and share their paintings whatever the clock says.
    virtual bool MovesWithTime() const { return false; }

    // World units per drawing height (before the object's scale).
    virtual float height() const { return 1.0f; }
    // Extra width factor applied to the painting.
    virtual float bulk() const { return 1.0f; }
    virtual Color outline() const { return Color::Hex(0x1a1423); }

    // Unique for the life of the process: rigs key their shared paintings by it, so two drawings
    // never share a painting even when one is made where another was freed.
    uint32_t id() const { return id_; }

private:
    uint32_t id_;
};

}  // namespace eng
