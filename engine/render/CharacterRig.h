// A pixel-art character or monster drawn from shapes: idle bobbing, running legs, an attack lunge,
// falling over when dead, eyes that blink now and then, and a hit flash. Faces right; a negative
// x scale on the object (or a parent) mirrors it to face left. What it looks like is its drawing
// (RigDrawing), which the game supplies; a rig without one draws nothing.
//
// The rig owns an Animator on its object with the states "Idle", "Run", "Attack" and "Dead" and
// the trigger "Attack" (from any living state; the attack returns to the state it interrupted).
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/render/RigDrawing.h"

namespace eng {

class CharacterRig : public Renderer {
public:
    enum class State { Idle, Run, Attack, Dead };

    // Seconds of each state's cycle.
    static constexpr float kIdleLength = 1.2f;
    static constexpr float kRunLength = 0.5f;
    static constexpr float kAttackLength = 0.35f;
    static constexpr float kDeadLength = 0.6f;
    static constexpr float kBlinkTime = 0.3f;
    // Animation steps: the drawn pose moves on in these steps (pixel-art animation), so rigs of
    // one kind doing the same thing share one of a few paintings instead of one each.
    static constexpr int kCycleSteps = 16;     // per idle or run loop
    static constexpr int kOneShotSteps = 12;   // through an attack or falling over
    static constexpr float kAmbientStep = 1.0f / 30.0f;  // seconds, for ambient motion

    // Multiplies every colour (fades, flashes set by the game).
    Color color = Color::White();

    // Changes what the rig looks like (null: nothing is drawn).
    void SetDrawing(std::shared_ptr<const RigDrawing> d) {
        drawing_ = std::move(d);
        BoundsChanged();
    }
    const std::shared_ptr<const RigDrawing>& drawing() const { return drawing_; }
    // World units of the drawing's height (1 without a drawing).
    float height() const { return drawing_ ? drawing_->height() : 1.0f; }
    // Switches the animation state (Attack plays once and returns to the state before it). Works
    // before the rig's Awake too (template builders set the starting state).
    void SetState(State s);
    State state() const;
    // The state's name as the animator knows it.
    static const char* StateName(State s);
    // Plays the attack once (the same as the animator trigger "Attack").
    void PlayAttack();
    // Fires an animator trigger ("Attack").
    void SetTrigger(const std::string& name);
    // Flashes the character for a moment (hit feedback) and shuts its eyes.
    void Blink();
    bool blinking() const;
    // Whether the eyes are shut at the moment (blinks and hits).
    bool eyesClosed() const;
    // The animator driving the rig (created with it).
    Animator* animator() const { return animator_.Get(); }
    // Faces right (direction >= 0) or left by the sign of the object's x scale.
    void Face(int direction);

    // Rig pixels from the feet that every pose of every drawing stays within (falling over, raised
    // weapons and hats included); the camera skips rigs whose circle of this radius is off-screen.
    static constexpr float kReachPixels = 40.0f;

    void Awake() override;
    void Update() override;
    void Render(const RenderContext& ctx) override;
    void BuildWorldMesh(WorldMesh& out, float pixelsPerUnit) override;
    bool GetLocalBounds(Rect& out) const override;

private:
    void SetupAnimator();
    // Where the animation is now (rounded to its steps), the tint to draw with and the hit flash;
    // false when nothing shows.
    bool CurrentPose(RigPose& pose, Color& tint, float& flash) const;
    // Paints the character in its local units (feet at the origin).
    void PaintLocal(WorldMesh& out, const RigPose& pose, float flash) const;
    std::shared_ptr<const RigDrawing> drawing_;
    Ref<Animator> animator_;
    // Set before the rig woke up (inside a template build): applied in Awake.
    int pendingState_ = -1;
    std::string pendingTrigger_;
    float blinkLeft_ = 0;      // hit flash
    float eyeShutLeft_ = 0;    // idle eye blink
    float nextEyeBlink_ = 2.0f;
    float clock_ = 0;          // scaled seconds for the idle eye blinks
};

}  // namespace eng
